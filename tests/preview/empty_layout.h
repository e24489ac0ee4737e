#pragma once

#include "map/layout.h"
#include "map/theme.h"

// A region's layout with nothing laid on it, to which tests add objects.
inline RegionLayout Empty(int width, int height, RegionTheme theme = RegionTheme::Classic) {
    RegionLayout layout;
    layout.Width = width;
    layout.Height = height;
    layout.Theme = theme;
    return layout;
}
