#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// The world's geometry, in 4 m cells: a cell, the four sides between cells,
// a grid of values, one a cell, and the world's shape in regions. Each node
// of every region is one cell; the first index i runs along a region's
// Width, the second j along its Height, as in the node grid.

struct Cell {
    std::int32_t I = 0;
    std::int32_t J = 0;

    bool operator==(const Cell&) const = default;
};

// A cell's sides, taken in one rotational sense: side 0 faces -j, 1 +i,
// 2 +j, 3 -i. A quarter turn takes each side to the next.
inline constexpr int SideCount = 4;

// The side `turns` quarter turns on from `side`; negative turns go back.
constexpr int Turn(int side, int turns) {
    return ((side + turns) % SideCount + SideCount) % SideCount;
}

// The side facing the other way.
constexpr int Opposite(int side) {
    return Turn(side, 2);
}

// The cell `steps` cells on through the side; negative steps go back.
constexpr Cell Step(Cell cell, int side, std::int32_t steps = 1) {
    switch (side) {
    case 0:
        return {cell.I, cell.J - steps};
    case 1:
        return {cell.I + steps, cell.J};
    case 2:
        return {cell.I, cell.J + steps};
    default:
        return {cell.I - steps, cell.J};
    }
}

// A cell's index in a grid `height` cells high: i * height + j, as in the
// node grid.
constexpr std::size_t GridIndex(std::int32_t height, Cell c) {
    return static_cast<std::size_t>(c.I) * static_cast<std::size_t>(height) +
           static_cast<std::size_t>(c.J);
}

// One value a cell of a Width x Height grid, in GridIndex order.
template <class T> struct Grid {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<T> Cells;

    Grid() = default;
    Grid(std::int32_t width, std::int32_t height, T value = T{})
        : Width(width), Height(height),
          Cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), value) {}

    bool Inside(Cell c) const { return c.I >= 0 && c.J >= 0 && c.I < Width && c.J < Height; }
    std::size_t Index(Cell c) const { return GridIndex(Height, c); }
    std::size_t Index(std::int32_t i, std::int32_t j) const { return GridIndex(Height, {i, j}); }
    Cell CellOf(std::size_t index) const {
        const auto height = static_cast<std::size_t>(Height);
        return {static_cast<std::int32_t>(index / height),
                static_cast<std::int32_t>(index % height)};
    }
    T& operator[](Cell c) { return Cells[Index(c)]; }
    const T& operator[](Cell c) const { return Cells[Index(c)]; }
};

// The world: Regions regions of RegionWidth x RegionHeight cells, Columns of
// them a row, counted from 0 row by row. Every row of regions is whole but
// the last, which may be short: its missing regions' cells belong to no
// region, and are no cells of the world.
struct WorldShape {
    std::int32_t Columns = 1;
    std::int32_t Regions = 1;
    std::int32_t RegionWidth = 0; // cells (nodes) of one region
    std::int32_t RegionHeight = 0;
    // Whether every node is a piece of the generic kit even without relief:
    // a world with a themed region (WorldUsesKit).
    bool Kit = false;

    std::int32_t Rows() const { return (Regions + Columns - 1) / Columns; }
    // The grid of cells the world lies in, the short last row's gap included.
    std::int32_t Width() const { return Columns * RegionWidth; }
    std::int32_t Height() const { return Rows() * RegionHeight; }
    std::int64_t GridCells() const {
        return std::int64_t{Columns} * RegionWidth * Rows() * RegionHeight;
    }
    // The region a cell of the grid lies in, Regions or more for one of no region.
    int RegionOf(Cell c) const { return (c.J / RegionHeight) * Columns + c.I / RegionWidth; }
    // A region's first cell, and its centre node's cell.
    Cell Corner(int region) const {
        return {(region % Columns) * RegionWidth, (region / Columns) * RegionHeight};
    }
    Cell Centre(int region) const {
        const Cell corner = Corner(region);
        return {corner.I + RegionWidth / 2, corner.J + RegionHeight / 2};
    }
    bool InWorld(Cell c) const {
        return c.I >= 0 && c.J >= 0 && c.I < Width() && c.J < Height() && RegionOf(c) < Regions;
    }
};

// The cell of a region that `wanted` takes nearest the region's centre cell
// (the centre itself when it is taken; of cells as near, the first in cell
// order), or the centre when it takes none.
template <class Wanted> Cell NearestToCentre(const WorldShape& shape, int region, Wanted wanted) {
    const Cell corner = shape.Corner(region);
    const Cell centre = shape.Centre(region);
    Cell best = centre;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t i = corner.I; i < corner.I + shape.RegionWidth; ++i)
        for (std::int32_t j = corner.J; j < corner.J + shape.RegionHeight; ++j) {
            if (!wanted(Cell{i, j}))
                continue;
            const std::int64_t di = i - centre.I;
            const std::int64_t dj = j - centre.J;
            if (di * di + dj * dj < bestDistance) {
                bestDistance = di * di + dj * dj;
                best = {i, j};
            }
        }
    return best;
}
