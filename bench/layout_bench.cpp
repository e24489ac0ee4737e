// The natural layout and its preview, as the window's live preview runs them
// on every change. Run with build/terrasow_bench --benchmark_filter=Layout
// or =Preview; never part of the test run.
#include "map/catalog.h"
#include "map/layout.h"
#include "preview/render_preview.h"

#include <benchmark/benchmark.h>

#include <cstdint>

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

} // namespace
