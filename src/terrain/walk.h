#pragma once

#include "terrain/cell_mask.h"
#include "terrain/terraces.h"

#include <cstdint>
#include <vector>

// The floors a walk from the world's first cell, (0, 0), on the lowest
// ground reaches over floors of one level and up and down ramps: a ramp
// joins the floor below its foot to the floor beyond its top. Cliffs and
// the ramps' transition pieces are not walked on.
CellMask Walk(const std::vector<CellPiece>& pieces, const std::vector<std::uint8_t>& levels,
              const CellMask& world);
