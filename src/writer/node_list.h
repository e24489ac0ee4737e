#pragma once

#include "map/region.h"
#include "platform/file_system.h"
#include "writer/write_queue.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Writes terrain_nodes/nodes.gas in the region folder: the region's lighting,
// its centre node as target (with relief, its start cell's), and one block
// per node in file order with a door block for each linked door. number
// counts regions from 1; it is the region's mesh range.
void WriteNodeList(const TRegion& region, int number, const std::string& regionFolder,
                   WriteQueue& out);

// One node's block of nodes.gas, CR LF line ends included, written at out;
// returns its end. A block takes at most MaxNodeBlockSize bytes.
inline constexpr std::size_t MaxNodeBlockSize = 1024;
char* PutNodeBlock(char* out, const TNode& node);
// The same for a node of a region with relief: its mesh_guid from the
// region's mesh range (its number) and the node's mesh, up to six doors.
char* PutPieceNodeBlock(char* out, const TPieceNode& node, int meshRange);

// A mesh's identifier in a region: (mesh_range << 20) | the mesh's local id.
inline std::uint32_t MeshGuid(int meshRange, std::uint16_t localId) {
    return static_cast<std::uint32_t>(meshRange) << 20 | localId;
}
