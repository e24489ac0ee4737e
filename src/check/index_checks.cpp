/*
 * Checks, region by region, that the node index and the content index list exactly what the region
 * holds. Each check loads the region's identifiers into one table and the index entries into a
 * second. It then flags entries that repeat or name nothing of the region, and walks the region
 * again for identifiers the second table lacks. A region is checked only when its index and the
 * list that index answers to were both read, and stop() is asked once before each region.
 */
#include "check/index_checks.h"

#include "check/id_table.h"

#include <string>

namespace {

void CheckNodeIndex(const MapFacts& map, const RegionFacts& region, ProblemList& problems) {
    const RegionFile<IndexEntry>& index = region.NodeIndex;
    const std::string& file = map.File(index.File);
    // Only membership counts here, so every value is 0.
    CompactIdTable nodes(region.Nodes.size());
    for (const NodeFact& node : region.Nodes)
        nodes.Add(node.Id, 0);
    CompactIdTable listed(index.Entries.size());
    for (const IndexEntry& entry : index.Entries) {
        // Add gives false on a repeat. With the else-if, a repeated entry is reported once as a
        // repeat and never also as naming nothing.
        if (!listed.Add(entry.Node, 0).second)
            problems.Add(file, entry.Line, "index entries listed twice",
                         {"lists node ", HexText(entry.Node), " a second time"});
        else if (!nodes.Find(entry.Node))
            problems.Add(
                file, entry.Line, "index entries naming nothing of their region",
                {"lists node ", HexText(entry.Node), ", which is not a node of this region"});
    }
    // A node that no entry lists has no line in the index, so it is reported at the index's own
    // Line, with the node's place in the node file.
    for (const NodeFact& node : region.Nodes)
        if (!listed.Find(node.Id))
            problems.Add(file, index.Line, "nodes missing from the node index",
                         {"does not list node ", HexText(node.Id), " of ",
                          map.Place(region.NodeFile, node.Line)});
}

void CheckContentIndex(const MapFacts& map, const RegionFacts& region, ProblemList& problems) {
    const RegionFile<IndexEntry>& index = region.ContentIndex;
    const std::string& file = map.File(index.File);
    CompactIdTable objects(region.Objects.size()); // each object's first place among them
    for (std::uint32_t i = 0; i < region.Objects.size(); ++i)
        objects.Add(region.Objects[i].Id, i);
    CompactIdTable listed(index.Entries.size());
    // An entry is checked against its object's node only when the object has one, so an object
    // without a Node is never reported as on the wrong node.
    for (const IndexEntry& entry : index.Entries) {
        const std::uint32_t* at = objects.Find(entry.Object);
        if (!listed.Add(entry.Object, 0).second)
            problems.Add(file, entry.Line, "index entries listed twice",
                         {"lists object ", HexText(entry.Object), " a second time"});
        else if (!at)
            problems.Add(file, entry.Line, "index entries naming nothing of their region",
                         {"lists object ", HexText(entry.Object),
                          ", which is not an object of this region"});
        else if (const ObjectFact& object = region.Objects[*at];
                 object.Node && *object.Node != entry.Node)
            problems.Add(file, entry.Line, "objects indexed on the wrong node",
                         {"lists object ", HexText(entry.Object), " on node ", HexText(entry.Node),
                          ", but it stands on node ", HexText(*object.Node)});
    }
    for (const ObjectFact& object : region.Objects)
        if (!listed.Find(object.Id))
            problems.Add(file, index.Line, "objects missing from the content index",
                         {"does not list object ", HexText(object.Id), " of ",
                          map.Place(object.File, object.Line)});
}

} // namespace

void CheckIndexes(const MapFacts& map, ProblemList& problems, const StopTest& stop) {
    for (const RegionFacts& region : map.Regions) {
        if (stop())
            return;
        if (region.NodeIndex.Read && region.NodesRead)
            CheckNodeIndex(map, region, problems);
        if (region.ContentIndex.Read && region.ObjectsRead)
            CheckContentIndex(map, region, problems);
    }
}
