#pragma once

#include "map/node_list.h"
#include "map/node_object.h"
#include "map/theme.h"

#include <cstdint>
#include <string>
#include <vector>

// One region: its settings, its node grid and the objects scattered on it.
struct TRegion {
    std::vector<TNodeObject> Objects; // in order of placement
    // Built by Generate as a grid; on the terrain kit, its pieces take the
    // grid's place, each floor with its cell's node's GUID
    // (terrain/relief_nodes.h).
    TNodeList Nodes;
    std::string Name = "region_1"; // also the region's folder name
    std::string Description = "This is my region.";
    std::int32_t Height = 32;
    std::int32_t Width = 32;
    // How many objects of each kind (CoverageOf) Generate places.
    std::int32_t RockCoverage = 60;
    std::int32_t TreeCoverage = 40;
    std::int32_t FoliageCoverage = 70;
    // The ground, plants and light; Classic is the map as it has always been.
    RegionTheme Theme = RegionTheme::Classic;
};

// The region's size as messages give it: "256 x 256".
inline std::string SizeText(const TRegion& region) {
    return std::to_string(region.Width) + " x " + std::to_string(region.Height);
}

// What a run that ran out of memory for a region this size says:
// "Not enough memory for a region of 256 x 256 nodes".
inline std::string NoMemoryText(const TRegion& region) {
    return "Not enough memory for a region of " + SizeText(region) + " nodes";
}
