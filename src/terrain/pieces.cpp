#include "terrain/pieces.h"

int Turned(const TerrainPiece& piece, int side) {
    return Turn(side, piece.Turn);
}

PieceCells CellsOf(const TerrainPiece& piece) {
    PieceCells cells;
    cells.Cells[0] = {piece.I, piece.J};
    if (CoversTwoCells(piece.Kind)) {
        const Cell second = Step(Cell{piece.I, piece.J}, Turned(piece, 2));
        cells.Cells[1] = {second.I, second.J};
        cells.Count = 2;
    }
    return cells;
}

std::array<std::int32_t, 2> Step(std::int32_t i, std::int32_t j, int side) {
    const Cell next = Step(Cell{i, j}, side);
    return {next.I, next.J};
}
