/*
 * Buckets placed points into square cells, so that Crowds reads only the cells a reach can touch.
 * Each cell's entries form a linked list through Entries: First holds its head index, and -1 ends
 * it. The constructor starts the cell size at the largest reach, so a search spans at most three
 * cells per axis. It then doubles the cells until their number fits a cap.
 */
#include "map/spacing_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives at least one cell per axis, so a region of zero size still gets a cell.
double CellsOver(double metres, double cellSize) {
    return std::max(1.0, std::ceil(metres / cellSize));
}

// Cells narrower than this would only cost memory.
constexpr double SmallestCell = 1.0 / 16;

} // namespace

SpacingGrid::SpacingGrid(std::int32_t width, std::int32_t height, double maxReach,
                         std::size_t expected)
    : CellSize(std::max(maxReach, SmallestCell)) {
    const double along = width * NodeSize;
    const double across = height * NodeSize;
    // The cells' size changes only how fast a spot is checked, never the
    // answer, so a few cells per object is all the memory they get.
    const auto most = static_cast<double>(std::max<std::size_t>(expected * 4, 1u << 16));
    // Each doubling quarters the cell count. The cap is four cells per expected object, and never
    // less than 65536.
    while (CellsOver(along, CellSize) * CellsOver(across, CellSize) > most)
        CellSize *= 2;
    Columns = static_cast<std::int64_t>(CellsOver(along, CellSize));
    Rows = static_cast<std::int64_t>(CellsOver(across, CellSize));
    First.assign(static_cast<std::size_t>(Columns * Rows), -1);
    Entries.reserve(expected);
}

// Clamping sends points beyond the region, such as a point minus its reach near an edge, to the
// outer cells instead of outside First.
std::int64_t SpacingGrid::CellIndex(double metres, std::int64_t cells) const {
    const double cell = std::floor(metres / CellSize);
    return cell < 0                             ? 0
           : cell >= static_cast<double>(cells) ? cells - 1
                                                : static_cast<std::int64_t>(cell);
}

bool SpacingGrid::Crowds(GridPoint point, double reach) const {
    const std::int64_t c0 = CellIndex(point.Along - reach, Columns);
    const std::int64_t c1 = CellIndex(point.Along + reach, Columns);
    const std::int64_t r0 = CellIndex(point.Across - reach, Rows);
    const std::int64_t r1 = CellIndex(point.Across + reach, Rows);
    for (std::int64_t c = c0; c <= c1; ++c) {
        for (std::int64_t r = r0; r <= r1; ++r) {
            for (std::int32_t k = First[static_cast<std::size_t>(c * Rows + r)]; k >= 0;
                 k = Entries[static_cast<std::size_t>(k)].Next) {
                const Entry& e = Entries[static_cast<std::size_t>(k)];
                // Two objects need only the smaller of their reaches between them: a reach of 0.25
                // beside 1 needs 0.25.
                const double need = std::min(reach, e.Reach);
                const double da = e.Point.Along - point.Along;
                const double dc = e.Point.Across - point.Across;
                if (da * da + dc * dc < need * need)
                    return true;
            }
        }
    }
    return false;
}

void SpacingGrid::Add(GridPoint point, double reach) {
    const std::int64_t c = CellIndex(point.Along, Columns);
    const std::int64_t r = CellIndex(point.Across, Rows);
    std::int32_t& first = First[static_cast<std::size_t>(c * Rows + r)];
    // The new entry links to the old head and becomes the new head, so each cell lists its newest
    // entry first.
    Entries.push_back({point, reach, first});
    first = static_cast<std::int32_t>(Entries.size() - 1);
}
