/*
 * Maps each node identifier to its region and its place among that region's nodes. It first counts
 * every region's nodes so that the table and Refs are sized once, then adds the nodes in region
 * order. A repeated identifier keeps its first place and is reported where it appears again.
 */
#include "check/node_table.h"

NodeTable::NodeTable(const MapFacts& map, ProblemList& problems) {
    std::size_t count = 0;
    // An empty region list leaves this as RegionsRead; one region whose node list was not read
    // makes it false.
    AllRead = map.RegionsRead;
    for (const RegionFacts& region : map.Regions) {
        count += region.Nodes.size();
        AllRead = AllRead && region.NodesRead;
    }
    Ids = CompactIdTable(count);
    Refs.reserve(count);
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        const RegionFacts& region = map.Regions[r];
        for (std::uint32_t n = 0; n < region.Nodes.size(); ++n) {
            const NodeFact& node = region.Nodes[n];
            // The value stored is the node's coming index in Refs. When the identifier is already
            // there, `at` is the index of its first appearance and nothing is added, so Refs stays
            // one entry per distinct node.
            const auto [at, added] = Ids.Add(node.Id, static_cast<std::uint32_t>(Refs.size()));
            if (added) {
                Refs.push_back({r, n});
                continue;
            }
            const NodeRef first = Refs[at];
            const RegionFacts& other = map.Regions[first.Region];
            problems.Add(map.File(region.NodeFile), node.Line, "nodes twice in the map",
                         {"node ", HexText(node.Id), " is also at ",
                          map.Place(other.NodeFile, other.Nodes[first.Node].Line)});
        }
    }
}

// Null for an identifier that was never added; otherwise a pointer into Refs, which the table
// owns.
const NodeRef* NodeTable::Find(std::uint32_t id) const {
    const std::uint32_t* at = Ids.Find(id);
    return at ? &Refs[*at] : nullptr;
}
