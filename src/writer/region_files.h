#pragma once

#include "map/region.h"
#include "platform/file_system.h"
#include "writer/map_texts.h"
#include "writer/write_log.h"

#include <string>

// map folder + "/regions/" + the region's name, unchanged.
std::string RegionFolder(const MapTexts& texts, const TRegion& region);

// Makes the region's folder with its decals, editor, index, lights, objects
// and terrain_nodes folders, and writes its main.gas and the decal, editor,
// index and light files. number counts regions from 1.
void WriteRegionFiles(const MapTexts& texts, const TRegion& region, int number, FileSystem& files,
                      WriteLog& log);
