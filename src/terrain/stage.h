#pragma once

#include "map/random_source.h"
#include "terrain/cell_map.h"
#include "terrain/relief_settings.h"

#include <cstdint>
#include <functional>

// A stage of the planner reads the cell map and refines it. Each has one
// signature, so that the planner runs them in a list and a new one (the
// world's rim, water, roads, ground sets) is a file and a line in that list.

// The figures for the summary, counted by the stages.
struct PlanFigures {
    std::int32_t Plateaus = 0;    // plateaus of 4 m steps, every one reachable on foot
    std::int32_t Mesas = 0;       // top terraces behind 8 or 12 m cliffs, with no ramp
    std::int32_t CliffPieces = 0; // walls and corners
    std::int32_t Ramps = 0;       // ramps, each with its two transition pieces
    // Plateaus left out for lack of room, for their band or a ramp; plateaus
    // lowered to join ground they cut off, where no ramp could reach it.
    std::int32_t Flattened = 0;
    std::int32_t Joined = 0;
    // Whether the plan was written flat as a last resort, because the one
    // planned would have broken the kit's rules or left ground cut off: a
    // fault of the planner's, never meant to happen.
    bool FellBackFlat = false;
};

// What every stage is given besides the map.
struct StageContext {
    const ReliefSettings& Settings;
    RandomSource& Random; // drawn from in the stages' order
    std::uint32_t Seed;   // the relief's own seed, drawn once before any stage
    // Asked now and then, at least once a column of cells in each stage; a
    // stage fails as ThrowIfStopped does once it says so (map/stop_request.h).
    const std::function<bool()>& Stop;
    PlanFigures& Figures;
};

using Stage = void (*)(CellMap& map, const StageContext& context);
