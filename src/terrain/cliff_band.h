#pragma once

#include "terrain/cell_mask.h"
#include "terrain/pieces.h"

#include <cstddef>
#include <functional>
#include <vector>

// The cliff round a terrace: the cells outside the terrace's set with a cell
// of it among their eight neighbours, one cell deep, each a wall or a corner
// piece standing on the ground below.

// What the piece on a band cell is, by which of its eight neighbours lie in
// the terrace:
// - a wall, its top towards the one side whose edge neighbour is in the
//   terrace (of that side's three cells any may be);
// - an inner corner, its two tops towards two neighbouring sides whose edge
//   neighbours and the corner cell between them are in the terrace;
// - an outer corner, when only one diagonal neighbour is in the terrace.
// Anything else (the terrace on two opposite sides, round three sides,
// touching the cell at two corners...) fits no piece: Fits is false.
struct BandPiece {
    PieceKind Kind = PieceKind::Wall;
    std::uint8_t Turn = 0;
    bool Fits = false;
};
BandPiece ClassifyBand(const CellMask& terrace, Cell cell);

// The terrace's band: cells outside it within one step of it, both ways.
CellMask BandOf(const CellMask& terrace);

// The band cells the kit cannot build: those that fit no piece, and walls and
// outer corners whose bottom faces another band cell rather than the ground
// below. Indexes in cell order.
std::vector<std::size_t> Misfits(const CellMask& terrace, const CellMask& band);

// Cleans one terrace's set so the kit can close every outline round it and
// every plateau has room for its band: only cells of `room` (the cells far
// enough inside the terrace below, or inside the world's margin) stay;
// features narrower than three cells go; notches and gaps of one or two cells
// are filled; holes and pockets of ground are filled, or opened where the
// terrace may not grow (FillPockets), until none is left; whatever still fits
// no piece is lowered, the plateau beside it whole as a last resort. Returns
// how many plateaus were taken away whole. Asks `stop` between its steps and
// fails as ThrowIfStopped does (map/stop_request.h).
std::int32_t CleanTerrace(CellMask& terrace, const CellMask& room,
                          const std::function<bool()>& stop = {});
