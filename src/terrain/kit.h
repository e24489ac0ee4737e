#pragma once

#include "kit/kit_piece.h"
#include "terrain/geometry.h"
#include "terrain/pieces.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A plan's pieces as rows of the kit's table (kit/kit_table.h): which piece
// of the kit each is, and where its doors lie in world terms. A piece's
// unturned cell (i, j) of the table lies at (I, J) plus (i, j) turned Turn
// quarter turns, a quarter turn taking (x, y) to (-y, x), as side 0 to side 1.

// The kit piece a plan's piece is: floors by Variant, walls and corners by
// Rise (4, 8 or 12 m); ramps and their transition pieces rise 4 m only.
const KitPiece& KitOf(const TerrainPiece& piece);

// The cells a piece covers, in world terms: its kit piece's Width x Depth,
// turned; the first is the piece's own (I, J). A 1 x 2 piece (ramps) covers
// the cell beyond its unturned side 2 (+j) besides.
struct PieceCells {
    std::array<Cell, 4> Cells{}; // the kit's pieces are at most 2 x 2
    std::size_t Count = 1;
};
PieceCells CellsOf(const TerrainPiece& piece);

// Door number of a piece whose edge is the side of the given cell (both in
// world terms), or 0 when no door of it lies there.
int DoorOnEdge(const TerrainPiece& piece, Cell cell, int side);

// A door's edge in world terms: the cell and the side.
struct DoorEdge {
    Cell At;
    int Side = 0;
};
// The door's first edge in the outline's sense, or the second of an 8 m door.
DoorEdge EdgeOf(const TerrainPiece& piece, const KitDoor& door, bool second = false);
