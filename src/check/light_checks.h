#pragma once

#include "check/map_facts.h"
#include "check/node_table.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

// Each light's direction is given in the frame of a node of its region, and
// no two lights of one region share a name (ASCII case aside: the game finds
// a light by its name among its region's blocks). Regions are apart: the
// editor's own maps repeat names from one region to the next. A light named
// again is reported where it appears again, with the place where it appeared
// first. Time grows
// as n log n with the lights' number (times their names' length, at worst).
void CheckLights(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                 const StopTest& stop);
