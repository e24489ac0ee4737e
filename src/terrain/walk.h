#pragma once

#include "terrain/cell_map.h"

#include <functional>

// The floors a walk from a cell reaches over floors of one level and up and
// down ramps: a ramp joins the floor below its foot to the floor beyond its
// top. Cliffs and the ramps' transition pieces are not walked on. Nothing
// when the cell is not a floor. Asks `stop` now and then and fails as
// ThrowIfStopped does (map/stop_request.h), as WalkFrom does.
CellMask Walk(const CellMap& map, Cell start, const std::function<bool()>& stop = {});

// Adds to `reached` the floors a walk from the cell reaches, the cell itself
// first, without going through floors already in it: so ground newly joined
// to a walk's is walked once. Nothing when the cell is not a floor.
void WalkFrom(const CellMap& map, Cell start, CellMask& reached,
              const std::function<bool()>& stop = {});
