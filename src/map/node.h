#pragma once

#include "platform/guid.h"

#include <array>
#include <cstdint>
#include <string>

// One door of a terrain node. Door numbers say which way it leads from the
// node at (i, j): 1 to (i, j-1), 2 to (i+1, j), 3 to (i, j+1), 4 to (i-1, j).
struct TDoor {
    std::int32_t Id = -1;     // -1 while unlinked; the door's own number once linked
    std::int32_t FarDoor = 0; // the door on the neighbour that leads back
    TGuid FarGuid{};          // a copy of the neighbour's Guid
};

// One terrain node of a region's grid. Door k is Doors[k - 1].
struct TNode {
    std::array<TDoor, 4> Doors{};
    TGuid Guid{};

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
