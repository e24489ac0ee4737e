#pragma once

#include "map/region.h"
#include "platform/file_system.h"
#include "writer/write_queue.h"

#include <cstddef>
#include <string>

// Writes terrain_nodes/nodes.gas in the region folder: the region's lighting,
// its centre node as target, and one block per node in grid order with a
// door block for each linked door.
void WriteNodeList(const TRegion& region, const std::string& regionFolder, WriteQueue& out);

// One node's block of nodes.gas, CR LF line ends included, written at out;
// returns its end. A block takes at most MaxNodeBlockSize bytes.
inline constexpr std::size_t MaxNodeBlockSize = 1024;
char* PutNodeBlock(char* out, const TNode& node);
