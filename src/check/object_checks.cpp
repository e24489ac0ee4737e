/*
 * Checks across the whole map, once every file's facts are gathered. CheckObjects walks each
 * region's objects in order and reports an identifier seen before, pointing to its first
 * appearance. It notes an object outside its region's scid_range and, through the NodeTable,
 * reports a position on a node that is missing or belongs to another region. CheckRegions reports
 * a guid or scid_range that an earlier region already holds.
 */
#include "check/object_checks.h"

#include "check/id_table.h"

#include <string>
#include <vector>

namespace {

void CheckScidRange(const ObjectFact& object, std::int32_t range, const std::string& file,
                    ProblemList& problems) {
    // The identifier's bits above its low twenty give its range: 0x00300005 >> 20 is 3, so it
    // matches range 3. A negative range never matches.
    if (static_cast<std::int64_t>(object.Id >> 20) == range)
        return;
    const auto first = static_cast<std::uint32_t>(range) << 20;
    // Only ranges 0 to 0xFFF fit in 32-bit identifiers, so only those get a span in the note. For
    // range 3, first is 0x00300000 and the span ends at 0x003FFFFF.
    const bool known = range >= 0 && range <= 0xFFF;
    problems.AddNote(
        file, object.Line, "objects outside their region's scid_range",
        {"object ", HexText(object.Id), " is outside its region's scid_range ",
         std::to_string(range),
         known ? " (" + HexText(first) + " to " + HexText(first | 0xFFFFF) + ")" : ""});
}

void CheckPosition(const MapFacts& map, const NodeTable& nodes, std::uint32_t r,
                   const ObjectFact& object, const std::string& file, ProblemList& problems) {
    // When a region's node list went unread, a node that is not found may be one of its nodes, so
    // nothing is reported.
    if (!object.Node || !nodes.Complete())
        return;
    const NodeRef* node = nodes.Find(*object.Node);
    if (!node)
        problems.Add(file, object.Line, "objects on nodes that do not exist",
                     {"object ", HexText(object.Id), " stands on node ", HexText(*object.Node),
                      ", which does not exist"});
    else if (node->Region != r)
        problems.Add(file, object.Line, "objects on another region's node",
                     {"object ", HexText(object.Id), " stands on node ", HexText(*object.Node),
                      " of region '", map.Regions[node->Region].Name, "'"});
}

} // namespace

void CheckObjects(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                  const StopTest& stop) {
    std::vector<const ObjectFact*> objects;
    CompactIdTable seen; // each object's first place in objects
    std::size_t step = 0;
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        const RegionFacts& region = map.Regions[r];
        for (const ObjectFact& object : region.Objects) {
            // The step count runs across all regions, so the stop test sees one count for the
            // whole walk. A stop returns with the later objects unchecked.
            if (stop.Every(++step))
                return;
            const std::string& file = map.File(object.File);
            // Every object is pushed, repeats included, and the stored value is its own index once
            // pushed. For a repeat, `first` is the index of the identifier's first appearance,
            // whose file and line name where it was met.
            const auto [first, added] =
                seen.Add(object.Id, static_cast<std::uint32_t>(objects.size()));
            objects.push_back(&object);
            if (!added)
                problems.Add(file, object.Line, "objects twice in the map",
                             {"object ", HexText(object.Id), " is also at ",
                              map.Place(objects[first]->File, objects[first]->Line)});
            // A region whose scid_range is absent or unreadable has no range check for its
            // objects.
            if (region.ScidRange)
                CheckScidRange(object, *region.ScidRange, file, problems);
            CheckPosition(map, nodes, r, object, file, problems);
        }
    }
}

void CheckRegions(const MapFacts& map, ProblemList& problems) {
    // Both tables map a key to the index of the first region that holds it, so a later region is
    // reported against that one.
    IdTable guids(map.Regions.size());  // each guid's first region
    IdTable ranges(map.Regions.size()); // each scid_range's first region
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        const RegionFacts& region = map.Regions[r];
        const std::string& file = map.File(region.MainFile);
        if (region.Guid)
            if (const auto [first, added] = guids.Add(*region.Guid, r); !added)
                problems.Add(file, region.MainLine, "regions sharing a guid",
                             {"the region's guid ", HexText(*region.Guid), " is also that of ",
                              map.File(map.Regions[first].MainFile)});
        if (region.ScidRange)
            if (const auto [first, added] =
                    ranges.Add(static_cast<std::uint32_t>(*region.ScidRange), r);
                !added)
                problems.Add(file, region.MainLine, "regions sharing a scid_range",
                             {"the region's scid_range ", std::to_string(*region.ScidRange),
                              " is also that of ", map.File(map.Regions[first].MainFile)});
    }
}
