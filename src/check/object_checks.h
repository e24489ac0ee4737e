#pragma once

#include "check/map_facts.h"
#include "check/node_table.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

// Every object's identifier appears once in the whole map, and its position
// names a node of its region. One outside its region's scid_range (range N
// holds 0x00N00000 to 0x00NFFFFF) is only noted: the range is where the
// editor draws new identifiers, and an object moved or copied to another
// region keeps its own, as the editor's maps show.
void CheckObjects(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                  const StopTest& stop);

// No two regions share a guid or a scid_range.
void CheckRegions(const MapFacts& map, ProblemList& problems);
