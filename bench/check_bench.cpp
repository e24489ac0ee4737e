// Benchmarks of reading and checking large maps: one generated 256 x 256
// region, and a world of 70 regions with relief. Run with build/terrasow_bench; they are never part
// of the test run.
#include "check/map_check.h"
#include "check/map_folder.h"
#include "command/generate_command.h"
#include "gas/gas_reader.h"
#include "map/catalog.h"
#include "map/map.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

// Written once, under the system's temporary folder, and removed at exit.
class LargeMap {
public:
    LargeMap() {
        std::random_device random;
        Root =
            std::filesystem::temp_directory_path() / ("terrasow-bench-" + std::to_string(random()));
        Folder = (Root / "large").string();
        TMap map;
        MemorySettingsStore settings;
        LoadDefaults(map, settings);
        TypeSelection rocks(RockTypes().DisplayNames());
        TypeSelection trees(TreeTypes().DisplayNames());
        TypeSelection foliage(FoliageTypes().DisplayNames());
        GenerateInputs inputs;
        inputs.Texts = {Folder, "A large map.", "Large", "Bench"};
        inputs.WidthText = "256";
        inputs.HeightText = "256";
        inputs.Types[0] = {&rocks, &trees, &foliage};
        RandomSource randomSource(1);
        CountingGuidSource guids;
        SystemClock clock;
        GenerateServices services{randomSource, guids, clock, SystemFiles()};
        RunGenerate(map, inputs, services);
    }
    ~LargeMap() {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    LargeMap(const LargeMap&) = delete;
    LargeMap& operator=(const LargeMap&) = delete;

    std::filesystem::path Root;
    std::string Folder;
};

const std::string& LargeMapFolder() {
    static const LargeMap map;
    return map.Folder;
}

// A world of 7 x 10 regions of 32 x 35 nodes with relief 60 and 3 levels:
// about 78,000 nodes in 70 regions, as many as the world editor's large
// maps hold, most of them pieces of the terrain kit.
class ReliefWorld {
public:
    ReliefWorld() {
        std::random_device random;
        Root = std::filesystem::temp_directory_path() /
               ("terrasow-bench-relief-" + std::to_string(random()));
        Folder = (Root / "relief").string();
        TMap map;
        MemorySettingsStore settings;
        LoadDefaults(map, settings);
        map.WorldColumns = 7;
        for (int k = 2; k <= 70; ++k)
            map.Regions.Add().Name = "region_" + std::to_string(k);
        TypeSelection rocks(RockTypes().DisplayNames());
        TypeSelection trees(TreeTypes().DisplayNames());
        TypeSelection foliage(FoliageTypes().DisplayNames());
        GenerateInputs inputs;
        inputs.Texts = {Folder, "A relief world.", "Relief", "Bench"};
        inputs.WidthText = "32";
        inputs.HeightText = "35";
        inputs.Types[0] = {&rocks, &trees, &foliage};
        inputs.Relief = {60, 3, 1, 4};
        RandomSource randomSource(9);
        CountingGuidSource guids;
        SystemClock clock;
        GenerateServices services{randomSource, guids, clock, SystemFiles()};
        RunGenerate(map, inputs, services);
    }
    ~ReliefWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    ReliefWorld(const ReliefWorld&) = delete;
    ReliefWorld& operator=(const ReliefWorld&) = delete;

    std::filesystem::path Root;
    std::string Folder;
};

// The largest file of the map, about 44 MB, read into its tree.
void BM_ReadGasNodes256(benchmark::State& state) {
    std::string reason;
    const std::unique_ptr<InputFile> file = SystemFiles().Read(
        JoinPath(LargeMapFolder(), "regions/region_1/terrain_nodes/nodes.gas"), reason,
        LargestMapFile);
    if (!file) {
        state.SkipWithError(reason.c_str());
        return;
    }
    for (auto _ : state) {
        const GasDocument gas = ReadGas(file->Bytes());
        benchmark::DoNotOptimize(gas.Errors().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file->Bytes().size()));
}
BENCHMARK(BM_ReadGasNodes256)->Unit(benchmark::kMillisecond);

// The densest text of blocks there is, 4 MB of "[]{}": the cost of a block
// of the tree, which a hostile file multiplies by a million.
void BM_ReadGasTinyBlocks(benchmark::State& state) {
    std::string text = "[t:terrain_nodes,n:siege_node_list]{";
    for (int i = 0; i < (1 << 20); ++i)
        text += "[]{}";
    text += "}";
    for (auto _ : state) {
        const GasDocument gas = ReadGas(text);
        benchmark::DoNotOptimize(gas.Errors().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadGasTinyBlocks)->Unit(benchmark::kMillisecond);

// The whole check, files read from the disk's cache included.
void BM_CheckMap256(benchmark::State& state) {
    const std::string& folder = LargeMapFolder();
    for (auto _ : state) {
        const MapCheck check = CheckMap(folder, SystemFiles());
        if (!check.NotAMap.empty() || !check.Problems.empty()) {
            state.SkipWithError("the generated map is not sound");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_CheckMap256)->Unit(benchmark::kMillisecond);

// The whole check of the relief world, the replay of every region's door
// graph over the terrain kit's cells included.
void BM_CheckReliefWorld70(benchmark::State& state) {
    static const ReliefWorld world;
    for (auto _ : state) {
        const MapCheck check = CheckMap(world.Folder, SystemFiles());
        if (!check.NotAMap.empty() || !check.Problems.empty()) {
            state.SkipWithError("the generated relief world is not sound");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 70 * 32 * 35);
}
BENCHMARK(BM_CheckReliefWorld70)->Unit(benchmark::kMillisecond);

} // namespace
