/*
 * Builds the stitches that join a world's neighbouring regions. WorldBorders walks the regions by
 * number and joins each to its right neighbour and then to the one below. Join lays one stitch per
 * edge node and takes each identifier from a counter shared by all borders, so the identifiers run
 * on without gaps.
 */
#include "map/world.h"

#include <stdexcept>
#include <string>

namespace {

// The edge length comes from the first region alone, which relies on all regions being one size:
// side by side it is Height, otherwise Width.
TBorder Join(const TRegionList& regions, int first, int second, bool sideBySide,
             std::uint32_t& nextId) {
    const TRegion& a = regions.GetRegion(first);
    const TRegion& b = regions.GetRegion(second);
    TBorder border{{&a, &b}, {first + 1, second + 1}, {}};
    const int length = sideBySide ? a.Height : a.Width;
    border.Stitches.reserve(static_cast<std::size_t>(length));
    for (int along = 0; along < length; ++along) {
        TStitch stitch;
        stitch.Id = nextId++;
        // Side by side, a's last column (door 2) meets b's first column (door 4). Otherwise a's
        // last row (door 3) meets b's first row (door 1).
        if (sideBySide)
            stitch.Ends = {
                {{a.Nodes(a.Width - 1, along).Guid.Data1, 2}, {b.Nodes(0, along).Guid.Data1, 4}}};
        else
            stitch.Ends = {
                {{a.Nodes(along, a.Height - 1).Guid.Data1, 3}, {b.Nodes(along, 0).Guid.Data1, 1}}};
        border.Stitches.push_back(stitch);
    }
    return border;
}

} // namespace

std::vector<TBorder> WorldBorders(const TRegionList& regions, int columns) {
    std::vector<TBorder> borders;
    std::uint32_t nextId = 1;
    const int count = regions.Count();
    for (int k = 0; k < count; ++k) {
        // With 3 columns and 7 regions, index 2 has no right neighbour, index 6 has nobody to its
        // right, and index 4 has nobody below, since 4 + 3 is not below 7.
        const bool lastColumn = k % columns == columns - 1;
        if (!lastColumn && k + 1 < count)
            borders.push_back(Join(regions, k, k + 1, true, nextId));
        if (k + columns < count)
            borders.push_back(Join(regions, k, k + columns, false, nextId));
    }
    return borders;
}

void CheckWorldSize(int columns, int rows) {
    if (columns < 1 || rows < 1)
        throw std::invalid_argument("A world has at least one column and one row of regions; " +
                                    std::to_string(columns) + " x " + std::to_string(rows) +
                                    " has none.");
    // The product is taken in 64 bits so that two large counts cannot overflow before the
    // comparison.
    const std::int64_t count = std::int64_t{columns} * rows;
    if (count > MaxWorldRegions)
        throw std::invalid_argument("A world may hold at most " + std::to_string(MaxWorldRegions) +
                                    " regions; " + std::to_string(columns) + " x " +
                                    std::to_string(rows) + " regions make " +
                                    std::to_string(count) + ".");
}
