#pragma once

#include "terrain/cell_mask.h"
#include "terrain/terraces.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The floors a walk from the world's first cell, (0, 0), on the lowest
// ground reaches over floors of one level and up and down ramps: a ramp
// joins the floor below its foot to the floor beyond its top. Cliffs and
// the ramps' transition pieces are not walked on. Asks `stop` now and then
// and fails as ThrowIfStopped does (map/stop_request.h), as WalkFrom does.
CellMask Walk(const std::vector<CellPiece>& pieces, const std::vector<std::uint8_t>& levels,
              const CellMask& world, const std::function<bool()>& stop = {});

// Adds to `reached` the floors a walk from the cell reaches, the cell itself
// first, without going through floors already in it: so ground newly joined
// to a walk's is walked once. Nothing when the cell is not a floor.
void WalkFrom(const std::vector<CellPiece>& pieces, const std::vector<std::uint8_t>& levels,
              const CellMask& world, std::array<std::int32_t, 2> start, CellMask& reached,
              const std::function<bool()>& stop = {});
