/*
 * Turns a plan's pieces into each region's node list and into the stitches across region borders.
 * BuildReliefNodes walks the plan's pieces region by region, relying on their being grouped by
 * region. It gives each piece one node that carries the GUID its first cell had in the generated
 * grid, a mesh index, and links to the doors that face pieces in the same region. ReliefBorders
 * must run after it. It finds each piece's node by that piece's offset in its region's list, and
 * it links the doors that face each other across a border, which BuildReliefNodes leaves out.
 */
#include "terrain/relief_nodes.h"

#include "terrain/door_links.h"
#include "terrain/kit.h"

#include <algorithm>

namespace {

// The region a piece lies in: its first cell's.
int RegionOfPiece(const TerrainPlan& plan, const TerrainPiece& piece) {
    return plan.Shape.RegionOf({piece.I, piece.J});
}

// Reads the GUID from the region's grid at the piece's first cell, offset from the region's corner
// to local coordinates.
const TGuid& GuidOf(const TerrainPlan& plan, const TRegionList& regions, std::int32_t piece) {
    const TerrainPiece& p = plan.Pieces[static_cast<std::size_t>(piece)];
    const int region = RegionOfPiece(plan, p);
    const Cell corner = plan.Shape.Corner(region);
    return regions.GetRegion(region).Nodes(p.I - corner.I, p.J - corner.J).Guid;
}

} // namespace

void BuildReliefNodes(const TerrainPlan& plan, TRegionList& regions) {
    // Each piece's GUID, looked up once: every door names its far node's.
    std::vector<TGuid> guids;
    guids.reserve(plan.Pieces.size());
    // Every GUID is read before the loop below replaces any region's nodes, so each lookup sees a
    // generated grid.
    for (std::size_t k = 0; k < plan.Pieces.size(); ++k)
        guids.push_back(GuidOf(plan, regions, static_cast<std::int32_t>(k)));
    std::size_t first = 0;
    for (int region = 0; region < regions.Count(); ++region) {
        TRegion& target = regions.GetRegion(region);
        std::size_t end = first;
        // The plan's pieces are grouped by region, so this region's pieces are the run from first
        // up to end.
        while (end < plan.Pieces.size() && RegionOfPiece(plan, plan.Pieces[end]) == region)
            ++end;
        // The meshes by local id, each named once by the node mesh index.
        std::vector<TNodeMesh> meshes;
        for (std::size_t k = first; k < end; ++k) {
            const KitPiece& kit = KitOf(plan.Pieces[k]);
            if (std::none_of(meshes.begin(), meshes.end(),
                             [&](const TNodeMesh& m) { return m.Id == kit.LocalId; }))
                meshes.push_back({kit.LocalId, kit.Mesh, true});
        }
        // Sorted by local id, so each node's mesh index is its local id's rank: local ids 7, 3, 7
        // give meshes [3, 7] and node meshes 1, 0, 1.
        std::sort(meshes.begin(), meshes.end(),
                  [](const TNodeMesh& a, const TNodeMesh& b) { return a.Id < b.Id; });
        std::vector<TNode> nodes(end - first);
        for (std::size_t k = first; k < end; ++k) {
            const auto piece = static_cast<std::int32_t>(k);
            const KitPiece& kit = KitOf(plan.Pieces[k]);
            TNode& node = nodes[k - first];
            node.Guid = guids[k];
            node.Mesh = static_cast<std::uint8_t>(
                std::find_if(meshes.begin(), meshes.end(),
                             [&](const TNodeMesh& m) { return m.Id == kit.LocalId; }) -
                meshes.begin());
            for (const KitDoor& door : kit.Doors) {
                const DoorEnd far = FacingDoor(plan, piece, door);
                // A negative piece means no door faces this one.
                if (far.Piece < 0)
                    continue;
                const TerrainPiece& q = plan.Pieces[static_cast<std::size_t>(far.Piece)];
                // A door into another region is left unlinked here; ReliefBorders stitches it
                // instead.
                if (RegionOfPiece(plan, q) != region)
                    continue;
                TDoor& d = node.Door(door.Number);
                d.Id = door.Number;
                d.FarDoor = far.Door;
                d.FarGuid = guids[static_cast<std::size_t>(far.Piece)];
            }
        }
        const Cell start = plan.RegionStarts[static_cast<std::size_t>(region)];
        TNodeList& list = target.Nodes;
        list.Assign(std::move(nodes));
        list.Meshes = std::move(meshes);
        list.TextureSets = {TextureSet(target.Theme)};
        // The start cell's piece index made relative to this region's run; this expects that piece
        // to lie in this region.
        list.Target = static_cast<std::size_t>(plan.PieceAt[plan.Index(start)]) - first;
        // The next region's run begins where this one ended, which holds only because the pieces
        // are grouped by region.
        first = end;
    }
}

namespace {

// The identifier of a piece's node, once the regions hold their pieces.
std::uint32_t NodeId(const TerrainPlan& plan, const TRegionList& regions,
                     const std::vector<std::size_t>& firsts, std::int32_t piece) {
    const TerrainPiece& p = plan.Pieces[static_cast<std::size_t>(piece)];
    const auto region = static_cast<std::size_t>(RegionOfPiece(plan, p));
    // The piece's offset from its region's first piece is its position in that region's node list;
    // only the GUID's Data1 is returned.
    return regions.GetRegion(static_cast<int>(region))
        .Nodes.All()[static_cast<std::size_t>(piece) - firsts[region]]
        .Guid.Data1;
}

// The stitches between two regions, along their border: the edges from the
// first region's last column (or row) to the second's first.
TBorder Join(const TerrainPlan& plan, const TRegionList& regions,
             const std::vector<std::size_t>& firsts, int first, int second, bool sideBySide,
             std::uint32_t& nextId) {
    // The border's region numbers are one-based, unlike the indices used to find the regions.
    TBorder border{
        {&regions.GetRegion(first), &regions.GetRegion(second)}, {first + 1, second + 1}, {}};
    const Cell a = plan.Shape.Corner(first);
    // This is the direction Step takes from the first region's edge cell into the second region: 1
    // for regions side by side, 2 for one above the other.
    const int side = sideBySide ? 1 : 2;
    const std::int32_t length = sideBySide ? plan.Shape.RegionHeight : plan.Shape.RegionWidth;
    DoorEnd last{};
    DoorEnd lastFar{};
    for (std::int32_t along = 0; along < length; ++along) {
        // Walks the first region's last column (i fixed, j along) or its last row (j fixed, i
        // along).
        const Cell near = sideBySide ? Cell{a.I + plan.Shape.RegionWidth - 1, a.J + along}
                                     : Cell{a.I + along, a.J + plan.Shape.RegionHeight - 1};
        const Cell far = Step(near, side);
        const std::int32_t p = plan.PieceAt[plan.Index(near)];
        const std::int32_t q = plan.PieceAt[plan.Index(far)];
        const int door = DoorOnEdge(plan.Pieces[static_cast<std::size_t>(p)], near, side);
        const int farDoor =
            DoorOnEdge(plan.Pieces[static_cast<std::size_t>(q)], far, Opposite(side));
        // DoorOnEdge gives 0 where the piece has no door on that edge, and a stitch needs a door
        // on both sides.
        if (door == 0 || farDoor == 0)
            continue;
        // An 8 m door along the border faces one door over two edges.
        if (p == last.Piece && door == last.Door && q == lastFar.Piece && farDoor == lastFar.Door)
            continue;
        // Only the previous edge's pair is remembered. If edges 4 and 5 both pair piece 10's door
        // 2 with piece 20's door 3, edge 4 gives the stitch and edge 5 is skipped.
        last = {p, door};
        lastFar = {q, farDoor};
        TStitch stitch;
        // nextId is passed by reference through every Join call, so identifiers keep counting up
        // across all borders.
        stitch.Id = nextId++;
        stitch.Ends = {{{NodeId(plan, regions, firsts, p), door},
                        {NodeId(plan, regions, firsts, q), farDoor}}};
        border.Stitches.push_back(stitch);
    }
    return border;
}

} // namespace

std::vector<TBorder> ReliefBorders(const TerrainPlan& plan, const TRegionList& regions) {
    // Where each region's pieces begin in the plan: its nodes are they, in order.
    std::vector<std::size_t> firsts;
    std::size_t first = 0;
    for (int r = 0; r < regions.Count(); ++r) {
        // BuildReliefNodes gives one node per piece, so each list's size is that region's count of
        // pieces and the running sum is where each run starts.
        firsts.push_back(first);
        first += regions.GetRegion(r).Nodes.All().size();
    }
    std::vector<TBorder> borders;
    std::uint32_t nextId = 1;
    const int count = regions.Count();
    const int columns = plan.Shape.Columns;
    for (int k = 0; k < count; ++k) {
        // Each region is joined to its right neighbour unless it ends its row or has none, then to
        // the region below; 3 columns and 5 regions give 0-1, 0-3, 1-2, 1-4, 3-4.
        const bool lastColumn = k % columns == columns - 1;
        if (!lastColumn && k + 1 < count)
            borders.push_back(Join(plan, regions, firsts, k, k + 1, true, nextId));
        if (k + columns < count)
            borders.push_back(Join(plan, regions, firsts, k, k + columns, false, nextId));
    }
    return borders;
}
