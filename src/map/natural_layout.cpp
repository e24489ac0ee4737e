#include "map/density_field.h"
#include "map/layout_pass.h"
#include "map/spacing_grid.h"

#include <algorithm>
#include <optional>

namespace {

// The distance any object keeps at most, which the spacing grid's cells
// must span.
double LargestReach(double spacing) {
    double share = 0;
    for (const ObjectKindRow& row : ObjectKinds())
        share = std::max(share, row.SpacingShare);
    return spacing * share;
}

// From -2 to 1.999 metres, in whole millimetres, so that positions read
// plainly in the files ("-1.234").
double DrawOffset(RandomSource& random) {
    constexpr int HalfNode = static_cast<int>(NodeSize / 2 * 1000);
    return (static_cast<int>(random.NextBelow(2 * HalfNode)) - HalfNode) / 1000.0;
}

// From 1 - v to 1 + v in steps of 0.01 for a variation of v percent.
double DrawScale(int percent, RandomSource& random) {
    const auto step = random.NextBelow(static_cast<std::uint32_t>(2 * percent + 1));
    return (100 - percent + static_cast<int>(step)) / 100.0;
}

// The fields' seed comes from the sequence, so the seed the user gives
// decides the forests as it decides everything else. A world draws it once,
// where its first region would draw its own.
std::uint32_t FieldSeed(const LayoutSources& sources) {
    Landscape* world = sources.Ground ? sources.Ground->World : nullptr;
    if (world && world->FieldSeed)
        return *world->FieldSeed;
    const auto seed = static_cast<std::uint32_t>(sources.Random.NextReal() * 4294967296.0);
    if (world)
        world->FieldSeed = seed;
    return seed;
}

// Where one pass may put its objects: the region outside the clearing, at
// spots drawn in proportion to the density of its kind, kept apart.
class Ground {
public:
    Ground(const RegionLayout& layout, const LayoutSources& sources)
        : Settings(layout.Settings), Width(static_cast<std::uint32_t>(layout.Width)),
          Height(static_cast<std::uint32_t>(layout.Height)), Random(sources.Random),
          Density(FieldSeed(sources), layout.Settings.Clumping),
          Origin(sources.Ground ? sources.Ground->Origin : GridPoint{}), Start(layout.Start),
          Layout(layout) {
        if (Settings.Spacing > 0)
            Placed.emplace(layout.Width, layout.Height, LargestReach(Settings.Spacing),
                           layout.Objects.capacity());
    }

    void BeginPass(ObjectKind kind) {
        Kind = kind;
        Reach = Settings.Spacing * KindRow(kind).SpacingShare;
        // Against the region's own peak, so that a region with little forest
        // still fills quickly, its trees where the forest field is highest.
        Peak = Settings.Clumping > 0
                   ? Density.PeakOver(kind, Origin, static_cast<std::int32_t>(Width),
                                      static_cast<std::int32_t>(Height))
                   : 1;
    }

    // How a try went: refused by the clearing or the density, or free or
    // taken by another object, at a spot where the kind grows best (at
    // least half its peak density) or elsewhere.
    enum class Try { Refused, FreeAtBest, Free, TakenAtBest, Taken };

    // One try at a spot for the object; a free spot is its place from then on.
    Try At(LaidObject& object) {
        object.I = static_cast<std::int32_t>(Random.NextBelow(Width));
        object.J = static_cast<std::int32_t>(Random.NextBelow(Height));
        object.X = DrawOffset(Random);
        object.Z = DrawOffset(Random);
        if (!Layout.IsFloor(object.I, object.J))
            return Try::Refused;
        const GridPoint point = PointOf(object);
        const double da = point.Along - Start.Along;
        const double dc = point.Across - Start.Across;
        if (da * da + dc * dc < Settings.Clearing * Settings.Clearing)
            return Try::Refused;
        const double here =
            Settings.Clumping > 0
                ? Density.At(Kind, {Origin.Along + point.Along, Origin.Across + point.Across})
                : 1;
        if (Settings.Clumping > 0 && Random.NextReal() * Peak >= here)
            return Try::Refused;
        const bool best = here * 2 >= Peak;
        if (Placed && Placed->Crowds(point, Reach))
            return best ? Try::TakenAtBest : Try::Taken;
        if (Placed)
            Placed->Add(point, Reach);
        return best ? Try::FreeAtBest : Try::Free;
    }

private:
    const LayoutSettings& Settings;
    std::uint32_t Width;
    std::uint32_t Height;
    RandomSource& Random;
    DensityField Density; // over the world's metres
    GridPoint Origin;     // the region's corner in them
    GridPoint Start;
    const RegionLayout& Layout;
    std::optional<SpacingGrid> Placed;
    ObjectKind Kind = ObjectKind::Rock;
    double Reach = 0;
    double Peak = 1;
};

} // namespace

void LayOutNaturally(RegionLayout& layout, const LayoutPasses& passes,
                     const LayoutSources& sources) {
    RandomSource& random = sources.Random;
    const std::function<bool()>& stop = sources.Stop;
    Ground ground(layout, sources);
    for (const LayoutPass& pass : passes) {
        if (pass.Count <= 0)
            continue;
        ground.BeginPass(pass.Kind);
        // Tries are shared by the whole pass: early objects that find a spot
        // at once leave tries to the later ones, which find less room.
        const std::int64_t tries = std::int64_t{pass.Count} * TriesPerObject;
        std::int32_t count = 0;
        int crowded = 0; // where the kind grows best, spots taken in a row
        for (std::int64_t t = 0; t < tries && count < pass.Count && crowded < CrowdedTries; ++t) {
            if (t % StopCheckEvery == 0)
                ThrowIfStopped(stop);
            LaidObject object;
            object.Kind = pass.Kind;
            const Ground::Try result = ground.At(object);
            if (result == Ground::Try::TakenAtBest)
                ++crowded;
            if (result == Ground::Try::FreeAtBest)
                crowded = 0;
            if (result != Ground::Try::FreeAtBest && result != Ground::Try::Free)
                continue;
            object.Orientation = random.NextReal();
            object.Row = PickRow(*pass.List, random);
            if (layout.Settings.SizeVariation > 0)
                object.Scale = DrawScale(layout.Settings.SizeVariation, random);
            layout.Objects.push_back(object);
            ++count;
        }
        layout.NotPlaced += pass.Count - count;
    }
}
