#pragma once

#include "map/layout.h"

#include <cmath>

// The distance in metres between two places of the ground plane.
inline double Distance(GridPoint a, GridPoint b) {
    return std::hypot(a.Along - b.Along, a.Across - b.Across);
}
