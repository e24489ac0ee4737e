/*
 * Builds a flat map over the shape's grid and derives per-level masks from it.
 */
#include "terrain/cell_map.h"

CellMap::CellMap(const WorldShape& shape)
    : Grid(shape.Width(), shape.Height()), Shape(shape), World(WorldCells(shape)), Reached(World) {}

CellMask AtOrAbove(const CellMap& map, int level) {
    CellMask mask(map.Width, map.Height);
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        mask.Cells[k] = map.Cells[k].Level >= level ? 1 : 0;
    return mask;
}
