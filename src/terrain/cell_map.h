#pragma once

#include "terrain/cell_mask.h"
#include "terrain/geometry.h"
#include "terrain/pieces.h"

#include <cstdint>
#include <vector>

// The terrain of a whole world, one entry a cell, which the planner's stages
// each read and refine in turn (terrain_plan.h's PlanTerrain): the levels,
// then the cliffs round them, the ramps up them, and what a walk reaches.

// What a cell's ground is.
enum class SurfaceKind : std::uint8_t {
    Floor, // level ground
    Cliff, // a cliff piece of a terrace's band
    Ramp,  // part of a ramp or of one of its transition pieces
};

// Which stage holds a cell as it is, so that a later one leaves it be.
enum class Claim : std::uint8_t {
    None,      // open ground
    Ramp,      // one of a ramp's own cells
    RampKeeps, // a cell a ramp needs as it is: a wall ending it, a floor at its foot or top
};

// No texture set chosen: no stage chooses one yet.
inline constexpr std::uint8_t NoTextureSet = 0;

// The part of a piece that stands on a cell.
struct PiecePart {
    PieceKind Kind = PieceKind::Floor;
    std::uint8_t Turn = 0;
    std::uint8_t Band = 0; // the terrace whose cliff or ramp it belongs to; 0 for a floor
    bool Upper = false;    // a ramp piece's cell in the band, not its first cell
};

struct MapCell {
    std::uint8_t Level = 0;
    SurfaceKind Surface = SurfaceKind::Floor;
    PiecePart Piece;
    std::uint8_t TextureSet = NoTextureSet;
    Claim ClaimedBy = Claim::None;
};

// A ramp up to a plateau: three walls of a straight run of at least five
// along the plateau's cliff, and the three ground cells below them, become
// the transition piece, the ramp and the other transition piece, each 1 x 2,
// their upper cells in the band and their first cells on the lower ground,
// with a wall left on either side to join. The ground round their feet, and
// the plateau's floor above them, stay floor.
struct RampPlace {
    std::int32_t I = 0; // the ramp's own band cell, the middle of the three
    std::int32_t J = 0;
    std::uint8_t Uphill = 0; // the side towards the plateau
    std::uint8_t Level = 0;  // the terrace it climbs to

    Cell At() const { return {I, J}; }
};

// How many cells inside the open ground (the world's cells no stage has
// claimed) terraces keep: a terrace's cliff stands one cell in, and the
// ground below it is at least two cells wide, room for a ramp's foot and a
// way round it, so every outline closes within the world.
inline constexpr std::int32_t TerraceInset = 3;

// The cells, in the grid the world lies in.
struct CellMap : Grid<MapCell> {
    WorldShape Shape;
    CellMask World; // the cells of some region (WorldCells)
    // The ramps whose pieces stand on the cells, in the order they were placed.
    std::vector<RampPlace> Ramps;
    // The floors a walk from the start reaches (the reach stage's walk).
    CellMask Reached;
    // The terraces stage keeps its terraces this many cells inside the open
    // ground; a stage that claims the world's edge before it may change it.
    std::int32_t TerraceMargin = TerraceInset;

    CellMap() = default;
    // A flat map of the shape: every cell a floor on the lowest ground,
    // reached, and unclaimed.
    explicit CellMap(const WorldShape& shape);

    // Whether the cell is a floor of the world.
    bool IsFloor(Cell c) const { return World.Has(c) && (*this)[c].Surface == SurfaceKind::Floor; }
};

// The world's cells at or above a level.
CellMask AtOrAbove(const CellMap& map, int level);
