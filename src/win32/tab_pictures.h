#pragma once

#include "form/main_form_layout.h"

#include <cstdint>
#include <vector>

// The pictures on the tabs of the object pages, drawn by the program so that
// it carries no image files, and drawn at the size the screen needs, so that
// they stay sharp at every resolution. They are the Qt window's pictures:
// a grey rock, a tree and grass blades on a transparent ground.
//
// The icon's pixels at size x size, row by row from the top, each as
// 0xAARRGGBB with its colour multiplied by its alpha, as the system's 32-bit
// images with transparency want them. TabIcon::None gives a transparent
// square.
std::vector<std::uint32_t> TabPicture(TabIcon icon, int size);
