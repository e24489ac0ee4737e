#pragma once

#include "map/region_list.h"
#include "platform/file_system.h"

#include <cstdint>
#include <string>

// What a run of these regions will take, roughly and rather more than less,
// known before anything is generated: the bytes of its files, and the
// memory its nodes and objects hold at once (every region is generated
// before the first file is written).
struct RequestSize {
    std::uint64_t DiskBytes = 0;
    std::uint64_t MemoryBytes = 0;
};

// From each region's size and coverages. Sizes and coverages not checked
// yet count as nothing where they are negative. With pieces (relief, or a
// world with a themed region) every node is also a piece of the terrain kit
// held beside the grid, with the plan's cells.
RequestSize EstimateRequest(const TRegionList& regions, bool pieces);

// Refuses a request whose files would not fit in the space free on the disk
// of mapsFolder (or of the nearest folder above it that exists; no folder
// given, no check) while the map it replaces is still there, or whose nodes
// and objects would not fit in the memory the machine has. The message gives
// both figures and what to lower.
void CheckRequestFits(const RequestSize& size, const std::string& mapsFolder, FileSystem& files);
