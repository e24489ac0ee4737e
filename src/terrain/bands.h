#pragma once

#include "terrain/stage.h"

// The cliffs: every world cell within one step (both ways) of a terrace
// above its own level lies in that terrace's band, and the highest such
// terrace's cliff piece stands on it (ClassifyBand); every other cell is a
// floor. Puts them on the cells afresh, over any ramps: a stage that changes
// the levels runs it again, and puts the map's ramps back (PutRamps). The
// levels must come from the terraces stage, or have been lowered whole
// plateau by whole plateau since.
void PutBands(CellMap& map, const StageContext& context);
