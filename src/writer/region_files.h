#pragma once

#include "map/region.h"
#include "map/world.h"
#include "platform/file_system.h"
#include "writer/map_texts.h"
#include "writer/write_queue.h"

#include <string>
#include <vector>

// map folder + "/regions/" + the region's name, unchanged.
std::string RegionFolder(const MapTexts& texts, const TRegion& region);

// Makes the region's folder with its decals, editor, index, lights, objects
// and terrain_nodes folders, and writes its main.gas and the decal, editor,
// index and light files (a themed region's sun and fill). number counts
// regions from 1; it is the region's guid and scid_range. The stitch helper lists the region's
// doors on each of the world's borders it lies on.
void WriteRegionFiles(const MapTexts& texts, const TRegion& region, int number,
                      const std::vector<TBorder>& borders, WriteQueue& out);
