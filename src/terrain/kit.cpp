#include "terrain/kit.h"

#include "kit/kit_table.h"

#include <array>

namespace {

EngineUse UseOf(PieceKind kind) {
    switch (kind) {
    case PieceKind::Floor:
        return EngineUse::Floor;
    case PieceKind::Wall:
        return EngineUse::Wall;
    case PieceKind::OuterCorner:
        return EngineUse::OuterCorner;
    case PieceKind::InnerCorner:
        return EngineUse::InnerCorner;
    case PieceKind::Ramp:
        return EngineUse::Ramp;
    case PieceKind::RampLeft:
        return EngineUse::RampLeft;
    case PieceKind::RampRight:
        return EngineUse::RampRight;
    }
    return EngineUse::Floor;
}

// (x, y) turned the given quarter turns.
std::array<std::int32_t, 2> TurnedBy(std::int32_t x, std::int32_t y, int turns) {
    for (int turn = 0; turn < turns % 4; ++turn) {
        const std::int32_t was = x;
        x = -y;
        y = was;
    }
    return {x, y};
}

} // namespace

const KitPiece& KitOf(const TerrainPiece& piece) {
    return PieceFor(UseOf(piece.Kind), piece.Rise, piece.Variant);
}

DoorEdge EdgeOf(const TerrainPiece& piece, const KitDoor& door, bool second) {
    const KitCell& cell = door.Cells[second ? 1 : 0];
    const auto at = TurnedBy(cell[0], cell[1], piece.Turn);
    return {piece.I + at[0], piece.J + at[1], Turned(piece, door.Side)};
}

int DoorOnEdge(const TerrainPiece& piece, std::int32_t i, std::int32_t j, int side) {
    const auto cell = TurnedBy(i - piece.I, j - piece.J, 4 - piece.Turn);
    return KitOf(piece).DoorOn(cell[0], cell[1], (side - piece.Turn + 4) % 4);
}
