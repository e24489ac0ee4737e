// Micro-benchmarks of the hot paths of writing a large map. Run with
// build/terrasow_bench; they are never part of the test run.
#include "map/catalog.h"
#include "map/generate.h"
#include "writer/node_list.h"
#include "writer/value_text.h"

#include <benchmark/benchmark.h>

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
    char out[MaxNodeBlockSize];
    std::size_t size = 0;
    for (auto _ : state) {
        size = static_cast<std::size_t>(PutNodeBlock(out, node) - out);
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

} // namespace
