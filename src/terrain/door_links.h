#pragma once

#include "terrain/kit.h"
#include "terrain/terrain_plan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The door graph of a planned relief: which door of which piece each door
// leads to. Two doors are linked when they lie on one edge between two
// cells, from both sides; an 8 m door lies on two edges, and both must face
// one door.

struct DoorEnd {
    std::int32_t Piece = -1; // -1: the door is open (the world's edge)
    int Door = 0;
};

// The door facing the given door of the plan's piece.
DoorEnd FacingDoor(const TerrainPlan& plan, std::int32_t piece, const KitDoor& door);

// Every link of the plan that breaks a rule of the kit, one line each naming
// the pieces and doors: a door whose far door does not lead back, or whose
// two edges face different doors; a bottom not on the ground below or a top
// not on the ground its rise above; a left door not joined to a right door
// of the same rise; floors of two levels side by side; a ramp's side not on
// its transition piece's; an open door other than a floor's or a bottom.
// Empty for a sound plan. Asks `stop` now and then and fails as
// ThrowIfStopped does (map/stop_request.h).
std::vector<std::string> DoorGraphProblems(const TerrainPlan& plan,
                                           const std::function<bool()>& stop = {});
