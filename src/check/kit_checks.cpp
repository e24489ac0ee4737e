/*
 * Looks up each node's kit piece through its region's mesh index, then checks door numbers, door
 * roles on each link, and the replay of each region. For each region in turn, the pieces are
 * found, the region's own links are checked and the region is replayed. Stitched links come after
 * every region, since they need the pieces of regions on both sides. A node whose piece is null is
 * passed over everywhere.
 */
#include "check/kit_checks.h"

#include "check/id_table.h"
#include "check/kit_replay.h"
#include "check/kit_rules.h"

#include <string>
#include <vector>

namespace {

using NodeShapes = std::vector<const KitPiece*>;

// Each node's piece, null where the check does not know it.
NodeShapes RegionShapes(const MapFacts& map, const RegionFacts& region, ProblemList& problems) {
    NodeShapes shapes(region.Nodes.size(), nullptr);
    const RegionFile<MeshEntry>& index = region.MeshIndex;
    // Without both files every node keeps a null piece, so the region's links and replay are
    // passed over.
    if (!index.Read || !region.NodesRead)
        return shapes;
    const std::string& indexFile = map.File(index.File);
    IdTable listed(index.Entries.size());
    // Each guid maps to its first entry's place, because Add keeps the first value: a repeat is
    // reported, and its piece is never used.
    for (std::uint32_t e = 0; e < index.Entries.size(); ++e)
        if (!listed.Add(index.Entries[e].Guid, e).second)
            problems.Add(indexFile, index.Entries[e].Line, "meshes listed twice in a mesh index",
                         {"lists mesh ", HexText(index.Entries[e].Guid), " a second time"});
    for (std::size_t n = 0; n < region.Nodes.size(); ++n) {
        const NodeFact& node = region.Nodes[n];
        // A node whose MeshLine is 0 is skipped with nothing reported and keeps a null piece.
        if (node.MeshLine == 0)
            continue;
        if (const std::uint32_t* at = listed.Find(node.Mesh))
            shapes[n] = index.Entries[*at].Piece;
        else
            problems.Add(map.File(region.NodeFile), node.MeshLine, "unlisted mesh_guids",
                         {"the mesh_guid ", HexText(node.Mesh), " of node ", HexText(node.Id),
                          " is not listed in ", indexFile});
    }
    return shapes;
}

// One end of a link: its node, door and piece.
struct End {
    std::uint32_t Node = 0;
    std::int32_t Door = 0;
    const KitPiece* Shape = nullptr;

    // Shape is dereferenced, so this is called only for an end whose piece is known.
    std::string Text(const KitDoor& door) const {
        const std::string role = door.Role == DoorRole::Floor
                                     ? "a door"
                                     : "the " + std::string(RoleName(door.Role)) + " door";
        return "door " + std::to_string(Door) + " of node " + HexText(Node) + " (" + role + " of " +
               std::string(Shape->Mesh) + ")";
    }
};

// Reports at the file and line a link is written what breaks the kit's rules
// in it. A link is written from both ends: only the lesser end tells of it,
// and only the near end of a door number its piece lacks.
void CheckLink(const End& near, const End& far, const std::string& file, int line,
               ProblemList& problems) {
    const KitDoor* nearDoor = near.Shape->Door(near.Door);
    if (!nearDoor) {
        problems.Add(file, line, "kit doors that do not exist",
                     {"node ", HexText(near.Node), " (", near.Shape->Mesh, ") has no door ",
                      std::to_string(near.Door), ": its doors are 1 to ",
                      std::to_string(near.Shape->Doors.size())});
        return;
    }
    const KitDoor* farDoor = far.Shape ? far.Shape->Door(far.Door) : nullptr;
    // Each end is checked from its own record, so only the lesser (node, door) pair goes on. For
    // example, node 5 door 2 leading to node 3 door 1 returns here, since (3, 1) < (5, 2), and the
    // record of node 3 door 1 tells of the link.
    if (!farDoor || std::pair(far.Node, far.Door) < std::pair(near.Node, near.Door))
        return;
    if (const std::string_view fault = LinkFault(*near.Shape, *nearDoor, *far.Shape, *farDoor);
        !fault.empty())
        problems.Add(file, line, "links against the kit's door roles",
                     {near.Text(*nearDoor), " leads to ", far.Text(*farDoor), ": ", fault});
}

void CheckRegionLinks(const MapFacts& map, std::uint32_t r, const NodeTable& nodes,
                      const NodeShapes& shapes, ProblemList& problems, const StopTest& stop) {
    const RegionFacts& region = map.Regions[r];
    const std::string& file = map.File(region.NodeFile);
    std::size_t step = 0;
    for (std::size_t n = 0; n < region.Nodes.size(); ++n) {
        const NodeFact& node = region.Nodes[n];
        if (!shapes[n])
            continue;
        for (std::uint32_t d = node.FirstDoor; d < node.FirstDoor + node.DoorCount; ++d) {
            if (stop.Every(++step))
                return;
            const DoorFact& door = region.Doors[d];
            // Only a record directly after one with the same Id is skipped, so this relies on a
            // node's records of one door lying side by side.
            if (d > node.FirstDoor && region.Doors[d - 1].Id == door.Id)
                continue; // a door written twice is looked at once
            const NodeRef* far = nodes.Find(door.FarNode);
            // A far node outside this region gets a null piece here, so only the near door's
            // number is checked; links across regions are checked through stitches.
            const KitPiece* farShape = far && far->Region == r ? shapes[far->Node] : nullptr;
            CheckLink({node.Id, door.Id, shapes[n]}, {door.FarNode, door.FarDoor, farShape}, file,
                      door.Line, problems);
        }
    }
}

void CheckStitchLinks(const MapFacts& map, const NodeTable& nodes,
                      const std::vector<NodeShapes>& shapes, ProblemList& problems,
                      const StopTest& stop) {
    std::size_t step = 0;
    const auto shapeOf = [&](std::uint32_t id) -> const KitPiece* {
        const NodeRef* node = nodes.Find(id);
        return node ? shapes[node->Region][node->Node] : nullptr;
    };
    for (const StitchFact& stitch : map.Stitches) {
        if (stop.Every(++step))
            return;
        const KitPiece* nearShape = shapeOf(stitch.Node);
        // A stitch is checked only when its near piece is known; the far piece may be null.
        if (nearShape)
            CheckLink({stitch.Node, stitch.Door, nearShape},
                      {stitch.FarNode, stitch.FarDoor, shapeOf(stitch.FarNode)},
                      map.File(map.StitchFile), stitch.Line, problems);
    }
}

} // namespace

void CheckKit(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
              const StopTest& stop) {
    std::vector<NodeShapes> shapes;
    // shapeOf indexes shapes by NodeRef::Region, so shapes[r] must hold region r; pushing in
    // region order keeps this true.
    shapes.reserve(map.Regions.size());
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        // Once stop answers, the remaining regions and all stitches go unchecked.
        if (stop())
            return;
        shapes.push_back(RegionShapes(map, map.Regions[r], problems));
        CheckRegionLinks(map, r, nodes, shapes.back(), problems, stop);
        ReplayRegion(map, r, nodes, shapes.back(), problems, stop);
    }
    CheckStitchLinks(map, nodes, shapes, problems, stop);
}
