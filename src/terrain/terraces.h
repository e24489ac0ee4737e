#pragma once

#include "terrain/cell_mask.h"
#include "terrain/relief_settings.h"
#include "terrain/terrain_plan.h"

#include <cstdint>
#include <functional>
#include <vector>

// The levels of a world's cells and what stands on each: the terraces drawn
// from a smooth random field, cleaned so the kit can build their cliffs.

// The cells that belong to a region: all but those of a short last row.
CellMask WorldCells(const WorldShape& shape);

// Levels 0 to settings.Levels per world cell from value noise (wavelengths
// of 128, 64 and 32 m) drawn from the seed: the highest Relief percent of the
// land reaches level 1, and each level above takes a share less, down to
// Relief / Levels percent for the top. Each terrace is cleaned (CleanTerrace)
// at least three cells inside the one below, and three inside the world's
// edge: its cliff stands one cell in, and the ground below the cliff is at
// least two cells wide, room for a ramp's foot and a way round it, so every
// outline closes within the world. Adds the plateaus cleaning took away to
// `flattened`. Asks `stop` now and then and fails as ThrowIfStopped does
// (map/stop_request.h), as CliffPieces does.
std::vector<std::uint8_t> TerraceLevels(const CellMask& world, const ReliefSettings& settings,
                                        std::uint32_t seed, std::int32_t& flattened,
                                        const std::function<bool()>& stop = {});

// The cells at or above a level.
CellMask AtOrAbove(const std::vector<std::uint8_t>& levels, std::int32_t width, std::int32_t height,
                   int level);

// What stands on a cell: a floor, a cliff piece of terrace Band's band, or a
// part of a ramp.
struct CellPiece {
    PieceKind Kind = PieceKind::Floor;
    std::uint8_t Turn = 0;
    std::uint8_t Band = 0; // the terrace whose cliff or ramp it belongs to; 0 for a floor
    bool Upper = false;    // a ramp piece's cell in the band, not its first cell
    bool Fits = true;      // false for a band cell no piece fits (never in a cleaned plan)
};

// The cliff pieces of every terrace's band, floors elsewhere (and outside
// the world). levels must come from TerraceLevels or have been lowered whole
// plateau by whole plateau since.
std::vector<CellPiece> CliffPieces(const std::vector<std::uint8_t>& levels, const CellMask& world,
                                   int levelCount, const std::function<bool()>& stop = {});
