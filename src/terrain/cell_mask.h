#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A set of cells of a Width x Height grid, one byte a cell, index
// i * Height + j as in the node grid. Cells beyond the grid count as outside
// the set.
struct CellMask {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint8_t> Cells;

    CellMask() = default;
    CellMask(std::int32_t width, std::int32_t height, std::uint8_t value = 0)
        : Width(width), Height(height),
          Cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), value) {}

    std::size_t Index(std::int32_t i, std::int32_t j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(Height) +
               static_cast<std::size_t>(j);
    }
    bool Has(std::int32_t i, std::int32_t j) const {
        return i >= 0 && j >= 0 && i < Width && j < Height && Cells[Index(i, j)] != 0;
    }
    void Set(std::int32_t i, std::int32_t j, bool value) { Cells[Index(i, j)] = value ? 1 : 0; }
    bool Empty() const;
};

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
