// Micro-benchmarks of the hot paths of writing a large map. Run with
// build/terrasow_bench; they are never part of the test run.
#include "map/catalog.h"
#include "map/generate.h"
#include "map/turn.h"
#include "terrain/relief_nodes.h"
#include "writer/node_list.h"
#include "writer/value_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

void BM_FloatText(benchmark::State& state) {
    RandomSource random(1);
    char out[MaxFloatTextSize];
    for (auto _ : state) {
        benchmark::DoNotOptimize(PutFloatText(out, random.NextReal()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloatText);

// An object's turn from its drawn orientation, numerators as random as
// Generate's.
void BM_HalfTurnSinCos(benchmark::State& state) {
    RandomSource random(1);
    for (auto _ : state) {
        const auto numerator = static_cast<std::uint32_t>(random.NextReal() * 4294967296.0);
        benchmark::DoNotOptimize(HalfTurnSinCos(numerator));
    }
}
BENCHMARK(BM_HalfTurnSinCos);

// The text of both numbers of a turn. They are not multiples of 2^-32, so
// FloatText takes its general way for them.
void BM_HalfTurnText(benchmark::State& state) {
    RandomSource random(1);
    std::array<SinCos, 4096> turns;
    for (SinCos& turn : turns)
        turn = HalfTurnSinCos(static_cast<std::uint32_t>(random.NextReal() * 4294967296.0));
    char out[2 * MaxFloatTextSize];
    std::size_t i = 0;
    for (auto _ : state) {
        const SinCos& turn = turns[i++ % turns.size()];
        benchmark::DoNotOptimize(PutFloatText(PutFloatText(out, turn.Sin), turn.Cos));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HalfTurnText);

void BM_NodeGuidText(benchmark::State& state) {
    char out[10] = {'0', 'x'};
    std::uint32_t data1 = 0x12345678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PutHex8(out + 2, data1++));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NodeGuidText);

void BM_NodeBlock(benchmark::State& state) {
    TNode node;
    node.Guid.Data1 = 0x00ABCDEF;
    for (int door = 1; door <= 4; ++door) {
        node.Door(door).Id = door;
        node.Door(door).FarDoor = (door + 1) % 4 + 1;
        node.Door(door).FarGuid.Data1 = 0x1000u + static_cast<std::uint32_t>(door);
    }
    TRegion region;
    region.Nodes.Meshes = {ClassicGroundMesh};
    const MeshLook look = MeshLooks(region, 1)[0];
    char out[MaxNodeBlockSize];
    std::size_t size = 0;
    for (auto _ : state) {
        size = static_cast<std::size_t>(PutNodeBlock(out, node, look, "grs01") - out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_NodeBlock);

void BM_Generate256(benchmark::State& state) {
    CountingGuidSource source;
    RandomSource random(1);
    TypeSelection rocks(RockTypes().DisplayNames());
    TypeSelection trees(TreeTypes().DisplayNames());
    TypeSelection foliage(FoliageTypes().DisplayNames());
    TRegion region;
    region.Width = 256;
    region.Height = 256;
    for (auto _ : state) {
        NodeGuids guids(source);
        GenerateSources sources{random, guids, rocks, trees, foliage};
        Generate(region, sources);
        benchmark::DoNotOptimize(region.Nodes.All().data());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_Generate256)->Unit(benchmark::kMillisecond);

// The same region themed: its objects from the snow catalogs, and every node
// a generic floor of the kit, planned for the world and given its doors.
void BM_GenerateThemed256(benchmark::State& state) {
    CountingGuidSource source;
    RandomSource random(1);
    TypeSelection rocks(RockTypes(RegionTheme::Snow).DisplayNames());
    TypeSelection trees(TreeTypes(RegionTheme::Snow).DisplayNames());
    TypeSelection foliage(FoliageTypes(RegionTheme::Snow).DisplayNames());
    TRegionList regions;
    TRegion& region = regions.Add();
    region.Width = 256;
    region.Height = 256;
    region.Theme = RegionTheme::Snow;
    for (auto _ : state) {
        NodeGuids guids(source);
        const TerrainPlan plan = PlanTerrain({1, 1, 256, 256, true}, {}, random);
        GenerateSources sources{random, guids, rocks, trees, foliage};
        Generate(region, sources);
        BuildReliefNodes(plan, regions);
        benchmark::DoNotOptimize(region.Nodes.All().data());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_GenerateThemed256)->Unit(benchmark::kMillisecond);

} // namespace
