#pragma once

#include "map/region.h"
#include "platform/file_system.h"
#include "writer/write_queue.h"

#include <string>

// Writes the thirteen files of the region folder's objects folder, from
// actor.gas to ui.gas. Each object's kind names the file that holds it
// (ObjectKindRow::ObjectsFile), one block per object placing it on its node,
// in the order of the region's objects; a file no kind names is empty.
// number counts regions from 1 and begins every object's identifier.
void WriteObjectFiles(const TRegion& region, int number, const std::string& regionFolder,
                      WriteQueue& out);
