#pragma once

#include "terrain/stage.h"

// The first stage: raises the world's cells by up to settings.Levels levels,
// the terraces drawn from a smooth random field and cleaned so the kit can
// build their cliffs.
//
// The field is value noise (wavelengths of 128, 64 and 32 m) drawn from the
// context's seed: the highest Relief percent of the land reaches level 1, and
// each level above takes a share less, down to Relief / Levels percent for
// the top. Each terrace is cleaned (CleanTerrace) at least TerraceInset cells
// inside the one below, and the map's TerraceMargin inside the open ground
// (world cells no stage has claimed). Adds the plateaus cleaning took away
// to the figures' Flattened. Leaves every cell's piece as it was: the bands
// stage puts the cliffs on the levels.
void RaiseTerraces(CellMap& map, const StageContext& context);
