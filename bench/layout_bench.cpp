// The natural layout and its preview, as the window's live preview runs them
// on every change. Run with build/terrasow_bench --benchmark_filter=Layout
// or =Preview; never part of the test run.
#include "map/catalog.h"
#include "map/layout.h"
#include "preview/render_preview.h"
#include "terrain/terrain_plan.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

const LayoutSettings EveryOption{60, 3, 20, 30};

struct Lists {
    TypeSelection Rocks{RockTypes().DisplayNames()};
    TypeSelection Trees{TreeTypes().DisplayNames()};
    TypeSelection Foliage{FoliageTypes().DisplayNames()};
};

// A region of size x size nodes; the coverages are the window's defaults
// unless given.
TRegion Region(int size, int rocks = 60, int trees = 40, int foliage = 70) {
    TRegion region;
    region.Width = size;
    region.Height = size;
    region.RockCoverage = rocks;
    region.TreeCoverage = trees;
    region.FoliageCoverage = foliage;
    return region;
}

RegionLayout Lay(const TRegion& region, const Lists& lists, std::uint32_t seed) {
    RandomSource random(seed);
    LayoutSources sources{random, lists.Rocks, lists.Trees, lists.Foliage, EveryOption};
    return LayOut(region, sources);
}

// Arguments: the region's side in nodes, then the tree coverage (rocks a
// quarter of it, foliage as many as trees).
void BM_Layout(benchmark::State& state) {
    const auto trees = static_cast<int>(state.range(1));
    const TRegion region = Region(static_cast<int>(state.range(0)), trees / 4, trees, trees);
    const Lists lists;
    std::uint32_t seed = 1;
    std::size_t placed = 0;
    for (auto _ : state) {
        const RegionLayout layout = Lay(region, lists, seed++);
        placed = layout.Objects.size();
        benchmark::DoNotOptimize(layout.Objects.data());
    }
    state.counters["objects"] = static_cast<double>(placed);
}
BENCHMARK(BM_Layout)->Args({256, 40})->Args({256, 40000})->Unit(benchmark::kMillisecond);

// What the live preview does on each change: the layout at the default
// coverages, then its picture.
void BM_Preview(benchmark::State& state) {
    const TRegion region = Region(static_cast<int>(state.range(0)));
    const Lists lists;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const PreviewImage image = RenderPreview(Lay(region, lists, seed++));
        benchmark::DoNotOptimize(image.Bytes.data());
    }
}
BENCHMARK(BM_Preview)->Arg(32)->Arg(256)->Unit(benchmark::kMillisecond);

// The same with relief 60 and three levels, as the form draws it: the
// relief's plan, the layout over its floors, then the picture (2 px/m at
// 256 x 256). The second argument 1 times the picture alone, 2 the plan
// alone, 3 the whole at the window's 248 pixels a side.
void BM_ReliefPreview(benchmark::State& state) {
    const auto size = static_cast<std::int32_t>(state.range(0));
    const auto part = state.range(1);
    const TRegion region = Region(size);
    const Lists lists;
    std::uint32_t seed = 1;
    const auto plan = [&](RandomSource& random) {
        return PlanTerrain({1, 1, size, size}, {60, 3, 1, 4}, random);
    };
    const auto layOut = [&](const TerrainPlan& relief, RandomSource& random) {
        const RegionGround ground = GroundOf(relief, 0);
        LayoutSources sources{random,        lists.Rocks, lists.Trees,
                              lists.Foliage, EveryOption, &ground};
        return std::vector<RegionLayout>{LayOut(region, sources)};
    };
    RandomSource fixed(seed);
    const TerrainPlan fixedPlan = plan(fixed);
    const std::vector<RegionLayout> fixedWorld = layOut(fixedPlan, fixed);
    for (auto _ : state) {
        if (part == 2) {
            RandomSource random(seed++);
            const TerrainPlan relief = plan(random);
            benchmark::DoNotOptimize(relief.Pieces.data());
            continue;
        }
        if (part == 1) {
            const PreviewImage image = RenderPreview(fixedWorld, fixedPlan);
            benchmark::DoNotOptimize(image.Bytes.data());
            continue;
        }
        RandomSource random(seed++);
        const TerrainPlan relief = plan(random);
        const PreviewImage image =
            RenderPreview(layOut(relief, random), relief, part == 3 ? 248 : MaxPreviewSide);
        benchmark::DoNotOptimize(image.Bytes.data());
    }
}
BENCHMARK(BM_ReliefPreview)
    ->Args({32, 0})
    ->Args({256, 0})
    ->Args({256, 1})
    ->Args({256, 2})
    ->Args({256, 3})
    ->Unit(benchmark::kMillisecond);

} // namespace
