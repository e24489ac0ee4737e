#pragma once

#include "preview/preview_image.h"

#include <span>
#include <string>

// Pictures laid side by side in rows on a white ground, each with a line of
// text under it, as a sheet to choose one from.

struct SheetPicture {
    const PreviewImage* Image = nullptr; // at most side x side pixels
    std::string Label;                   // digits and spaces (preview/preview_font.h)
};

// The margin round every cell and between a picture and its label, and the
// font's cell, in pixels.
inline constexpr int SheetMargin = 8;
inline constexpr int SheetLabelCell = 2;

// Picture k in column k mod columns and row k div columns, centred in a cell
// of side x side pixels with its label centred under the cell, in black. The
// sheet is columns * side + (columns + 1) * SheetMargin pixels wide and
// rows * (side + SheetMargin + TextHeight(SheetLabelCell)) + (rows + 1) *
// SheetMargin high. Throws std::invalid_argument for no pictures, columns or
// side below 1, or a picture larger than its cell.
PreviewImage ContactSheet(std::span<const SheetPicture> pictures, int columns, int side);
