#pragma once

#include "check/map_check.h"
#include "command/generate_command.h"
#include "failure_of.h"
#include "faulty_file_system.h"
#include "map/catalog.h"
#include "platform/settings_store.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A default map with every type selected, ready to run the Generate command
// into a temporary folder, with predictable GUIDs and a clock that steps.
class FakeClock final : public Clock {
public:
    std::int64_t MonotonicMilliseconds() override { return Now += Step; }
    std::uint32_t UtcMillisecondsOfDay() override { return 0; }
    std::string LocalTimeStamp() override { return Stamp; }
    std::int64_t Now = 1000;
    std::string Stamp = "2026-12-14-094934";
    std::int64_t Step = 21;
};

class GenerateCommandTest : public testing::Test {
protected:
    TempFolder temp;
    TMap map;
    RandomSource random{1};
    CountingGuidSource guidSource{0x00A0B0C0};
    FakeClock clock;
    FaultyFileSystem fileSystem; // the system's own until a test sets a fault
    GenerateServices services{random, guidSource, clock, fileSystem};
    TypeSelection rocks{RockTypes().DisplayNames()};
    TypeSelection trees{TreeTypes().DisplayNames()};
    TypeSelection foliage{FoliageTypes().DisplayNames()};
    GenerateInputs inputs;
    std::string folder = temp / "my_map";

    void SetUp() override {
        MemorySettingsStore settings;
        LoadDefaults(map, settings);
        inputs.Texts = {folder, "This is my map.", "My Map", "Jane Doe"};
        inputs.HeightText = "32";
        inputs.WidthText = "32";
        inputs.Types[0] = {&rocks, &trees, &foliage};
    }

    TRegion& Region(int index = 0) { return map.Regions.GetRegion(index); }
    // A world of columns x rows regions of width x height nodes, named
    // region_1, region_2, ...
    void MakeWorld(int columns, int rows, const char* width, const char* height) {
        map.WorldColumns = columns;
        for (int k = 2; k <= columns * rows; ++k)
            map.Regions.Add().Name = "region_" + std::to_string(k);
        inputs.WidthText = width;
        inputs.HeightText = height;
    }
    GenerateSummary Run() { return RunGenerate(map, inputs, services); }
    std::string Failure() {
        return FailureOf([&] { Run(); });
    }
    std::string File(const std::string& tail) {
        return ReadFile(std::filesystem::path(folder) / tail);
    }
    bool NothingWritten() { return std::filesystem::is_empty(temp.Path()); }
    // What the map check finds in the map written, one line a problem.
    std::vector<std::string> Problems() {
        std::vector<std::string> lines;
        for (const MapProblem& problem : CheckMap(folder, SystemFiles()).Problems)
            lines.push_back(ProblemLine(problem));
        return lines;
    }
};
