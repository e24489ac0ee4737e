#pragma once

#include "check/map_facts.h"
#include "check/node_table.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

// The links between nodes, each reported where it is written.

// Every door of a node list leads to a node of its own region, which has a
// door of the far door's number that leads back to this door; no node has
// two doors of one number that lead to different places (one written twice
// alike is fine).
void CheckDoors(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                const StopTest& stop);

// Each region's targetnode is one of its nodes.
void CheckTargetNodes(const MapFacts& map, const NodeTable& nodes, ProblemList& problems);

// Every start position, and its camera, names a node of the map.
void CheckStartPositions(const MapFacts& map, const NodeTable& nodes, ProblemList& problems);

// Every stitched door belongs to a region of the map and to one of its
// nodes, leads to a node of the map, and the far node's stitched door of the
// far door's number leads back to it.
void CheckStitches(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                   const StopTest& stop);
