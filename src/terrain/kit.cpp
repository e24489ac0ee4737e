#include "terrain/kit.h"

#include "kit/kit_table.h"

#include <algorithm>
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
Cell TurnedBy(std::int32_t x, std::int32_t y, int turns) {
    switch (Turn(0, turns)) {
    case 0:
        return {x, y};
    case 1:
        return {-y, x};
    case 2:
        return {-x, -y};
    default:
        return {y, -x};
    }
}

// Asked for every door of every piece: the rows of each use, looked up once,
// by variant for floors and by a quarter of the rise for the rest (the table
// takes a rise and that rounded down to a multiple of 4 alike). The table
// is constant from the start, so this may be made before anything else runs.
const std::array<std::array<const KitPiece*, 4>, EngineUses> RowsByUse = [] {
    std::array<std::array<const KitPiece*, 4>, EngineUses> rows{};
    for (std::size_t use = 1; use < rows.size(); ++use)
        for (int key = 0; key < 4; ++key)
            rows[use][static_cast<std::size_t>(key)] =
                &PieceFor(static_cast<EngineUse>(use), 4 * key, key);
    return rows;
}();

} // namespace

const KitPiece& KitOf(const TerrainPiece& piece) {
    const unsigned key =
        piece.Kind == PieceKind::Floor ? piece.Variant % 4u : std::min(piece.Rise / 4u, 3u);
    return *RowsByUse[static_cast<std::size_t>(UseOf(piece.Kind))][key];
}

PieceCells CellsOf(const TerrainPiece& piece) {
    PieceCells cells;
    const KitPiece& kit = KitOf(piece);
    cells.Cells[0] = {piece.I, piece.J};
    for (std::int32_t i = 0; i < kit.Width; ++i)
        for (std::int32_t j = 0; j < kit.Depth; ++j) {
            if (i == 0 && j == 0)
                continue;
            const Cell at = TurnedBy(i, j, piece.Turn);
            cells.Cells[cells.Count++] = {piece.I + at.I, piece.J + at.J};
        }
    return cells;
}

DoorEdge EdgeOf(const TerrainPiece& piece, const KitDoor& door, bool second) {
    const KitCell& cell = door.Cells[second ? 1 : 0];
    if (cell[0] == 0 && cell[1] == 0) // most often: a floor's or a 1 x 1 piece's
        return {{piece.I, piece.J}, Turned(piece, door.Side)};
    const Cell at = TurnedBy(cell[0], cell[1], piece.Turn);
    return {{piece.I + at.I, piece.J + at.J}, Turned(piece, door.Side)};
}

int DoorOnEdge(const TerrainPiece& piece, Cell cell, int side) {
    const int unturnedSide = Turn(side, -piece.Turn);
    if (cell.I == piece.I && cell.J == piece.J) // most often: a floor's or a 1 x 1 piece's
        return KitOf(piece).DoorOn(0, 0, unturnedSide);
    const Cell at = TurnedBy(cell.I - piece.I, cell.J - piece.J, -piece.Turn);
    return KitOf(piece).DoorOn(at.I, at.J, unturnedSide);
}
