#pragma once

#include "map/node_grid.h"
#include "map/node_object.h"

#include <cstdint>
#include <string>
#include <vector>

// One region: its settings, its node grid and the objects scattered on it.
struct TRegion {
    std::vector<TNodeObject> Objects; // in order of placement
    TNodeGrid Nodes;                  // built by Generate
    std::string Name = "region_1";    // also the region's folder name
    std::string Description = "This is my region.";
    std::int32_t Height = 32;
    std::int32_t Width = 32;
    std::int32_t RockCoverage = 60; // how many rocks Generate places
    std::int32_t TreeCoverage = 40;
    std::int32_t FoliageCoverage = 70;
};
