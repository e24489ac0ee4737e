#pragma once

#include "region.h"
#include "write_log.h"

#include <string>

// Writes terrain_nodes/nodes.gas in the region folder: the region's lighting,
// its centre node as target, and one block per node in grid order with a
// door block for each linked door.
void WriteNodeList(const TRegion& region, const std::string& regionFolder, WriteLog& log);

// One node's block of nodes.gas, CR LF line ends included.
void AppendNodeBlock(std::string& out, const TNode& node);
