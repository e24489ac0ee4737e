#pragma once

#include "map/node.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// A node of a region with relief: one piece of the game's terrain kit (a
// floor, a cliff, a ramp), named by its mesh's local id, with up to six doors.
struct TPieceNode {
    std::array<TDoor, 6> Doors{}; // door k is Doors[k - 1]; Id -1 while unlinked
    TGuid Guid{};
    std::uint16_t MeshId = 0; // the mesh's local id: mesh_guid = (mesh_range << 20) | MeshId
};

// One mesh a region's nodes use.
struct TPieceMesh {
    std::uint16_t Id = 0;
    std::string_view Name; // "t_xxx_wal_04-thin"; names the kit's table, which outlives the map
};

// A region's nodes when the map has relief, in place of its grid's.
struct TRegionRelief {
    std::vector<TPieceNode> Nodes;  // in file order
    std::size_t Target = 0;         // the node list's target: the node of the region's start cell
    std::vector<TPieceMesh> Meshes; // every mesh the nodes use, by local id
};
