#include "map/generate.h"

#include "map/catalog.h"
#include "map/object_count.h"

#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Pass {
    const TypeList& List;
    const TCatalog& Catalog;
    std::int32_t Count;
    const char* Kind;
};

std::string SizeText(const TRegion& region) {
    return std::to_string(region.Width) + " x " + std::to_string(region.Height);
}

std::int32_t NodeCount(const TRegion& region) {
    if (region.Width < 0 || (region.Width > 0 && region.Height < 0))
        throw std::range_error("Range check error");
    const std::int64_t nodes = std::int64_t{region.Width} * region.Height;
    if (nodes > INT32_MAX)
        throw std::length_error("A region of " + SizeText(region) +
                                " nodes is too large: it may have at most 2147483647 nodes");
    return static_cast<std::int32_t>(nodes);
}

bool AnySelected(const TypeList& list) {
    for (int row = 0; row < list.RowCount(); ++row)
        if (list.IsSelected(row))
            return true;
    return false;
}

// The nodes' GUIDs in file order: (0,0), (0,1), ..., (1,0), ...
class GridGuids {
public:
    GridGuids(const TRegion& region, NodeGuids& guids) : Height(region.Height) {
        const std::size_t count =
            static_cast<std::size_t>(region.Width) * static_cast<std::size_t>(region.Height);
        try {
            Guids.reserve(count);
            guids.Reserve(count);
        } catch (const std::bad_alloc&) {
            throw std::runtime_error("Not enough memory for a region of " + SizeText(region) +
                                     " nodes");
        }
        for (std::size_t k = 0; k < count; ++k)
            Guids.push_back(guids.Next());
    }

    const TGuid& operator()(int i, int j) const {
        return Guids[static_cast<std::size_t>(i) * static_cast<std::size_t>(Height) +
                     static_cast<std::size_t>(j)];
    }

private:
    int Height;
    std::vector<TGuid> Guids;
};

void Place(TRegion& region, RandomSource& random, const Pass& pass, const GridGuids& guids) {
    const auto rows = static_cast<std::uint32_t>(pass.List.RowCount());
    std::vector<std::optional<std::string>> templates(rows);
    for (std::int32_t k = 0; k < pass.Count; ++k) {
        TNodeObject object;
        object.X = random.NextReal();
        object.Z = random.NextReal();
        object.Orientation = random.NextReal();

        int row;
        do
            row = static_cast<int>(random.NextBelow(rows));
        while (!pass.List.IsSelected(row));
        // Nothing changes the rows while a pass runs, so each row's template
        // is looked up once.
        auto& cached = templates[static_cast<std::size_t>(row)];
        if (!cached)
            cached = pass.Catalog.TemplateFor(pass.List.RowText(row));
        object.TemplateName = *cached;

        const auto i = static_cast<int>(random.NextBelow(static_cast<std::uint32_t>(region.Width)));
        const auto j =
            static_cast<int>(random.NextBelow(static_cast<std::uint32_t>(region.Height)));
        object.NodeGuidText = GuidText(guids(i, j));
        region.Objects.push_back(std::move(object));
    }
}

void Link(TNode& node, int door, const TGuid& neighbour, int farDoor) {
    TDoor& d = node.Door(door);
    d.Id = door;
    d.FarDoor = farDoor;
    d.FarGuid = neighbour;
}

// Door 2 faces +i, door 4 -i, door 3 +j and door 1 -j; each leads back
// through the opposite door of its neighbour.
void BuildLinkedGrid(TRegion& region, const GridGuids& guids) {
    const int width = region.Width;
    const int height = region.Height;
    try {
        region.Nodes.Build(width, height, [&](TNode& node, int i, int j) {
            node.Guid = guids(i, j);
            if (i + 1 < width)
                Link(node, 2, guids(i + 1, j), 4);
            if (i > 0)
                Link(node, 4, guids(i - 1, j), 2);
            if (j + 1 < height)
                Link(node, 3, guids(i, j + 1), 1);
            if (j > 0)
                Link(node, 1, guids(i, j - 1), 3);
        });
    } catch (const std::bad_alloc&) {
        region.Nodes.Clear();
        region.Objects.clear();
        throw std::runtime_error("Not enough memory for a region of " + SizeText(region) +
                                 " nodes");
    }
}

std::array<Pass, 3> Passes(const TRegion& region, const GenerateSources& sources) {
    const std::int32_t nodes = NodeCount(region);
    return {{
        {sources.Rocks, RockTypes(), ObjectCount(region.RockCoverage, nodes), "rock"},
        {sources.Trees, TreeTypes(), ObjectCount(region.TreeCoverage, nodes), "tree"},
        {sources.Foliage, FoliageTypes(), ObjectCount(region.FoliageCoverage, nodes), "foliage"},
    }};
}

void CheckSelections(const std::array<Pass, 3>& passes) {
    for (const Pass& pass : passes)
        if (pass.Count > 0 && !AnySelected(pass.List))
            throw std::invalid_argument(std::string("Select at least one ") + pass.Kind + " type.");
}

// Past the limit, identifiers would need a sixth digit and leave the region's
// range; the largest count is the one worth lowering.
void CheckObjectTotal(const TRegion& region, const std::array<Pass, 3>& passes) {
    std::int64_t total = 0;
    const Pass* largest = &passes[0];
    for (const Pass& pass : passes) {
        total += pass.Count > 0 ? pass.Count : 0;
        if (pass.Count > largest->Count)
            largest = &pass;
    }
    if (total > MaxRegionObjects)
        throw std::length_error("A region can hold at most " + std::to_string(MaxRegionObjects) +
                                " objects, and the coverages of region '" + region.Name +
                                "' add up to " + std::to_string(total) + ": lower the " +
                                largest->Kind + " coverage.");
}

void CheckPasses(const TRegion& region, const std::array<Pass, 3>& passes) {
    CheckSelections(passes);
    CheckObjectTotal(region, passes);
}

} // namespace

void CheckCanGenerate(const TRegion& region, const GenerateSources& sources) {
    CheckPasses(region, Passes(region, sources));
}

void Generate(TRegion& region, GenerateSources& sources) {
    region.Objects.clear();
    region.Nodes.Clear();

    // All counts and selections are checked before anything is made, so a
    // failure never leaves a half-built region behind.
    const auto passes = Passes(region, sources);
    CheckPasses(region, passes);

    // The GUIDs are drawn first, in file order; the nodes themselves are
    // built, linked, once the objects stand on them.
    const GridGuids guids(region, sources.Guids);
    std::size_t total = 0;
    for (const Pass& pass : passes)
        total += pass.Count > 0 ? static_cast<std::size_t>(pass.Count) : 0;
    try {
        region.Objects.reserve(total);
        for (const Pass& pass : passes)
            Place(region, sources.Random, pass, guids);
    } catch (const std::bad_alloc&) {
        region.Objects.clear();
        throw std::runtime_error("Not enough memory for the " + std::to_string(total) +
                                 " objects of region '" + region.Name + "'");
    }
    BuildLinkedGrid(region, guids);
}
