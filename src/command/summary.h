#pragma once

#include "map/theme.h"
#include "terrain/stage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The figures of a finished run.
struct GenerateSummary {
    int Regions = 0;
    std::vector<std::pair<std::string, RegionTheme>> Themes; // each region's name and theme
    std::int64_t Nodes = 0;
    std::int64_t Objects = 0;
    std::int64_t NotPlaced = 0; // objects the layout found no room for
    std::int64_t ElapsedMilliseconds = 0;
    std::string Backup; // where the map the run replaced went; empty when there was none
    std::vector<std::string> RemovedBackups; // older backups removed, as only the last are kept
    std::string Recovered; // what the run put right of an earlier run's replacement first
    std::optional<std::uint32_t> Seed; // the random state the run started from, when told
    // The relief's figures (PlanFigures, terrain/stage.h); none on a flat map.
    std::optional<PlanFigures> Relief;
};

// The text both front ends show, lines ended by CR:
// "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
// "Time to generate: <ms>ms\rRegions: <n>\r",
// when some region is not Classic "Theme: Snow\r" if all share one theme,
// else "Themes: region_1 Snow, region_2 Classic\r" (every region in order),
// "Nodes: <n>\rObjects: <n>\r",
// when some objects found no room "Objects not placed for lack of room: <n>\r",
// with relief "Plateaus: <n>, every one reachable\r" ("Plateaus: 0\r" for
// none), when there are mesas "Mesas: <n>\r", then "Cliff pieces: <n>\r"
// "Ramps: <n>\r", when some plateaus had no room for their cliff or a
// ramp "Plateaus lowered for lack of room: <n>\r", and when some were
// lowered to join ground they cut off "Plateaus lowered to join cut-off
// ground: <n>\r",
// when the seed is told "Seed: <n>\r",
// when the run replaced a map, "\rThe previous map was moved to <path>\r",
// for each older backup removed "The older backup <path> was removed.\r",
// and, when it first put right an earlier run's replacement, "\r<what it did>\r".
std::string SummaryText(const GenerateSummary& summary);

// The relief's lines of that text, from "Plateaus: " on; "" on a flat map.
// The command line prints them for a preview drawn without a map.
std::string ReliefSummaryText(const std::optional<PlanFigures>& relief);
// Likewise the themes' line; "" when every region is Classic.
std::string ThemesSummaryText(const std::vector<std::pair<std::string, RegionTheme>>& themes);
