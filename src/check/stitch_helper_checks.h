#pragma once

#include "check/map_facts.h"
#include "check/node_table.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

// Each region's editor/stitch_helper.gas agrees with the map: every region
// it stitches to is a region of the map (by its folder's name, ASCII case
// aside), every stitched door it names stands on a node of its own region,
// and every stitch identifier it lists for a border the region across that
// border lists back for it, once. A region without the file stitches
// nothing; one whose file could not be read is not checked.
void CheckStitchHelpers(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                        const StopTest& stop);
