#include "command/plan_map.h"

#include "map/generate.h"
#include "map/world.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// What the region is laid out from: its own theme's type lists.
LayoutSources SourcesFor(const MapRequest& request, const TRegion& region, RandomSource& random) {
    const ThemeTypeLists& lists = ListsOf(request.Types, region);
    LayoutSources sources{random, *lists.Rocks, *lists.Trees, *lists.Foliage, request.Layout};
    sources.Stop = request.Stop;
    return sources;
}

WorldShape ShapeOf(const MapRequest& request) {
    const TRegion& first = request.Regions.GetRegion(0);
    return {request.Columns, request.Regions.Count(), first.Width, first.Height,
            WorldUsesKit(request.Regions)};
}

// Where region r lies on the plan: its floors and start with relief, its
// place in the world, and the landscape it shares.
RegionGround GroundFor(const TerrainPlan& terrain, const MapRequest& request, int r,
                       Landscape& landscape) {
    const TRegion& region = request.Regions.GetRegion(r);
    RegionGround ground;
    if (!terrain.Flat())
        ground = GroundOf(terrain, r);
    ground.Origin = RegionOrigin(r, request.Columns, region.Width, region.Height);
    ground.World = &landscape;
    return ground;
}

} // namespace

const ThemeTypeLists& ListsOf(const ThemeTypes& types, const TRegion& region) {
    const auto theme = static_cast<std::size_t>(region.Theme);
    if (theme >= types.size())
        throw std::invalid_argument("Region '" + region.Name + "' has no theme");
    const ThemeTypeLists& lists = types[theme];
    if (!lists.Rocks || !lists.Trees || !lists.Foliage)
        throw std::invalid_argument("No type lists were given for the " +
                                    std::string(ThemeName(region.Theme)) + " theme of region '" +
                                    region.Name + "'");
    return lists;
}

void CheckMapRequest(const MapRequest& request) {
    const int count = request.Regions.Count();
    CheckWorldSize(request.Columns, (count + request.Columns - 1) / std::max(request.Columns, 1));
    CheckReliefSettings(request.Relief);
    // The checks draw nothing; the sources they read name a random source all the same.
    RandomSource unused;
    for (int r = 0; r < count; ++r) {
        const TRegion& region = request.Regions.GetRegion(r);
        CheckCanGenerate(region, SourcesFor(request, region, unused));
    }
}

MapPlan PlanMap(const MapRequest& request, RandomSource& random) {
    CheckMapRequest(request);
    MapPlan plan;
    // The relief is drawn once for the whole world, before any region, so
    // hills run across borders.
    plan.Terrain = PlanTerrain(ShapeOf(request), request.Relief, random, request.Stop);
    Landscape landscape{NodeCentre(plan.Terrain.Start.I, plan.Terrain.Start.J)};
    plan.Layouts.reserve(static_cast<std::size_t>(request.Regions.Count()));
    for (int r = 0; r < request.Regions.Count(); ++r) {
        const TRegion& region = request.Regions.GetRegion(r);
        LayoutSources sources = SourcesFor(request, region, random);
        const RegionGround ground = GroundFor(plan.Terrain, request, r, landscape);
        sources.Ground = &ground;
        const RegionLayout& layout = plan.Layouts.emplace_back(LayOut(region, sources));
        plan.Objects += static_cast<std::int64_t>(layout.Objects.size());
        plan.NotPlaced += layout.NotPlaced;
    }
    return plan;
}
