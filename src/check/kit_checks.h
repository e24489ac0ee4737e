#pragma once

#include "check/map_facts.h"
#include "check/node_table.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

// What the pieces of the game's terrain kit tell of a map. Each node's piece
// is the mesh its mesh_guid names through its region's node mesh index,
// known to the check by the mesh's name (see kit/kit_table.h). Reports:
//   - a node mesh index that lists one mesh_guid twice, and a node whose
//     mesh_guid its region's index does not list (a region without an index
//     is not looked at);
//   - a door number the node's piece does not have;
//   - a link, within a region or stitched across a border, that breaks a
//     rule of the kit's door roles (see kit_rules.h);
//   - a region whose door graph does not close over the 4 m cell model when
//     replayed from its targetnode (see kit_replay.h).
// Pieces the check does not know are passed over: their links are not
// looked at and the replay does not go through them. `stop` is asked every
// few thousand steps.
void CheckKit(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
              const StopTest& stop);
