#pragma once

#include "terrain/stage.h"
#include "terrain/terrain_plan.h"

// The planner's last step, after the stages: the plan's pieces from what
// stands on each cell of the finished map, region by region in file order
// (TerrainPlan::Pieces), with each cell's level and piece; the floors'
// variants, drawn from the context's seed and the cell, so they cost the
// random source nothing; each cliff's rise, the cliff height round a top
// terrace without ramps and 4 m elsewhere; the figures' plateaus, mesas,
// cliff pieces and ramps; and each region's start cell, the floor of the
// map's Reached nearest its centre cell (NearestToCentre). Asks the
// context's stop as a stage does.
void AssemblePieces(const CellMap& map, const StageContext& context, TerrainPlan& plan);
