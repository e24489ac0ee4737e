/*
 * Lays the cliff bands on the map in one pass over its columns. It first builds one terrace mask
 * per level. For each world cell it then takes the highest level among the cell and its eight
 * neighbours, capped at the settings' level count. Where that level is above the cell's own, the
 * cell becomes a cliff piece classified against that terrace; otherwise it is a floor.
 */
#include "terrain/bands.h"

#include "map/stop_request.h"
#include "terrain/cliff_band.h"

#include <algorithm>

void PutBands(CellMap& map, const StageContext& context) {
    const int levelCount = context.Settings.Levels;
    std::vector<CellMask> terraces;
    for (int level = 1; level <= levelCount; ++level) {
        ThrowIfStopped(context.Stop);
        // terraces[k] holds level k + 1, so the mask for level `top` is terraces[top - 1].
        terraces.push_back(AtOrAbove(map, level));
    }
    // The highest level of the three columns round each one, row by row;
    // the highest of its three rows is the highest of a cell's eight
    // neighbours and its own.
    std::vector<std::uint8_t> across(static_cast<std::size_t>(map.Height));
    // `across` is rebuilt for each column. For every row it holds the highest level among columns
    // i - 1, i and i + 1. Writing surfaces and pieces leaves levels untouched, so the next column
    // still reads the original levels.
    for (std::int32_t i = 0; i < map.Width; ++i) {
        ThrowIfStopped(context.Stop);
        for (std::int32_t j = 0; j < map.Height; ++j) {
            std::uint8_t top = map[{i, j}].Level;
            for (const std::int32_t beside : {i - 1, i + 1})
                if (beside >= 0 && beside < map.Width)
                    top = std::max(top, map[{beside, j}].Level);
            across[static_cast<std::size_t>(j)] = top;
        }
        for (std::int32_t j = 0; j < map.Height; ++j) {
            MapCell& cell = map[{i, j}];
            // Every cell is reset, those outside the world too, which leaves them floors with no
            // piece and wipes any ramps laid earlier.
            cell.Surface = SurfaceKind::Floor;
            cell.Piece = {};
            if (!map.World.Has(i, j))
                continue;
            int top = across[static_cast<std::size_t>(j)];
            if (j > 0)
                top = std::max<int>(top, across[static_cast<std::size_t>(j - 1)]);
            if (j + 1 < map.Height)
                top = std::max<int>(top, across[static_cast<std::size_t>(j + 1)]);
            // No mask exists above Settings.Levels. With 3 levels, a neighbour at level 4 gives
            // top 3, which keeps the index in range.
            top = std::min(top, levelCount);
            // When no neighbour stands higher than the cell, it stays a floor.
            if (top <= cell.Level)
                continue;
            const BandPiece piece =
                ClassifyBand(terraces[static_cast<std::size_t>(top - 1)], {i, j});
            cell.Surface = SurfaceKind::Cliff;
            // The Band field records `top`, the terrace whose cliff this is; Upper is false
            // because only ramps set it.
            cell.Piece = {piece.Kind, piece.Turn, static_cast<std::uint8_t>(top), false};
        }
    }
}
