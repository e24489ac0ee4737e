#pragma once

#include "check/id_table.h"
#include "check/map_facts.h"
#include "check/problem_list.h"

#include <cstdint>
#include <vector>

// Where a node stands: its region and its place among the region's nodes,
// both in MapFacts.
struct NodeRef {
    std::uint32_t Region = 0;
    std::uint32_t Node = 0;
};

// Every node of the map by its identifier. A node that appears twice, within
// a region or across regions, is reported where it appears again, and found
// where it appeared first.
class NodeTable {
public:
    NodeTable(const MapFacts& map, ProblemList& problems);
    const NodeRef* Find(std::uint32_t id) const;
    // Whether every region and its node list were read: when one was not, a
    // node that cannot be found may be one of its nodes, and is not reported.
    bool Complete() const { return AllRead; }

private:
    bool AllRead = true;
    CompactIdTable Ids; // each node's place in Refs
    std::vector<NodeRef> Refs;
};
