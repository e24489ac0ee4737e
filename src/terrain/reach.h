#pragma once

#include "map/random_source.h"
#include "terrain/cell_mask.h"
#include "terrain/ramps.h"
#include "terrain/relief_settings.h"
#include "terrain/terraces.h"

#include <cstdint>
#include <functional>
#include <vector>

// Every floor of the lowest ground and of each plateau of 4 m steps reached
// on foot from the world's first cell (Walk): the ground a walk misses is
// joined to the rest part by part, and nothing else is touched.

struct Reach {
    std::vector<CellPiece> Pieces; // the cliffs and ramps of the levels as they end
    CellMask Reached;              // the floors a walk reaches over them
    std::int32_t Lowered = 0;      // plateaus lowered to join cut-off ground
    bool Whole = false;            // whether every floor that must be reached is
};

// A part is floors of one level a walk misses, joined edge to edge (a mesa's
// floors need no walk). The parts of the lowest level that has any are
// joined first: each gets a ramp from a reached floor one level below or up
// to one a level above, at a place drawn from the random source among those
// with room (ClaimRamp, clear of the ramps placed); a part with room for none
// is opened instead: the plateaus one level up with a cell within two steps
// of it (the cliffs that close in a pocket, the terrace that cuts a floor in
// two) are lowered, or where there are none the plateau the part lies on.
// A plateau is lowered by one terrace with all on it, its ramps too; the
// ramps up onto it go. Then a fresh walk looks again, up to a bounded number
// of times: Whole tells whether the last one missed nothing.
//
// `pieces` are the levels' cliff pieces without the ramps (CliffPieces); the
// ramps must come from PlaceRamps or this. Asks `stop` now and then and
// fails as ThrowIfStopped does (map/stop_request.h).
Reach ReachEveryFloor(std::vector<std::uint8_t>& levels, std::vector<RampPlace>& ramps,
                      std::vector<CellPiece> pieces, const CellMask& world, const WorldShape& shape,
                      const ReliefSettings& settings, RandomSource& random,
                      const std::function<bool()>& stop = {});
