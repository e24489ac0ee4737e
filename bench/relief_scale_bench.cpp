// How the relief's plan grows with the world: a square region of three
// levels at three sides, each four times the cells of the last. Its time
// per cell should stay flat; the fitted complexity says so at a glance.
#include "terrain/terrain_plan.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PlanTerrainBySide(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        RandomSource random(1);
        const TerrainPlan plan = PlanTerrain({1, 1, side, side}, {60, 3, 1, 4}, random);
        benchmark::DoNotOptimize(plan.Pieces.data());
    }
    state.SetComplexityN(std::int64_t{side} * side);
    state.counters["time per cell"] = benchmark::Counter(
        static_cast<double>(std::int64_t{side} * side),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlanTerrainBySide)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
