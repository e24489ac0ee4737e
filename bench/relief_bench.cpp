#include "terrain/door_links.h"
#include "terrain/terrain_plan.h"

#include <benchmark/benchmark.h>

namespace {

// The relief of a 256 x 256 region with three levels, as bench/compare.sh
// writes it: the plan alone, before any file.
void BM_PlanTerrain256(benchmark::State& state) {
    for (auto _ : state) {
        RandomSource random(1);
        const TerrainPlan plan = PlanTerrain({1, 1, 256, 256}, {60, 3, 1, 4}, random);
        benchmark::DoNotOptimize(plan.Pieces.data());
    }
}
BENCHMARK(BM_PlanTerrain256)->Unit(benchmark::kMillisecond);

// The door graph's rules checked over the same plan: what every plan costs
// for the guarantee that no broken graph is written.
void BM_DoorGraphProblems256(benchmark::State& state) {
    RandomSource random(1);
    const TerrainPlan plan = PlanTerrain({1, 1, 256, 256}, {60, 3, 1, 4}, random);
    for (auto _ : state)
        benchmark::DoNotOptimize(DoorGraphProblems(plan).size());
}
BENCHMARK(BM_DoorGraphProblems256)->Unit(benchmark::kMillisecond);

} // namespace
