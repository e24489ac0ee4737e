#pragma once

#include "terrain/stage.h"

// The reach stage, the one stage that lowers ground: every floor of the
// lowest ground and of each plateau of 4 m steps (a mesa's floors need no
// walk) reached on foot from the start's cell, and the map's Reached the
// floors a walk from there reaches (Walk).
//
// First every plateau of 4 m steps that no ramp climbs (the ramps stage found
// no room for one) is lowered to the terrace below with all on it, ramps
// included, lowest terrace first, each counted in Flattened. Then the ground a walk from the
// start misses is joined to the rest part by part, a part being floors of
// one level a walk misses, joined edge to edge. The parts of one level are
// joined at a time: the lowest level with a part that a ramp could join to
// the floors walked, else the lowest level with a part. Each gets a ramp
// from a reached floor one level below or up to one a level above, at a
// place drawn from the random source among those with room (AddRamp); a
// part with room for none is opened instead: the plateaus one level up with
// a cell within two steps of it (the cliffs that close in a pocket, the
// terrace that cuts a floor in two) are lowered, or where there are none the
// plateau the part lies on, each counted in Joined. A plateau is lowered by
// one terrace with all on it, its ramps too; the ramps up onto it go. Then a
// fresh walk looks again, up to a bounded number of times.
//
// Runs on the ramps stage's map; leaves its cliffs and ramps on the cells.
void ReachEveryFloor(CellMap& map, const StageContext& context);

// The cell the first walk starts from: the first region's centre cell when
// it is a floor that must be reached, else the nearest such floor
// (NearestToCentre).
Cell ReachStart(const CellMap& map, const ReliefSettings& settings);

// Whether the map's Reached holds every floor that must be reached.
bool EveryFloorReached(const CellMap& map, const ReliefSettings& settings);

// The last resort, for a map that would break the kit's rules: every
// plateau lowered to the lowest ground, every ramp gone, every floor
// reached, and the figures' FellBackFlat set (not Flattened: no plateau
// lacked room).
void FlattenAll(CellMap& map, const StageContext& context);
