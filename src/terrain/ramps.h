#pragma once

#include "map/random_source.h"
#include "terrain/cell_mask.h"
#include "terrain/relief_settings.h"
#include "terrain/terraces.h"

#include <cstdint>
#include <functional>
#include <vector>

// Ramps up to the plateaus. A ramp takes three walls of a straight run of at
// least five along a plateau's cliff, and the three ground cells below them:
// the transition piece, the ramp and the other transition piece, each 1 x 2,
// their upper cells in the band and their first cells on the lower ground,
// with a wall left on either side to join. The ground round their feet, and
// the plateau's floor above them, stay floor.
struct RampPlace {
    std::int32_t I = 0; // the ramp's own band cell, the middle of the three
    std::int32_t J = 0;
    std::uint8_t Uphill = 0; // the side towards the plateau
    std::uint8_t Level = 0;  // the terrace it climbs to
};

// Gives every plateau of 4 m steps (each terrace but a top one behind a
// taller cliff) settings.Ramps ramps where there is room, at places drawn
// from the random source, plateau by plateau from the lowest terrace up.
// A plateau with room for none is lowered to the terrace below, with any
// terraces on it, and counted in `flattened`. A ramp's two cells of each
// piece lie in one region. Leaves the cliff pieces of the levels as they end
// (CliffPieces, without the ramps) in `pieces`. Asks `stop` now and then and
// fails as ThrowIfStopped does (map/stop_request.h).
std::vector<RampPlace> PlaceRamps(std::vector<std::uint8_t>& levels, const CellMask& world,
                                  const WorldShape& shape, const ReliefSettings& settings,
                                  RandomSource& random, std::int32_t& flattened,
                                  std::vector<CellPiece>& pieces,
                                  const std::function<bool()>& stop = {});

// Per cell, what the ramps hold: the cells each takes, and those it keeps as
// they are (the walls that end it, the floors round its feet and above it).
std::vector<std::uint8_t> RampMarks(const std::vector<RampPlace>& ramps, const CellMask& world);

// Places a ramp when the pieces (without ramps on the walls it needs) and
// levels have room for it there, as PlaceRamps places them, and its cells
// are clear of the marks: it takes no cell another holds and keeps none
// another takes. Then marks its cells and returns true.
bool ClaimRamp(const RampPlace& place, const std::vector<CellPiece>& pieces,
               const std::vector<std::uint8_t>& levels, const CellMask& world,
               const WorldShape& shape, std::vector<std::uint8_t>& marks);

// Whether a terrace is reached by ramps: every one but the top behind 8 or
// 12 m cliffs.
bool HasRamps(const ReliefSettings& settings, int level);

// Puts the ramps' pieces on the cells, over the walls they replace.
void PutRamps(std::vector<CellPiece>& pieces, const CellMask& world,
              const std::vector<RampPlace>& ramps);
