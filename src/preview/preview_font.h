#pragma once

#include "preview/preview_image.h"

#include <string_view>

// The scale bar's label in a font of its own, five cells high: the digits
// and the space three cells wide, "m" five. Other characters are drawn as
// spaces.

// How many pixels the text takes across with cells of `cell` pixels.
int TextWidth(std::string_view text, int cell);
inline int TextHeight(int cell) {
    return 5 * cell;
}

// Draws the text with its upper left corner at (x, y); what falls outside
// the picture is left out.
void DrawText(PreviewImage& image, int x, int y, std::string_view text, int cell, Rgba colour);
