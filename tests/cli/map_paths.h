#pragma once

#include <string>

// Where a map goes below the documents folder, and a file every map has.
inline const std::string MapsBelow = "Dungeon Siege/Bits/world/maps/";
inline const std::string ObjectsFile = "regions/region_1/objects/non_interactive.gas";
