#pragma once

#include "map/region.h"
#include "map/theme.h"
#include "platform/file_system.h"
#include "writer/write_queue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes terrain_nodes/nodes.gas in the region folder: the region's lighting
// (Classic's flat full light, a themed region's outdoor ambient levels and
// environment map), its target node, and one block per node in file order
// with its mesh, its texture set and a door block for each linked door.
// number counts regions from 1; it is the region's mesh range.
void WriteNodeList(const TRegion& region, int number, const std::string& regionFolder,
                   WriteQueue& out);

// How a node of one of the region's meshes is written: its mesh_guid's
// eight hexadecimal digits, and whether it is an outdoor region's floor (open
// to the camera, in node section 1), as a themed region's kit floors are.
// Walls, corners and ramps read alike in every region.
struct MeshLook {
    std::array<char, 8> Guid{};
    bool OutdoorFloor = false;
};
// The looks of the region's meshes, by TNode::Mesh; meshRange is the
// region's number.
std::vector<MeshLook> MeshLooks(const TRegion& region, int meshRange);

// A mesh's mesh_guid digits in a region: (mesh_range << 20) | the mesh's
// local id in upper case for the kit's meshes; the flat map's own guid in
// lower case, as the files have always had it.
std::array<char, 8> MeshGuidDigits(const TNodeMesh& mesh, int meshRange);

// One node's block of nodes.gas, CR LF line ends included, written at out;
// returns its end. A block takes at most MaxNodeBlockSize bytes.
inline constexpr std::size_t MaxNodeBlockSize = 1024;
char* PutNodeBlock(char* out, const TNode& node, const MeshLook& mesh, std::string_view textureSet);

// A mesh's identifier in a region: (mesh_range << 20) | the mesh's local id.
inline std::uint32_t MeshGuid(int meshRange, std::uint16_t localId) {
    return static_cast<std::uint32_t>(meshRange) << 20 | localId;
}
