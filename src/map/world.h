#pragma once

#include "map/region_list.h"

#include <array>
#include <cstdint>
#include <vector>

// A map's regions laid out as a world: a grid of regions, each of the same
// Width x Height nodes, joined edge to edge. Region k (counted from 1) sits
// at column (k - 1) mod columns, row (k - 1) div columns; the last row may be
// short. The game walks from one region into the next through stitched
// doors: the facing edge nodes of two neighbouring regions, joined through
// the doors that face each other, as inside a region (door 2 faces the next
// column, door 4 leads back; door 3 the next row, door 1 leads back).

// The most regions a world can hold: a region's number is the first three
// hexadecimal digits of its objects' identifiers.
inline constexpr int MaxWorldRegions = 4095;

// One door of a stitch: a node on a region's edge, by its identifier (its
// GUID's Data1), and its door.
struct TStitchEnd {
    std::uint32_t Node = 0;
    int Door = 0;
};

// One pair of facing doors across a border, with the identifier both
// regions' stitch helpers give it.
struct TStitch {
    std::uint32_t Id = 0;
    std::array<TStitchEnd, 2> Ends; // Ends[s] lies in the border's Regions[s]
};

// Every stitch between two neighbouring regions, along the border in grid
// order; the left or upper region first.
struct TBorder {
    std::array<const TRegion*, 2> Regions{};
    std::array<int, 2> Numbers{}; // the regions' numbers, counted from 1
    std::vector<TStitch> Stitches;
};

// The borders of the world, ordered by their regions; stitch identifiers run
// from 1 across them all. The regions must be generated, all of one size.
// One region, or one column of one region, has none.
std::vector<TBorder> WorldBorders(const TRegionList& regions, int columns);

// Refuses a world the files cannot number: fails with "A world may hold at
// most 4095 regions; <columns> x <rows> regions make <n>." Also fails for
// fewer than one column or row.
void CheckWorldSize(int columns, int rows);
