#pragma once

#include "map/region_list.h"
#include "map/world.h"
#include "terrain/terrain_plan.h"

#include <vector>

// The nodes a plan with pieces (relief, or a world on the kit) gives each
// region, and the stitches across the world's borders.

// Puts the plan's pieces in place of every region's grid of nodes: one node
// per piece of the plan in the region, in the plan's order, each with the
// GUID of its first cell's node in the region's generated grid (so objects on
// a floor stand on its node), its mesh (named through the region's mesh
// range), the region theme's texture set and every door linked inside the
// region; the list's target is the node of the region's start cell. The
// regions must be generated grids, of the plan's shape.
void BuildReliefNodes(const TerrainPlan& plan, TRegionList& regions);

// The world's borders as WorldBorders orders them, with a stitch for each
// pair of doors that face each other across a border, along it in grid
// order; stitch identifiers run from 1 across them all. The regions must hold
// their pieces (BuildReliefNodes).
std::vector<TBorder> ReliefBorders(const TerrainPlan& plan, const TRegionList& regions);
