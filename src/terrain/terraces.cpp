#include "terrain/terraces.h"

#include "map/stop_request.h"
#include "map/value_noise.h"
#include "terrain/cliff_band.h"

#include <algorithm>

CellMask WorldCells(const WorldShape& shape) {
    const std::int32_t rows = (shape.Regions + shape.Columns - 1) / shape.Columns;
    CellMask world(shape.Columns * shape.RegionWidth, rows * shape.RegionHeight);
    // Every row of regions is whole but the last, which may be short: a
    // column's cells are in the world as far down as its last region.
    for (std::int32_t i = 0; i < world.Width; ++i) {
        const std::int32_t column = i / shape.RegionWidth;
        const std::int32_t down = (shape.Regions - column + shape.Columns - 1) / shape.Columns;
        const auto start = world.Cells.begin() + static_cast<std::ptrdiff_t>(world.Index(i, 0));
        std::fill(start, start + std::int64_t{down} * shape.RegionHeight, std::uint8_t{1});
    }
    return world;
}

CellMask AtOrAbove(const std::vector<std::uint8_t>& levels, std::int32_t width, std::int32_t height,
                   int level) {
    CellMask mask(width, height);
    for (std::size_t k = 0; k < levels.size(); ++k)
        mask.Cells[k] = levels[k] >= level ? 1 : 0;
    return mask;
}

std::vector<std::uint8_t> TerraceLevels(const CellMask& world, const ReliefSettings& settings,
                                        std::uint32_t seed, std::int32_t& flattened,
                                        const std::function<bool()>& stop) {
    const ValueNoise field(seed, {{128, 1}, {64, 0.5}, {32, 0.25}});
    // In cell order, each value written once: a large world's values are
    // not first cleared, which a stop would wait for.
    std::vector<double> values;
    std::vector<double> ranked;
    values.reserve(world.Cells.size());
    ranked.reserve(world.Cells.size());
    for (std::int32_t i = 0; i < world.Width; ++i) {
        ThrowIfStopped(stop);
        for (std::int32_t j = 0; j < world.Height; ++j) {
            const double v = field.At({(i + 0.5) * 4, (j + 0.5) * 4});
            values.push_back(v);
            if (world.Has(i, j))
                ranked.push_back(v);
        }
    }

    std::vector<std::uint8_t> levels(world.Cells.size(), 0);
    CellMask room = Erode(world, 3);
    for (int level = 1; level <= settings.Levels; ++level) {
        // The share of the land at or above this level, in parts of 100 * Levels.
        const std::int64_t parts = std::int64_t{settings.Relief} * (settings.Levels - level + 1);
        const auto n = static_cast<std::int64_t>(ranked.size());
        const std::int64_t below = n - n * parts / (100 * std::int64_t{settings.Levels});
        CellMask terrace(world.Width, world.Height);
        if (below < n) {
            const auto rank = ranked.begin() + static_cast<std::ptrdiff_t>(below);
            std::nth_element(ranked.begin(), rank, ranked.end());
            ThrowIfStopped(stop);
            const double threshold = *rank;
            for (std::size_t k = 0; k < values.size(); ++k)
                terrace.Cells[k] = world.Cells[k] && values[k] >= threshold ? 1 : 0;
        }
        flattened += CleanTerrace(terrace, room, stop);
        for (std::size_t k = 0; k < levels.size(); ++k)
            levels[k] = static_cast<std::uint8_t>(levels[k] + terrace.Cells[k]);
        ThrowIfStopped(stop);
        room = Erode(terrace, 3);
    }
    return levels;
}

std::vector<CellPiece> CliffPieces(const std::vector<std::uint8_t>& levels, const CellMask& world,
                                   int levelCount, const std::function<bool()>& stop) {
    std::vector<CellPiece> pieces(levels.size());
    std::vector<CellMask> terraces;
    for (int level = 1; level <= levelCount; ++level) {
        ThrowIfStopped(stop);
        terraces.push_back(AtOrAbove(levels, world.Width, world.Height, level));
    }
    // A world cell lies in the band of each terrace above its own level with
    // a cell among its eight neighbours; the highest one's cliff stands on it.
    const auto h = static_cast<std::size_t>(world.Height);
    std::vector<std::uint8_t> across(h);
    for (std::int32_t i = 0; i < world.Width; ++i) {
        ThrowIfStopped(stop);
        // The highest level of the three columns round this one, row by row.
        const std::uint8_t* here = &levels[world.Index(i, 0)];
        std::copy(here, here + h, across.begin());
        for (const std::int32_t beside : {i - 1, i + 1}) {
            if (beside < 0 || beside >= world.Width)
                continue;
            const std::uint8_t* column = &levels[world.Index(beside, 0)];
            for (std::size_t j = 0; j < h; ++j)
                across[j] = std::max(across[j], column[j]);
        }
        for (std::size_t j = 0; j < h; ++j) {
            const std::size_t k = world.Index(i, static_cast<std::int32_t>(j));
            if (!world.Cells[k])
                continue;
            int top = across[j];
            if (j > 0)
                top = std::max<int>(top, across[j - 1]);
            if (j + 1 < h)
                top = std::max<int>(top, across[j + 1]);
            top = std::min(top, levelCount);
            if (top <= levels[k])
                continue;
            const BandPiece piece = ClassifyBand(terraces[static_cast<std::size_t>(top - 1)], i,
                                                 static_cast<std::int32_t>(j));
            CellPiece& cell = pieces[k];
            cell.Kind = piece.Kind;
            cell.Turn = piece.Turn;
            cell.Band = static_cast<std::uint8_t>(top);
            cell.Fits = piece.Fits;
        }
    }
    return pieces;
}
