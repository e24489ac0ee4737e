#pragma once

#include "terrain/stage.h"

// The ramps stage: gives every plateau of 4 m steps (each terrace but a top
// one behind a taller cliff, HasRamps) settings.Ramps ramps (RampPlace)
// where there is room, at places drawn from the random source, plateau by
// plateau from the lowest terrace up, and puts them on the map (AddRamp). A
// plateau with room for none gets none, nor does any terrace on it: the reach
// stage lowers it with all on it. Runs on the bands stage's cliffs.
void PlaceRamps(CellMap& map, const StageContext& context);

// Adds a ramp to the map when its cells have room for it there (the walls
// and floors a ramp needs, each of its pieces' two cells in one region) and
// are clear of other ramps' claims: it takes no cell claimed at all and
// keeps none another ramp takes. Then claims its cells (Claim::Ramp for its
// own, Claim::RampKeeps for those it keeps as they are), puts its pieces on
// them and lists it in the map's ramps; returns whether it did.
bool AddRamp(CellMap& map, const RampPlace& place);

// Puts the map's ramps' pieces on the cells, over the walls they replace.
void PutRamps(CellMap& map);

// Claims the cells of the map's ramps afresh, as AddRamp did, after some
// ramps went: the cells no ramp holds any more are unclaimed.
void ClaimRamps(CellMap& map);
