#pragma once

#include "map/region.h"
#include "platform/file_system.h"
#include "writer/write_queue.h"

#include <string>

// Writes the thirteen files of the region folder's objects folder, from
// actor.gas to ui.gas. All are empty but non_interactive.gas, which holds one
// block per object placing it on its node. number counts regions from 1 and
// begins every object's identifier.
void WriteObjectFiles(const TRegion& region, int number, const std::string& regionFolder,
                      WriteQueue& out);
