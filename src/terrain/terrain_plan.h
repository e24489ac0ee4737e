#pragma once

#include "map/layout.h"
#include "map/random_source.h"
#include "map/region_list.h"
#include "terrain/cell_map.h"
#include "terrain/geometry.h"
#include "terrain/pieces.h"
#include "terrain/relief_settings.h"
#include "terrain/stage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The relief of a whole world, planned in 4 m cells (geometry.h) before any
// file is written: the game's terrain kit's pieces on the cells (pieces.h),
// assembled from one cell map that the planner's stages refine in turn
// (stage.h).

// Whether some region's theme builds on the generic kit (map/theme.h).
bool WorldUsesKit(const TRegionList& regions);

// A planned world, with the figures for the summary (PlanFigures).
struct TerrainPlan : PlanFigures {
    WorldShape Shape;
    std::int32_t Width = 0;  // world cells: Shape.Width()
    std::int32_t Height = 0; // Shape.Height()
    ReliefSettings Settings;
    // Per cell (none without pieces), index i * Height + j: the index of the
    // piece that covers it (-1 for a cell of no region, in a short last row).
    // Its level is the cell map's (Map).
    std::vector<std::int32_t> PieceAt;
    // Every piece, ordered by region and, within one, by first cell in file
    // order (i outermost).
    std::vector<TerrainPiece> Pieces;
    // The start position's cell: a floor of the first region, its centre
    // node's cell when that is a floor a walk reaches, else the nearest one.
    Cell Start;
    // Each region's start cell, found alike (the first is the start's): the
    // centre of its clearing and its node list's target node.
    std::vector<Cell> RegionStarts;
    // The finished cell map the pieces were assembled from, each cell's
    // level included (none without pieces).
    CellMap Map;

    // What the summary tells of the plan.
    const PlanFigures& Figures() const { return *this; }
    // Whether the plan is flat: no relief asked for, every cell on the lowest
    // ground, and no figures to tell.
    bool Flat() const { return !HasRelief(Settings); }
    // Whether its cells are the kit's pieces: with relief, or in a world on
    // the kit. A flat Classic world holds no cells and no pieces: every node
    // is a grid node, as maps have always been.
    bool HasPieces() const { return !Pieces.empty(); }
    // A cell's index in PieceAt and Map, and whether it is a cell of some
    // region.
    std::size_t Index(Cell c) const { return GridIndex(Height, c); }
    bool Inside(Cell c) const {
        return c.I >= 0 && c.J >= 0 && c.I < Width && c.J < Height && PieceAt[Index(c)] >= 0;
    }
};

// The metres above the lowest ground of a level's floors.
std::int32_t LevelMetres(const ReliefSettings& settings, int level);

// Plans the world's relief, the planner running its stages in turn
// (planner.cpp). Draws from the random source only when the settings ask for
// relief or the shape is on the kit, before any region is laid out; a flat
// plan off the kit has no pieces and draws nothing. A flat plan on the kit
// is all floors, their variants drawn as relief floors' are. The same state,
// shape and settings give the same plan on every system. Expects settings
// that pass CheckReliefSettings and a shape of at least one cell. Its time
// grows with the world's cells, times the levels at most.
//
// Ground a walk misses is joined to the rest where it lies, by a ramp, or by
// lowering the plateaus that cut it off, each alone (Joined); only a plan
// that would still break the kit's rules is written flat, as a last resort,
// with FellBackFlat set, which the summary tells apart.
//
// Asks `stop` now and then, every column of cells or so in each step, and
// fails with "Stopped by the user" once it says so (map/stop_request.h); an
// empty test never stops it. Fails, with relief asked for, before drawing
// anything with "A world of <n> nodes is too large for relief: it may have
// at most 16777216 nodes" (on the kit without relief: "too large for themes
// other than Classic"), and with "Not enough memory for the relief of a
// world of <n> nodes" ("for the terrain" without relief).
inline constexpr std::int64_t MaxReliefCells = std::int64_t{1} << 24;
TerrainPlan PlanTerrain(const WorldShape& shape, const ReliefSettings& settings,
                        RandomSource& random, const std::function<bool()>& stop = {});

// Where objects may stand in one region of a plan with relief: its floor
// cells, and its start cell: the first region's is the plan's start, every
// other's the floor a walk reaches nearest its centre node.
RegionGround GroundOf(const TerrainPlan& plan, int region);
