#pragma once

#include "preview/preview_image.h"

#include <windows.h>

// A window that shows a picture the program draws, pixel for pixel, centred
// on the window's colour. It draws the picture itself rather than through a
// static control, which would fill its margin with the picture's corner
// pixel and may keep a copy of the bitmap that no one frees.
inline constexpr const char* PictureClass = "TerrasowPicture";

// A second call registers nothing new.
void RegisterPictureClass();

// The window shows image from now on, each pixel's opacity mixed with the
// window's colour; an empty image leaves only that colour. The window keeps
// its own copy, freed when it goes or shows another.
void ShowPicture(HWND picture, const PreviewImage& image);
