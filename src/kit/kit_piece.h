#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A piece of the game's generic terrain kit as Terrasow knows it: the 4 m
// cells it covers, how high it rises, and each door with its role and the
// cell edges it lies on. kit/kit_table.h holds every piece. The meshes
// themselves ship with the game; a map only names them.
//
// An unturned piece covers cells (i, j), 0 <= i < Width, 0 <= j < Depth, at
// most 2 x 2. Its sides are taken in one rotational sense: side 0 faces -j,
// 1 +i, 2 +j, 3 -i; its doors are numbered from 1 round its outline in that
// same sense from the first cell's side 0, each on one or two consecutive
// cell edges of one side.

// What a door meets, by its role in the kit.
enum class DoorRole : std::uint8_t {
    Floor,  // a floor's: another floor, or a cliff's or ramp's bottom or top
    Bottom, // the lower ground
    Top,    // the ground the piece's rise higher
    Left,   // the chain round a plateau enters a piece here...
    Right,  // ...and leaves it here, for the next piece's left door
    Flank,  // a ramp's 8 m side, or a transition piece's side along it
};

// "floor", "bottom", "top", "left", "right" or "side", as the check's
// messages name the roles.
std::string_view RoleName(DoorRole role);

enum class PieceClass : std::uint8_t { Floor, Cliff, Ramp, Transition };

// What the relief engine writes a piece for; the pieces it never writes,
// which only the check meets in the editor's maps, are Unwritten.
enum class EngineUse : std::uint8_t {
    Unwritten,
    Floor,       // a floor cell, by its variant
    Wall,        // a straight cliff, by its rise
    OuterCorner, // a cliff's corner pointing away from its plateau, by its rise
    InnerCorner, // one pointing into its plateau, by its rise
    Ramp,
    RampLeft, // the transition piece along the ramp's side 1...
    RampRight // ...and the one along its side 3
};
inline constexpr std::size_t EngineUses = 8; // values of EngineUse

// A cell of the unturned piece: {i, j}.
using KitCell = std::array<std::uint8_t, 2>;

// The door of another piece that a door is made to meet, for the doors the
// kit pairs: the ramp's 8 m sides and the transition pieces' sides along
// them.
struct DoorPartner {
    std::string_view Mesh; // empty for a door with no partner
    std::uint8_t Door = 0;
};

struct KitDoor {
    std::uint8_t Number = 0;
    DoorRole Role = DoorRole::Floor;
    std::uint8_t Side = 0;
    std::uint8_t Edges = 1; // 1, or 2 for an 8 m door
    // The cells whose edge on Side the door covers, in the outline's sense.
    std::array<KitCell, 2> Cells{};
    DoorPartner Partner;
};

// The local id of a piece the engine never writes: the editor's maps give
// those ids of their own, and Terrasow none.
inline constexpr std::uint16_t NoLocalId = 0;

struct KitPiece {
    std::string_view Mesh;             // "t_xxx_wal_04-thin"
    std::uint16_t LocalId = NoLocalId; // the editor's 1.70 maps' local id of the mesh
    EngineUse Use = EngineUse::Unwritten;
    PieceClass Class = PieceClass::Floor;
    std::uint8_t Width = 1;
    std::uint8_t Depth = 1;
    std::uint8_t Rise = 0; // metres from its bottom doors to its top doors
    std::span<const KitDoor> Doors;
    // The door number on each edge: side s of cell (i, j) at (i * 2 + j) * 4
    // + s, 0 on an inner edge or beyond the piece.
    std::array<std::uint8_t, 16> EdgeDoors{};

    // The door of that number, or null when the piece has none.
    const KitDoor* Door(std::int32_t number) const;
    // The number of the door on the given side of cell (i, j), or 0 for an
    // edge inside the piece or a cell it does not cover.
    int DoorOn(std::int32_t i, std::int32_t j, int side) const {
        if (i < 0 || j < 0 || i >= Width || j >= Depth || side < 0 || side > 3)
            return 0;
        return EdgeDoors[static_cast<std::size_t>((i * 2 + j) * 4 + side)];
    }
    // How high a door lies above the ground the piece stands on.
    int DoorHeight(const KitDoor& door) const { return door.Role == DoorRole::Top ? Rise : 0; }
};

// Whether `door` is made to meet door `farDoor` of the piece `far`: its
// partner.
bool IsPartner(const KitDoor& door, const KitPiece& far, const KitDoor& farDoor);
