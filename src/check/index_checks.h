#pragma once

#include "check/map_facts.h"
#include "check/problem_list.h"
#include "check/stop_test.h"

// Each region's streamer indexes agree with its node list and its objects:
// index/streamer_node_index.gas lists every node of the region once and
// nothing else; index/streamer_node_content_index.gas lists every object of
// the region once, with the node it stands on, and nothing else. An index
// is not checked when it could not be read, nor when the node list or an
// object file it answers to could not be read.
void CheckIndexes(const MapFacts& map, ProblemList& problems, const StopTest& stop);
