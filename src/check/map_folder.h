#pragma once

#include "check/map_facts.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

#include <cstdint>
#include <string>

class FileSystem;

// The largest file of a map the check reads: above the largest Terrasow
// writes with relief, the node list of a 4096 x 4096 region (10.5 GiB), and
// no larger, so that whatever the check counts in one file (an index line
// "x=0x1;" takes 6 bytes) fits its 32 bits.
inline constexpr std::uint64_t LargestMapFile = std::uint64_t{16} << 30;

// What the check takes from a map folder.
struct MapReading {
    std::string NotAMap; // why the folder is no map; empty when it is one
    MapFacts Facts;
};

// Reads the files of the map in folder that link its parts, one at a time
// and each once, through files: main.gas, index/stitch_index.gas,
// info/start_positions.gas and, in each folder under regions/ by name,
// main.gas, terrain_nodes/nodes.gas, objects/*.gas, the two streamer
// indexes in index/ and, where there are, index/node_mesh_index.gas,
// editor/stitch_helper.gas and lights/lights.gas. The folder is a map
// when its main.gas holds a [t:map] block; when it is none, nothing else is
// read. Reports each file or folder that cannot be read,
// everything the gas reader could not read, and what the files lack. Once
// `stop` says so, reads no more.
MapReading ReadMapFolder(const std::string& folder, FileSystem& files, ProblemList& problems,
                         const StopTest& stop);
