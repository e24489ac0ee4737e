#pragma once

#include <windows.h>

// A bitmap of width x height pixels of 32 bits, rows from the top, whose
// pixels the caller fills at bits (blue, green, red, then alpha or a byte
// unused). Nothing when the system cannot make one.
HBITMAP TopDownBitmap(int width, int height, void*& bits);
