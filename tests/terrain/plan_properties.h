#pragma once

#include "terrain/terrain_plan.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What every plan must be, whatever the world's shape, the relief settings
// and the seed: shared by the planner's property test and its fuzz target.

struct PlanInput {
    WorldShape Shape;
    ReliefSettings Settings;
    std::uint32_t Seed = 0;
};

// A world small enough to plan in a moment (up to 4 columns, 8 regions and
// regions of 64 x 64 cells), relief settings in range with some relief, and
// a seed, from the first 12 of any bytes; those missing are a default
// world's.
PlanInput PlanInputOf(std::span<const std::uint8_t> bytes);

// One line for each way the plan falls short, empty for a sound one: it was
// written flat as a last resort; its door graph breaks a rule of the kit
// (DoorGraphProblems); a chain of cliff pieces round a plateau does not close;
// a floor that must be reached (all but a mesa's) is not, walking the door
// graph from the start; the start is no floor of the first region; a cell of
// the world lies under no piece or under two, or a piece's cells lie in two
// regions.
std::vector<std::string> PlanFaults(const TerrainPlan& plan);
