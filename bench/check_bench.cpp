// Benchmarks of reading and checking large maps: generated square regions
// of 128 to 512 nodes a side, and a world of 70 regions with relief. Run with
// build/terrasow_bench; they are never part of the test run.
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

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

// A region of side x side nodes, written once under the system's temporary
// folder, and removed at exit.
class LargeMap {
public:
    explicit LargeMap(int side) {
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
        inputs.WidthText = std::to_string(side);
        inputs.HeightText = std::to_string(side);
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

const std::string& LargeMapFolder(int side) {
    static std::map<int, std::unique_ptr<LargeMap>> maps;
    std::unique_ptr<LargeMap>& map = maps[side];
    if (!map)
        map = std::make_unique<LargeMap>(side);
    return map->Folder;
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

// Every block of a text entered and every value handed out, as the check
// reads a file; the blocks in it.
std::size_t ReadEveryBlock(std::string_view text) {
    GasReader gas(text);
    std::size_t blocks = 0;
    while (true) {
        const std::size_t depth = gas.Depth();
        const std::optional<GasItem> item = gas.Next();
        if (!item && depth == 0)
            return blocks;
        if (item && item->IsBlock) {
            gas.Enter();
            ++blocks;
        }
    }
}

// The largest file of a 256 x 256 map, about 44 MB, read through.
void BM_ReadGasNodes256(benchmark::State& state) {
    std::string reason;
    const std::unique_ptr<InputFile> file = SystemFiles().Read(
        JoinPath(LargeMapFolder(256), "regions/region_1/terrain_nodes/nodes.gas"), reason,
        LargestMapFile);
    if (!file) {
        state.SkipWithError(reason.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEveryBlock(file->Bytes()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file->Bytes().size()));
}
BENCHMARK(BM_ReadGasNodes256)->Unit(benchmark::kMillisecond);

// The densest text of blocks there is, 4 MB of "[]{}": the cost of a block,
// which a hostile file multiplies by a million.
void BM_ReadGasTinyBlocks(benchmark::State& state) {
    std::string text = "[t:terrain_nodes,n:siege_node_list]{";
    for (int i = 0; i < (1 << 20); ++i)
        text += "[]{}";
    text += "}";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEveryBlock(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadGasTinyBlocks)->Unit(benchmark::kMillisecond);

// The whole check of a region of side x side nodes, files read from the
// disk's cache included: the check's time grows with the size of the map's
// files, so the time of a node grows only as far as the map's tables outgrow
// the processor's caches (about a tenth from 256 to 512).
void BM_CheckMap(benchmark::State& state) {
    const auto side = static_cast<int>(state.range(0));
    const std::string& folder = LargeMapFolder(side);
    for (auto _ : state) {
        const MapCheck check = CheckMap(folder, SystemFiles());
        if (!check.NotAMap.empty() || !check.Problems.empty()) {
            state.SkipWithError("the generated map is not sound");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_CheckMap)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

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
