#pragma once

#include "map/layout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The objects placed so far in a region, filed by square cells of the ground
// so that those near a spot are found without looking at the rest. Each
// object keeps others at its own reach; two objects keep the smaller of
// their two reaches between them.
class SpacingGrid {
public:
    // A region of width x height nodes where no reach exceeds maxReach
    // metres (above zero), for about `expected` objects: the cells are at
    // least maxReach wide, and wider where there would be far more cells
    // than objects.
    SpacingGrid(std::int32_t width, std::int32_t height, double maxReach, std::size_t expected);

    // Whether an object with this reach at point would stand nearer to one
    // already placed than the two allow.
    bool Crowds(GridPoint point, double reach) const;

    void Add(GridPoint point, double reach);

private:
    struct Entry {
        GridPoint Point;
        double Reach;
        std::int32_t Next; // the cell's next entry, -1 at the end
    };

    std::int64_t CellIndex(double metres, std::int64_t cells) const;

    double CellSize;
    std::int64_t Columns; // cells along the first grid index
    std::int64_t Rows;
    std::vector<std::int32_t> First; // each cell's latest entry, -1 when empty
    std::vector<Entry> Entries;
};
