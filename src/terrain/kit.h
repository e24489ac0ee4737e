#pragma once

#include "terrain/terrain_plan.h"

#include <cstdint>
#include <span>
#include <string_view>

// The pieces of the game's generic terrain kit that a relief is built from:
// their mesh names, the local ids the world editor gives them, and where
// each door lies on the unturned piece. The meshes themselves ship with the
// game; a map only names them.

// What a door meets, by its role in the kit.
enum class DoorRole : std::uint8_t {
    Floor,  // a floor's door: another floor, or a cliff or ramp piece's bottom or top
    Bottom, // meets the lower ground
    Top,    // meets the ground the piece's rise higher
    Left,   // the chain round a plateau enters a piece here...
    Right,  // ...and leaves it here, for the next piece's Left
    Flank,  // a ramp's 8 m side, or the transition piece's side that meets it
};

// One door of an unturned piece: on which cell's edges (the first cell 0, the
// one beyond its side 2 cell 1) and on which side. An 8 m door covers both
// cells' edges on its side.
struct KitDoor {
    std::uint8_t Number = 0;
    DoorRole Role = DoorRole::Floor;
    std::uint8_t Cell = 0;
    std::uint8_t Side = 0;
    bool Long = false; // covers cell 0's and cell 1's edge of Side
};

struct KitPiece {
    std::string_view Mesh; // the generic mesh's name, "t_xxx_wal_04-thin"
    std::uint16_t LocalId; // the 1.70 maps' local id of the mesh
    std::span<const KitDoor> Doors;
};

// The kit piece a plan's piece is: floors by Variant, cliffs by Rise (4, 8
// or 12 m); ramps rise 4 m only.
const KitPiece& KitOf(const TerrainPiece& piece);

// Door number of a piece whose edge is the side of the given cell (both in
// world terms), or 0 when no door of it lies there.
int DoorOnEdge(const TerrainPiece& piece, std::int32_t i, std::int32_t j, int side);

// The door's first edge in world terms: the cell and the side.
struct DoorEdge {
    std::int32_t I = 0;
    std::int32_t J = 0;
    int Side = 0;
};
DoorEdge EdgeOf(const TerrainPiece& piece, const KitDoor& door, bool second = false);
