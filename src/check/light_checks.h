#pragma once

#include "check/map_facts.h"
#include "check/node_table.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

// Each light's direction is given in the frame of a node of its region, and
// no two lights of the map share a name (ASCII case aside: the game finds a
// light by its name as it finds any block). A light named again is reported
// where it appears again, with the place where it appeared first. Time grows
// as n log n with the lights' number (times their names' length, at worst).
void CheckLights(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                 const StopTest& stop);
