#pragma once

#include "map/region.h"
#include "map/theme.h"
#include "platform/file_system.h"
#include "writer/write_queue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes terrain_nodes/nodes.gas in the region folder: the region's lighting
// (Classic's flat full light, a themed region's outdoor ambient levels and
// environment map), its centre node as target (with relief, its start
// cell's), and one block per node in file order with a door block for each
// linked door. number counts regions from 1; it is the region's mesh range.
void WriteNodeList(const TRegion& region, int number, const std::string& regionFolder,
                   WriteQueue& out);

// How a region's nodes read besides their mesh and doors: the texture set
// every node names, and whether the kit's floors are written as an outdoor
// region's are (open to the camera, in node section 1). Walls, corners and
// ramps read alike in every region.
struct NodeLook {
    std::string_view TextureSet = "grs01";
    bool OutdoorFloors = false;
};
// Classic's look: grs01 and no outdoor floors, also on the kit.
NodeLook NodeLookOf(RegionTheme theme);

// One node's block of nodes.gas, CR LF line ends included, written at out;
// returns its end. A block takes at most MaxNodeBlockSize bytes.
inline constexpr std::size_t MaxNodeBlockSize = 1024;
char* PutNodeBlock(char* out, const TNode& node, std::string_view textureSet = "grs01");
// The same for a node of the kit: its mesh_guid from the region's mesh range
// (its number) and the node's mesh, up to six doors.
char* PutPieceNodeBlock(char* out, const TPieceNode& node, int meshRange,
                        const NodeLook& look = {});

// A mesh's identifier in a region: (mesh_range << 20) | the mesh's local id.
inline std::uint32_t MeshGuid(int meshRange, std::uint16_t localId) {
    return static_cast<std::uint32_t>(meshRange) << 20 | localId;
}
