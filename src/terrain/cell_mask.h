#pragma once

#include "terrain/geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

// A set of cells of a Width x Height grid, one byte a cell (Grid). Cells
// beyond the grid count as outside the set.
struct CellMask : Grid<std::uint8_t> {
    using Grid::Grid;

    bool Has(Cell c) const { return Inside(c) && (*this)[c] != 0; }
    bool Has(std::int32_t i, std::int32_t j) const { return Has(Cell{i, j}); }
    void Set(Cell c, bool value) { (*this)[c] = value ? 1 : 0; }
    void Set(std::int32_t i, std::int32_t j, bool value) { Set(Cell{i, j}, value); }
    bool Empty() const;
};

// The cells of the world, those of some region (WorldShape::InWorld), in
// the grid the world lies in.
CellMask WorldCells(const WorldShape& shape);

// The cells whose every cell within r steps both ways (a square of 2r + 1)
// is in the set, and the cells within r steps of one in the set.
CellMask Erode(const CellMask& mask, int r);
CellMask Dilate(const CellMask& mask, int r);
// Both at once: what survives in the set a square of 3 cells fits in.
CellMask Open(const CellMask& mask);
// a and b, a and not b.
CellMask Both(const CellMask& a, const CellMask& b);
CellMask Without(const CellMask& a, const CellMask& b);

// The set's pieces, joined edge to edge: per cell the number of its piece
// from 0 (-1 outside the set), numbered in cell order; returns the count.
// Asks `stop` once a column and fails as ThrowIfStopped does
// (map/stop_request.h).
std::int32_t Label(const CellMask& mask, std::vector<std::int32_t>& labels,
                   const std::function<bool()>& stop = {});
// Label's count alone, which needs a byte a cell rather than four.
std::int32_t CountPieces(const CellMask& mask, const std::function<bool()>& stop = {});

// Mends the pockets of ground the set's one-step surround closes in: cells
// beyond that surround that no path edge to edge beyond it joins to the
// grid's edge. A pocket within `open` is filled, with its surround (within
// `open`): so the set's holes are filled, and so is ground that touches the
// rest only at a corner, where no floor joins it. A pocket reaching beyond
// `open`, where the set may not grow, is left, or with Beyond::Open opened:
// the set's cells within two steps of it are taken away. Returns whether it
// changed the set: mending one pocket may close in another.
enum class Beyond { Leave, Open };
bool FillPockets(CellMask& mask, const CellMask& open, Beyond beyond = Beyond::Leave);
