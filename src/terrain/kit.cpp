#include "terrain/kit.h"

#include <array>

namespace {

using R = DoorRole;

// Sides of an unturned piece: 0 faces -j, 1 +i, 2 +j, 3 -i; door numbers run
// round each piece in that one sense.
constexpr std::array<KitDoor, 4> FloorDoors{{
    {1, R::Floor, 0, 0, false},
    {2, R::Floor, 0, 1, false},
    {3, R::Floor, 0, 2, false},
    {4, R::Floor, 0, 3, false},
}};
constexpr std::array<KitDoor, 4> WallDoors{{
    {1, R::Bottom, 0, 0, false},
    {2, R::Left, 0, 1, false},
    {3, R::Top, 0, 2, false},
    {4, R::Right, 0, 3, false},
}};
// The plateau touches it only at the corner between sides 1 and 2.
constexpr std::array<KitDoor, 4> OuterCornerDoors{{
    {1, R::Bottom, 0, 0, false},
    {2, R::Left, 0, 1, false},
    {3, R::Right, 0, 2, false},
    {4, R::Bottom, 0, 3, false},
}};
constexpr std::array<KitDoor, 4> InnerCornerDoors{{
    {1, R::Left, 0, 0, false},
    {2, R::Top, 0, 1, false},
    {3, R::Top, 0, 2, false},
    {4, R::Right, 0, 3, false},
}};
// 1 x 2, uphill towards side 2: cell 0 on the lower ground, cell 1 in the band.
constexpr std::array<KitDoor, 4> RampDoors{{
    {1, R::Bottom, 0, 0, false},
    {2, R::Flank, 0, 1, true},
    {3, R::Top, 1, 2, false},
    {4, R::Flank, 0, 3, true},
}};
// Beside the ramp's side 1: the wall before it along the chain lies beyond
// its side 1 in the band, and its door 3 takes that wall's right door.
constexpr std::array<KitDoor, 5> RampLeftDoors{{
    {1, R::Bottom, 0, 0, false},
    {2, R::Bottom, 0, 1, false},
    {3, R::Left, 1, 1, false},
    {4, R::Top, 1, 2, false},
    {5, R::Flank, 0, 3, true},
}};
// Beside the ramp's side 3; its door 4 leads on to the next wall's left door.
constexpr std::array<KitDoor, 5> RampRightDoors{{
    {1, R::Bottom, 0, 0, false},
    {2, R::Flank, 0, 1, true},
    {3, R::Top, 1, 2, false},
    {4, R::Right, 1, 3, false},
    {5, R::Bottom, 0, 3, false},
}};

constexpr std::array<KitPiece, 4> Floors{{
    {"t_xxx_flr_04x04-v0", 0x6a7, FloorDoors},
    {"t_xxx_flr_04x04-v1", 0x6a8, FloorDoors},
    {"t_xxx_flr_04x04-v2", 0x6a9, FloorDoors},
    {"t_xxx_flr_04x04-v3", 0x6aa, FloorDoors},
}};
// By rise: 4, 8, 12 m.
constexpr std::array<KitPiece, 3> Walls{{
    {"t_xxx_wal_04-thin", 0xa1e, WallDoors},
    {"t_xxx_wal_08-thin", 0xa33, WallDoors},
    {"t_xxx_wal_12-thin", 0xa49, WallDoors},
}};
constexpr std::array<KitPiece, 3> OuterCorners{{
    {"t_xxx_cnr_04-cnvx", 0x542, OuterCornerDoors},
    {"t_xxx_cnr_08-cnvx", 0x544, OuterCornerDoors},
    {"t_xxx_cnr_12-cnvx", 0x546, OuterCornerDoors},
}};
constexpr std::array<KitPiece, 3> InnerCorners{{
    {"t_xxx_cnr_04-ccav", 0x541, InnerCornerDoors},
    {"t_xxx_cnr_08-ccav", 0x543, InnerCornerDoors},
    {"t_xxx_cnr_12-ccav", 0x545, InnerCornerDoors},
}};
constexpr KitPiece Ramp{"t_xxx_rmp_thin", 0x895, RampDoors};
constexpr KitPiece RampLeft{"t_xxx_rmp_tx-wal-04-thin-l", 0x89e, RampLeftDoors};
constexpr KitPiece RampRight{"t_xxx_rmp_tx-wal-04-thin-r", 0x89f, RampRightDoors};

std::size_t RiseIndex(const TerrainPiece& piece) {
    return piece.Rise >= 12 ? 2 : piece.Rise >= 8 ? 1 : 0;
}

} // namespace

const KitPiece& KitOf(const TerrainPiece& piece) {
    switch (piece.Kind) {
    case PieceKind::Floor:
        return Floors[piece.Variant % Floors.size()];
    case PieceKind::Wall:
        return Walls[RiseIndex(piece)];
    case PieceKind::OuterCorner:
        return OuterCorners[RiseIndex(piece)];
    case PieceKind::InnerCorner:
        return InnerCorners[RiseIndex(piece)];
    case PieceKind::Ramp:
        return Ramp;
    case PieceKind::RampLeft:
        return RampLeft;
    case PieceKind::RampRight:
        return RampRight;
    }
    return Floors[0];
}

DoorEdge EdgeOf(const TerrainPiece& piece, const KitDoor& door, bool second) {
    const PieceCells cells = CellsOf(piece);
    const std::size_t cell = second ? 1 : door.Cell;
    return {cells.Cells[cell][0], cells.Cells[cell][1], Turned(piece, door.Side)};
}

int DoorOnEdge(const TerrainPiece& piece, std::int32_t i, std::int32_t j, int side) {
    const int unturnedSide = (side - piece.Turn + 4) % 4;
    if (piece.Kind == PieceKind::Floor || piece.Kind == PieceKind::Wall ||
        piece.Kind == PieceKind::OuterCorner || piece.Kind == PieceKind::InnerCorner)
        // A 1 x 1 piece has door k on its unturned side k - 1.
        return piece.I == i && piece.J == j ? unturnedSide + 1 : 0;
    const PieceCells cells = CellsOf(piece);
    int cell = -1;
    for (std::size_t c = 0; c < cells.Count; ++c)
        if (cells.Cells[c][0] == i && cells.Cells[c][1] == j)
            cell = static_cast<int>(c);
    if (cell < 0)
        return 0;
    for (const KitDoor& door : KitOf(piece).Doors)
        if (door.Side == unturnedSide && (door.Cell == cell || door.Long))
            return door.Number;
    return 0;
}
