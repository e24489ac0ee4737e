#include "terrain/relief_nodes.h"

#include "terrain/door_links.h"
#include "terrain/kit.h"

#include <algorithm>

namespace {

struct RegionPlace {
    std::int32_t I0 = 0;
    std::int32_t J0 = 0;
};

RegionPlace PlaceOf(const WorldShape& shape, int region) {
    return {(region % shape.Columns) * shape.RegionWidth,
            (region / shape.Columns) * shape.RegionHeight};
}

int RegionOfCell(const WorldShape& shape, std::int32_t i, std::int32_t j) {
    return (j / shape.RegionHeight) * shape.Columns + i / shape.RegionWidth;
}

const TGuid& GuidOf(const TerrainPlan& plan, const TRegionList& regions, std::int32_t piece) {
    const TerrainPiece& p = plan.Pieces[static_cast<std::size_t>(piece)];
    const int region = RegionOfCell(plan.Shape, p.I, p.J);
    const RegionPlace at = PlaceOf(plan.Shape, region);
    return regions.GetRegion(region).Nodes(p.I - at.I0, p.J - at.J0).Guid;
}

} // namespace

void BuildReliefNodes(const TerrainPlan& plan, TRegionList& regions) {
    // Each piece's GUID, looked up once: every door names its far node's.
    std::vector<TGuid> guids;
    guids.reserve(plan.Pieces.size());
    for (std::size_t k = 0; k < plan.Pieces.size(); ++k)
        guids.push_back(GuidOf(plan, regions, static_cast<std::int32_t>(k)));
    std::size_t first = 0;
    for (int region = 0; region < regions.Count(); ++region) {
        TRegion& target = regions.GetRegion(region);
        TRegionRelief relief;
        std::size_t end = first;
        while (end < plan.Pieces.size() &&
               RegionOfCell(plan.Shape, plan.Pieces[end].I, plan.Pieces[end].J) == region)
            ++end;
        relief.Nodes.resize(end - first);
        for (std::size_t k = first; k < end; ++k) {
            const auto piece = static_cast<std::int32_t>(k);
            const TerrainPiece& p = plan.Pieces[k];
            const KitPiece& kit = KitOf(p);
            TPieceNode& node = relief.Nodes[k - first];
            node.Guid = guids[k];
            node.MeshId = kit.LocalId;
            if (std::none_of(relief.Meshes.begin(), relief.Meshes.end(),
                             [&](const TPieceMesh& m) { return m.Id == kit.LocalId; }))
                relief.Meshes.push_back({kit.LocalId, kit.Mesh});
            for (const KitDoor& door : kit.Doors) {
                const DoorEnd far = FacingDoor(plan, piece, door);
                if (far.Piece < 0)
                    continue;
                const TerrainPiece& q = plan.Pieces[static_cast<std::size_t>(far.Piece)];
                if (RegionOfCell(plan.Shape, q.I, q.J) != region)
                    continue;
                TDoor& d = node.Doors[static_cast<std::size_t>(door.Number - 1)];
                d.Id = door.Number;
                d.FarDoor = far.Door;
                d.FarGuid = guids[static_cast<std::size_t>(far.Piece)];
            }
        }
        std::sort(relief.Meshes.begin(), relief.Meshes.end(),
                  [](const TPieceMesh& a, const TPieceMesh& b) { return a.Id < b.Id; });
        const auto& start = plan.RegionStarts[static_cast<std::size_t>(region)];
        relief.Target =
            static_cast<std::size_t>(plan.PieceAt[plan.Cell(start[0], start[1])]) - first;
        target.Relief = std::move(relief);
        first = end;
    }
}

namespace {

// The stitches between two regions, along their border: the edges from the
// first region's last column (or row) to the second's first.
TBorder Join(const TerrainPlan& plan, const TRegionList& regions, int first, int second,
             bool sideBySide, std::uint32_t& nextId) {
    TBorder border{
        {&regions.GetRegion(first), &regions.GetRegion(second)}, {first + 1, second + 1}, {}};
    const RegionPlace a = PlaceOf(plan.Shape, first);
    const int side = sideBySide ? 1 : 2;
    const std::int32_t length = sideBySide ? plan.Shape.RegionHeight : plan.Shape.RegionWidth;
    DoorEnd last{};
    DoorEnd lastFar{};
    for (std::int32_t along = 0; along < length; ++along) {
        const std::int32_t i = sideBySide ? a.I0 + plan.Shape.RegionWidth - 1 : a.I0 + along;
        const std::int32_t j = sideBySide ? a.J0 + along : a.J0 + plan.Shape.RegionHeight - 1;
        const auto far = Step(i, j, side);
        const std::int32_t p = plan.PieceAt[plan.Cell(i, j)];
        const std::int32_t q = plan.PieceAt[plan.Cell(far[0], far[1])];
        const int door = DoorOnEdge(plan.Pieces[static_cast<std::size_t>(p)], i, j, side);
        const int farDoor =
            DoorOnEdge(plan.Pieces[static_cast<std::size_t>(q)], far[0], far[1], (side + 2) % 4);
        if (door == 0 || farDoor == 0)
            continue;
        // An 8 m door along the border faces one door over two edges.
        if (p == last.Piece && door == last.Door && q == lastFar.Piece && farDoor == lastFar.Door)
            continue;
        last = {p, door};
        lastFar = {q, farDoor};
        TStitch stitch;
        stitch.Id = nextId++;
        stitch.Ends = {
            {{GuidOf(plan, regions, p).Data1, door}, {GuidOf(plan, regions, q).Data1, farDoor}}};
        border.Stitches.push_back(stitch);
    }
    return border;
}

} // namespace

std::vector<TBorder> ReliefBorders(const TerrainPlan& plan, const TRegionList& regions) {
    std::vector<TBorder> borders;
    std::uint32_t nextId = 1;
    const int count = regions.Count();
    const int columns = plan.Shape.Columns;
    for (int k = 0; k < count; ++k) {
        const bool lastColumn = k % columns == columns - 1;
        if (!lastColumn && k + 1 < count)
            borders.push_back(Join(plan, regions, k, k + 1, true, nextId));
        if (k + columns < count)
            borders.push_back(Join(plan, regions, k, k + columns, false, nextId));
    }
    return borders;
}
