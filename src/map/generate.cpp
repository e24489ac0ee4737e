#include "map/generate.h"

#include "map/catalog.h"
#include "map/layout_pass.h"
#include "map/object_kind.h"

#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The nodes' GUIDs in file order: (0,0), (0,1), ..., (1,0), ...
class GridGuids {
public:
    GridGuids(const TRegion& region, NodeGuids& guids, const std::function<bool()>& stop)
        : Height(region.Height) {
        const std::size_t count =
            static_cast<std::size_t>(region.Width) * static_cast<std::size_t>(region.Height);
        try {
            Guids.reserve(count);
            guids.Reserve(count);
        } catch (const std::bad_alloc&) {
            throw std::runtime_error(NoMemoryText(region));
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (k % StopCheckEvery == 0)
                ThrowIfStopped(stop);
            Guids.push_back(guids.Next());
        }
    }

    const TGuid& operator()(int i, int j) const {
        return Guids[static_cast<std::size_t>(i) * static_cast<std::size_t>(Height) +
                     static_cast<std::size_t>(j)];
    }

private:
    int Height;
    std::vector<TGuid> Guids;
};

// The laid objects on their nodes. Nothing changes the type lists meanwhile,
// so each row's template is looked up once.
void PlaceObjects(TRegion& region, const RegionLayout& layout, const BuildSources& sources,
                  const GridGuids& guids) {
    std::array<std::vector<std::optional<std::string>>, ObjectKindCount> templates;
    for (const ObjectKindRow& row : ObjectKinds())
        templates[static_cast<std::size_t>(row.Kind)].resize(
            static_cast<std::size_t>(ForKind(sources, row.Kind).RowCount()));

    region.Objects.reserve(layout.Objects.size());
    for (const LaidObject& laid : layout.Objects) {
        auto& cached =
            templates[static_cast<std::size_t>(laid.Kind)][static_cast<std::size_t>(laid.Row)];
        if (!cached)
            cached = KindRow(laid.Kind)
                         .Types(region.Theme)
                         .TemplateFor(ForKind(sources, laid.Kind).RowText(laid.Row));
        TNodeObject& object = region.Objects.emplace_back();
        object.Kind = laid.Kind;
        object.TemplateName = *cached;
        object.NodeGuidText = GuidText(guids(laid.I, laid.J));
        object.X = laid.X;
        object.Z = laid.Z;
        object.Orientation = laid.Orientation;
        object.Scale = laid.Scale;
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
void BuildLinkedGrid(TRegion& region, const GridGuids& guids, const std::function<bool()>& stop) {
    const int width = region.Width;
    const int height = region.Height;
    try {
        region.Nodes.Build(width, height, [&](TNode& node, int i, int j) {
            if (j == 0 && i % 16 == 0)
                ThrowIfStopped(stop);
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
        region.Nodes.Meshes = {ClassicGroundMesh};
        region.Nodes.TextureSets = {TextureSet(region.Theme)};
        // The centre node, the map's start position and the region's camera.
        region.Nodes.Target =
            static_cast<std::size_t>(width / 2) * static_cast<std::size_t>(height) +
            static_cast<std::size_t>(height / 2);
    } catch (const std::bad_alloc&) {
        region.Nodes.Clear();
        region.Objects.clear();
        throw std::runtime_error(NoMemoryText(region));
    } catch (const std::runtime_error&) { // stopped
        region.Nodes.Clear();
        region.Objects.clear();
        throw;
    }
}

// Every selected row must name a type of the region's theme: a name of
// another theme's catalogs would leave an object without a template.
void CheckTypesOfTheme(const TRegion& region, const LayoutSources& sources) {
    for (const ObjectKindRow& kind : ObjectKinds()) {
        const TypeList& list = ForKind(sources, kind.Kind);
        for (int row = 0; row < list.RowCount(); ++row)
            if (list.IsSelected(row) &&
                kind.Types(region.Theme).TemplateFor(list.RowText(row)).empty())
                throw std::invalid_argument(
                    "Region '" + region.Name + "' (" + std::string(ThemeName(region.Theme)) +
                    ") has no " + std::string(kind.Name) + " type '" + list.RowText(row) + "'");
    }
}

LayoutSources ForLayout(const GenerateSources& sources) {
    LayoutSources layout{sources.Random, sources.Rocks, sources.Trees, sources.Foliage,
                         sources.Layout};
    layout.Ground = sources.Ground;
    layout.Stop = sources.Stop;
    return layout;
}

} // namespace

void CheckCanGenerate(const TRegion& region, const LayoutSources& sources) {
    CheckCanLayOut(region, sources);
    CheckTypesOfTheme(region, sources);
}

void BuildRegion(TRegion& region, const RegionLayout& layout, const BuildSources& sources) {
    region.Objects.clear();
    region.Nodes.Clear();

    // The GUIDs are drawn first, in file order; the nodes themselves are
    // built, linked, once the objects stand on them.
    const GridGuids guids(region, sources.Guids, sources.Stop);
    try {
        PlaceObjects(region, layout, sources, guids);
    } catch (const std::bad_alloc&) {
        region.Objects.clear();
        region.Objects.shrink_to_fit();
        throw std::runtime_error("Not enough memory for the " +
                                 std::to_string(layout.Objects.size()) + " objects of region '" +
                                 region.Name + "'");
    }
    BuildLinkedGrid(region, guids, sources.Stop);
}

std::int64_t Generate(TRegion& region, GenerateSources& sources) {
    region.Objects.clear();
    region.Nodes.Clear();

    // Everything is checked before anything is made, so a failure never
    // leaves a half-built region behind.
    LayoutSources layoutSources = ForLayout(sources);
    CheckCanGenerate(region, layoutSources);
    const RegionLayout layout = LayOut(region, layoutSources);
    BuildRegion(region, layout,
                {sources.Guids, sources.Rocks, sources.Trees, sources.Foliage, sources.Stop});
    return layout.NotPlaced;
}
