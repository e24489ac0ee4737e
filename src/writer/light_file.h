#pragma once

#include "map/region.h"
#include "writer/write_queue.h"

#include <cstdint>
#include <string>

// Writes lights/lights.gas at path. A Classic region has no lights: an empty
// [lights] block. A themed region has the two directional lights of an
// outdoor region: a sun that casts shadows and a fill from the opposite side,
// their colours and intensities LightingOf its theme, their directions given
// in the frame of the region's target node (TargetNodeId). number counts
// regions from 1.
void WriteLights(const TRegion& region, int number, const std::string& path, WriteQueue& out);

// The number in a light's name, light_0x00000001: the sun of region n is
// 2n - 1, its fill 2n. So no two lights of a map share a name, and a map's
// names depend on its regions only, never on the GUIDs drawn for its nodes.
enum class RegionLight { Sun, Fill };
std::uint32_t LightId(int number, RegionLight light);
