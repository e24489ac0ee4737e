/*
 * Checks the links a map's nodes make: doors within a region, each region's targetnode, start
 * positions, and the doors of the stitch index between regions. Each check walks MapFacts and
 * looks identifiers up in the NodeTable, which gives a node's region and its place in that
 * region's Nodes. Doors and stitches are both checked from each end, each having to lead back to
 * the other. A node the table lacks is reported only when nodes.Complete() holds, since an unread
 * node list could hold it. CheckDoors and CheckStitches ask the StopTest as they go and may return
 * partway.
 */
#include "check/link_checks.h"

#include "check/id_table.h"

#include <algorithm>
#include <string>

namespace {

// The text by which problems name a door, built only when a problem is added.
std::string Door(std::int32_t door, std::uint32_t node) {
    return "door " + std::to_string(door) + " of node " + HexText(node);
}

// The first door of that number: a node's doors are sorted by number. Most
// nodes have four, which are looked at in turn.
const DoorFact* FindDoor(const RegionFacts& region, const NodeFact& node, std::int32_t id) {
    // A node's doors are the DoorCount entries of region.Doors from FirstDoor on.
    const auto first = region.Doors.begin() + node.FirstDoor;
    const auto last = first + node.DoorCount;
    // Both branches rely on the doors being sorted by Id and land on the first door whose Id is at
    // least id: with doors 1, 2, 2, 4 and id 2, both give the door at offset 1.
    const auto door =
        node.DoorCount <= 8
            ? std::ranges::find_if(first, last, [id](const DoorFact& d) { return d.Id >= id; })
            : std::ranges::lower_bound(first, last, id, {}, &DoorFact::Id);
    // Past the end, or a larger number: the node has no door of that number.
    return door != last && door->Id == id ? &*door : nullptr;
}

// The door's far side, reported when it does not lead back.
void CheckDoor(const MapFacts& map, const NodeTable& nodes, std::uint32_t r, const NodeFact& node,
               const DoorFact& door, ProblemList& problems) {
    const RegionFacts& region = map.Regions[r];
    const std::string& file = map.File(region.NodeFile);
    // The texts are made only for a problem: a large map has a million doors.
    const auto near = [&] { return Door(door.Id, node.Id); };
    // The far node is looked up in the whole map, so that a door into another region can be told
    // apart from one into nothing.
    const NodeRef* far = nodes.Find(door.FarNode);
    if (!far) {
        // An unread node list might hold the far node, so only a complete table proves it missing.
        if (nodes.Complete())
            problems.Add(
                file, door.Line, "doors to nodes that do not exist",
                {near(), " leads to node ", HexText(door.FarNode), ", which does not exist"});
        // There is no far door to look at, so nothing more is checked.
        return;
    }
    // FindDoor searches only this region's Doors, so a far node of another region is reported and
    // not followed.
    if (far->Region != r) {
        problems.Add(file, door.Line, "doors to another region's node",
                     {near(), " leads to node ", HexText(door.FarNode), " of region '",
                      map.Regions[far->Region].Name,
                      "': doors between regions belong in index/stitch_index.gas"});
        return;
    }
    // Door texts are built in lambdas so that text is made only when a problem is added.
    const auto farDoor = [&] { return Door(door.FarDoor, door.FarNode); };
    // far->Node is an index into region.Nodes, which holds since the far node lies in region r.
    const DoorFact* back = FindDoor(region, region.Nodes[far->Node], door.FarDoor);
    // A far door that exists but leads elsewhere is reported with where it leads, which tells the
    // two faults apart.
    if (!back)
        problems.Add(file, door.Line, "doors to a far door that does not exist",
                     {near(), " leads to ", farDoor(), ", which has no door ",
                      std::to_string(door.FarDoor)});
    else if (back->FarNode != node.Id || back->FarDoor != door.Id)
        problems.Add(file, door.Line, "doors not led back",
                     {near(), " leads to ", farDoor(), ", but that door leads back to ",
                      Door(back->FarDoor, back->FarNode)});
}

} // namespace

// The world editor sometimes writes a door twice alike: only the first of
// its records is checked, and a second one that leads elsewhere is a problem.
void CheckDoors(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                const StopTest& stop) {
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        const RegionFacts& region = map.Regions[r];
        // The step count starts again for each region.
        std::size_t step = 0;
        for (const NodeFact& node : region.Nodes) {
            for (std::uint32_t d = node.FirstDoor; d < node.FirstDoor + node.DoorCount; ++d) {
                if (stop.Every(++step))
                    return;
                const DoorFact& door = region.Doors[d];
                // The search always finds a door, since the door itself has that number; it
                // returns the earliest record of the number.
                const DoorFact& first = *FindDoor(region, node, door.Id);
                // Only the first record of a number is followed, so a door written twice alike is
                // checked once and adds nothing.
                if (&first == &door)
                    CheckDoor(map, nodes, r, node, door, problems);
                else if (first.FarNode != door.FarNode || first.FarDoor != door.FarDoor)
                    problems.Add(
                        map.File(region.NodeFile), door.Line, "nodes with two doors of one number",
                        {"node ", HexText(node.Id), " has a second door ", std::to_string(door.Id),
                         ", which leads to ", Door(door.FarDoor, door.FarNode), " rather than to ",
                         Door(first.FarDoor, first.FarNode)});
            }
        }
    }
}

void CheckTargetNodes(const MapFacts& map, const NodeTable& nodes, ProblemList& problems) {
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        const RegionFacts& region = map.Regions[r];
        // With no targetnode, or no node list read, nothing can be decided.
        if (!region.TargetNode || !region.NodesRead)
            continue;
        const NodeRef* target = nodes.Find(*region.TargetNode);
        // A target that exists but lies in another region is reported with the same words as a
        // missing one.
        if (!target || target->Region != r)
            problems.Add(
                map.File(region.NodeFile), region.TargetLine,
                "targetnodes of no node of their region",
                {"the targetnode ", HexText(*region.TargetNode), " is not a node of this region"});
    }
}

void CheckStartPositions(const MapFacts& map, const NodeTable& nodes, ProblemList& problems) {
    // While some node list is unread, a node the table lacks may still exist, so no position is
    // reported.
    if (!nodes.Complete())
        return;
    for (const PositionFact& position : map.StartPositions)
        if (!nodes.Find(position.Node))
            problems.Add(
                map.File(map.StartFile), position.Line, "start positions on no node",
                {"the position names node ", HexText(position.Node), ", which does not exist"});
}

void CheckStitches(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                   const StopTest& stop) {
    if (map.Stitches.empty() || !nodes.Complete())
        return;
    const std::string& file = map.File(map.StitchFile);
    const auto key = [](std::uint32_t node, std::int32_t door) {
        // Node in the high 32 bits, the door's bits in the low ones: node 0x10 with door 2 gives
        // 0x0000001000000002, and door -1 fills the low half with ones, so every pair gets its own
        // key.
        return std::uint64_t{node} << 32 | static_cast<std::uint32_t>(door);
    };
    IdTable doors(map.Stitches.size()); // each stitched door's first place in map.Stitches
    for (std::uint32_t s = 0; s < map.Stitches.size(); ++s)
        doors.Add(key(map.Stitches[s].Node, map.Stitches[s].Door), s);
    IdTable guids(map.Regions.size()); // each guid's first region
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r)
        if (map.Regions[r].Guid)
            guids.Add(*map.Regions[r].Guid, r);

    // A region whose guid could not be read may be the one a block names.
    const bool allGuids = std::ranges::all_of(
        map.Regions, [](const RegionFacts& region) { return region.Guid.has_value(); });
    // Stitches of one block share its RegionLine, so an unknown guid is reported once for a run of
    // stitches from its block; -1 matches no line.
    int unknownRegionLine = -1; // its block's line, reported once
    std::size_t step = 0;
    for (const StitchFact& stitch : map.Stitches) {
        if (stop.Every(++step))
            return;
        const std::uint32_t* region = guids.Find(stitch.Region);
        if (!region) {
            if (allGuids && stitch.RegionLine != unknownRegionLine)
                problems.Add(file, stitch.RegionLine, "stitches to regions the map does not have",
                             {"no region of the map has the guid ", HexText(stitch.Region)});
            unknownRegionLine = stitch.RegionLine;
        }
        const auto near = [&] { return "stitched " + Door(stitch.Door, stitch.Node); };
        const NodeRef* node = nodes.Find(stitch.Node);
        // With the region unknown this is not checked; a node missing from the complete table is
        // reported as not of the region.
        if (region && (!node || node->Region != *region))
            problems.Add(
                file, stitch.Line, "stitches of another region's node",
                {near(), ": the node is not a node of region '", map.Regions[*region].Name, "'"});
        // A missing far node leaves no far stitch to look back through.
        if (!nodes.Find(stitch.FarNode)) {
            problems.Add(
                file, stitch.Line, "stitches to nodes that do not exist",
                {near(), " leads to node ", HexText(stitch.FarNode), ", which does not exist"});
            continue;
        }
        const auto farDoor = [&] { return Door(stitch.FarDoor, stitch.FarNode); };
        // The far end's own stitch, keyed by its node and door; the table gives the first stitch
        // that lists it.
        const std::uint32_t* back = doors.Find(key(stitch.FarNode, stitch.FarDoor));
        if (!back)
            problems.Add(
                file, stitch.Line, "stitches the far side does not list",
                {near(), " leads to ", farDoor(), ", which the stitch index does not list"});
        else if (const StitchFact& far = map.Stitches[*back];
                 far.FarNode != stitch.Node || far.FarDoor != stitch.Door)
            problems.Add(file, stitch.Line, "stitches not led back",
                         {near(), " leads to ", farDoor(), ", but that door leads back to ",
                          Door(far.FarDoor, far.FarNode)});
    }
}
