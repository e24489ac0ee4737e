#pragma once

#include "platform/guid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One door of a terrain node. On a node of the flat grid, door numbers say
// which way it leads from the node at (i, j): 1 to (i, j-1), 2 to (i+1, j),
// 3 to (i, j+1), 4 to (i-1, j); a piece of the terrain kit numbers its doors
// round its outline (kit/kit.h).
struct TDoor {
    std::int32_t Id = -1;     // -1 while unlinked; the door's own number once linked
    std::int32_t FarDoor = 0; // the door on the neighbour that leads back
    TGuid FarGuid{};          // a copy of the neighbour's Guid
};

// The most doors a node has: a grid node uses four, a piece of the kit up to six.
inline constexpr std::size_t MaxNodeDoors = 6;

// One terrain node of a region: a node of the flat grid or a piece of the
// kit. Door k is Doors[k - 1]; doors it does not have stay unlinked.
struct TNode {
    std::array<TDoor, MaxNodeDoors> Doors{};
    TGuid Guid{};
    // Its mesh and texture set, as indexes into its region's node list's
    // Meshes and TextureSets: a byte each, where a name would take sixteen.
    std::uint8_t Mesh = 0;
    std::uint8_t TextureSet = 0;

    TDoor& Door(int number) { return Doors[static_cast<std::size_t>(number - 1)]; }
    const TDoor& Door(int number) const { return Doors[static_cast<std::size_t>(number - 1)]; }
};

// "0x" and Data1 as exactly eight upper-case hexadecimal digits: the only
// part of a GUID that reaches the files.
std::string GuidText(const TGuid& guid);
inline std::string NodeGuidText(const TNode& node) {
    return GuidText(node.Guid);
}
inline std::string FarGuidText(const TDoor& door) {
    return GuidText(door.FarGuid);
}
