#pragma once

#include "map/region_list.h"
#include "map/world.h"
#include "platform/file_system.h"
#include "writer/map_texts.h"
#include "writer/write_queue.h"

// Makes the map folder with its index, info and regions folders and writes
// main.gas, index/stitch_index.gas (every stitch of the world's borders, from
// both sides), info/hotpoints.gas and info/start_positions.gas. The start
// position is the first region's target node (TargetNodeId). An empty map folder fails with
// "Unable to create directory" before anything is made; every other failure
// goes to the queue's log.
void WriteMapFiles(const MapTexts& texts, const TRegionList& regions,
                   const std::vector<TBorder>& borders, WriteQueue& out);

// The node a region's node list targets, and the first region's the start
// position and its camera: the centre node, or with relief the node of the
// region's start cell.
std::uint32_t TargetNodeId(const TRegion& region);
