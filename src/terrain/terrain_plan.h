#pragma once

#include "map/layout.h"
#include "map/random_source.h"
#include "map/region_list.h"
#include "terrain/relief_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The relief of a whole world, planned in 4 m cells before any file is
// written: each node of every region is one cell, and the cells of region k
// (counted from 0) are world cells (column * RegionWidth + i, row *
// RegionHeight + j), column = k mod Columns, row = k div Columns. The first
// index i runs along a region's Width, the second j along its Height, as in
// the node grid.
//
// A cell is a floor, or part of a cliff or ramp piece of the game's terrain
// kit. Every piece stands on whole cells, turned in quarter turns; its doors
// lie on its cells' edges, the sides taken in one rotational sense:
// side 0 faces -j, side 1 +i, side 2 +j, side 3 -i. An unturned floor's door
// k is on side k - 1, and a piece turned r quarter turns has its unturned
// side s on side (s + r) mod 4. Floors are never turned.

// The level of a cell is its terrace: 0 for the lowest ground, up to Levels.
// A cliff or ramp cell stands on its lower ground and has that ground's
// level. A terrace is 4 m above the one below, but for the top terrace when
// the cliff height is 8 or 12 m: it stands that high above the one below.

enum class PieceKind : std::uint8_t {
    Floor,       // flr_04x04-v0 .. v3
    Wall,        // wal_NN-thin: 1 bottom, 2 left, 3 top, 4 right
    OuterCorner, // cnr_NN-cnvx: 1 bottom, 2 left, 3 right, 4 bottom
    InnerCorner, // cnr_NN-ccav: 1 left, 2 top, 3 top, 4 right
    Ramp,        // rmp_thin, 1 x 2: 1 bottom, 2 side, 3 top, 4 side
    RampLeft,    // rmp_tx-wal-04-thin-l, 1 x 2
    RampRight,   // rmp_tx-wal-04-thin-r, 1 x 2
};

// One piece of the kit. A 1 x 2 piece (ramps) covers its first cell and the
// cell beyond its unturned side 2 (+j): the first cell lies on the lower
// ground, the second in the cliff's band.
struct TerrainPiece {
    std::int32_t I = 0; // its first cell, in world cells
    std::int32_t J = 0;
    PieceKind Kind = PieceKind::Floor;
    std::uint8_t Turn = 0;    // quarter turns, 0 to 3
    std::uint8_t Rise = 0;    // metres its top rises above its bottom: 4, 8 or 12; 0 for floors
    std::uint8_t Variant = 0; // a floor's v0 to v3
    std::uint8_t Level = 0;   // the level it stands on (its lower ground)
};

// The cells a piece covers: one, or two for a 1 x 2 piece.
struct PieceCells {
    std::array<std::array<std::int32_t, 2>, 2> Cells{}; // {i, j}
    std::size_t Count = 1;
};
PieceCells CellsOf(const TerrainPiece& piece);

// The side a piece's unturned side faces once turned: (side + Turn) mod 4.
// For a ramp, Turned(piece, 2) is the way uphill.
int Turned(const TerrainPiece& piece, int side);
// One step from cell (i, j) through side: {i, j - 1}, {i + 1, j}, {i, j + 1}, {i - 1, j}.
std::array<std::int32_t, 2> Step(std::int32_t i, std::int32_t j, int side);

// The world a plan covers.
struct WorldShape {
    std::int32_t Columns = 1;
    std::int32_t Regions = 1;
    std::int32_t RegionWidth = 0; // cells (nodes) of one region
    std::int32_t RegionHeight = 0;
    // Whether every node is a piece of the generic kit even without relief:
    // a world with a themed region (WorldUsesKit).
    bool Kit = false;
};

// Whether some region's theme builds on the generic kit (map/theme.h).
bool WorldUsesKit(const TRegionList& regions);

struct TerrainPlan {
    WorldShape Shape;
    std::int32_t Width = 0;  // world cells: Columns * RegionWidth
    std::int32_t Height = 0; // rows * RegionHeight
    ReliefSettings Settings;
    // Per cell (none without pieces), index i * Height + j: its level, and the index of the piece
    // that covers it (-1 for a cell of no region, in a short last row).
    std::vector<std::uint8_t> Levels;
    std::vector<std::int32_t> PieceAt;
    // Every piece, ordered by region and, within one, by first cell in file
    // order (i outermost).
    std::vector<TerrainPiece> Pieces;
    // The start position's cell: a floor of the first region, its centre
    // node's cell when that is a floor a walk reaches, else the nearest one.
    std::int32_t StartI = 0;
    std::int32_t StartJ = 0;
    // Each region's start cell, found alike (the first is the start's): the
    // centre of its clearing and its node list's target node.
    std::vector<std::array<std::int32_t, 2>> RegionStarts;

    // Figures for the summary.
    std::int32_t Plateaus = 0;    // plateaus of 4 m steps, every one reachable on foot
    std::int32_t Mesas = 0;       // top terraces behind 8 or 12 m cliffs, with no ramp
    std::int32_t CliffPieces = 0; // walls and corners
    std::int32_t Ramps = 0;       // ramps, each with its two transition pieces
    // Plateaus left out for lack of room, for their band or a ramp (and all of
    // them when the plan is written flat as a last resort); plateaus lowered
    // to join ground they cut off, where no ramp could reach it.
    std::int32_t Flattened = 0;
    std::int32_t Joined = 0;

    // Whether the plan is flat: no relief asked for, every cell on the lowest
    // ground, and no figures to tell.
    bool Flat() const { return !HasRelief(Settings); }
    // Whether its cells are the kit's pieces: with relief, or in a world on
    // the kit. A flat Classic world holds no cells and no pieces: every node
    // is a grid node, as maps have always been.
    bool HasPieces() const { return !Pieces.empty(); }
    std::size_t Cell(std::int32_t i, std::int32_t j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(Height) +
               static_cast<std::size_t>(j);
    }
    bool Inside(std::int32_t i, std::int32_t j) const {
        return i >= 0 && j >= 0 && i < Width && j < Height && PieceAt[Cell(i, j)] >= 0;
    }
};

// The metres above the lowest ground of a level's floors.
std::int32_t LevelMetres(const ReliefSettings& settings, int level);

// Plans the world's relief. Draws from the random source only when the
// settings ask for relief or the shape is on the kit, before any region is
// laid out; a flat plan off the kit has no pieces and draws nothing. A flat
// plan on the kit is all floors, their variants drawn as relief floors' are.
// The same state, shape and settings give the same plan on every system.
// Expects settings that pass CheckReliefSettings and a shape of at least one
// cell. Its time grows with the world's cells, times the levels at most.
//
// Ground a walk misses is joined to the rest where it lies, by a ramp, or by
// lowering the plateaus that cut it off, each alone (Joined); only a plan
// that would still break the kit's rules is written flat, as a last resort,
// its plateaus counted in Flattened.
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
