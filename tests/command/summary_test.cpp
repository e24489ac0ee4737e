/*
 * Checks that SummaryText turns a GenerateSummary into the text shown after a map is made: a fixed
 * heading, then one line per figure, each ended by a lone carriage return rather than CR LF. Each
 * test builds a default GenerateSummary, sets only the fields its cases vary and compares the
 * whole text, so a line added, dropped or moved fails every case. Fields left unset show as zero,
 * as in "Time to generate: 0ms". The backup, relief and theme lines are left out when those fields
 * keep their defaults.
 */
#include "command/summary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(SummaryText, ShowsEachFigureOnItsOwnCrEndedLine) {
    // Each row pairs inputs with the exact text expected; Reason names the row in a failure
    // message, since every row runs in the one test.
    const struct {
        const char* Reason;
        int Regions;
        std::int64_t Nodes, Objects, Elapsed;
        const char* Backup;
        const char* Text;
    } cases[] = {
        {"the default map, made at once", 1, 1024, 170, 0, "",
         "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
         "Time to generate: 0ms\rRegions: 1\rNodes: 1024\rObjects: 170\r"},
        {"every figure different, so none stands in another's place", 2, 6, 9, 12345, "",
         "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
         "Time to generate: 12345ms\rRegions: 2\rNodes: 6\rObjects: 9\r"},
        {"a map replaced: where the old one went, after an empty line", 1, 4, 1, 3,
         "/maps/.terrasow/backups/m-2026-12-14-094934",
         "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
         "Time to generate: 3ms\rRegions: 1\rNodes: 4\rObjects: 1\r"
         "\rThe previous map was moved to /maps/.terrasow/backups/m-2026-12-14-094934\r"},
    };
    for (const auto& c : cases) {
        GenerateSummary summary;
        summary.Regions = c.Regions;
        summary.Nodes = c.Nodes;
        summary.Objects = c.Objects;
        summary.ElapsedMilliseconds = c.Elapsed;
        summary.Backup = c.Backup;
        // An empty Backup adds nothing after the objects' line, while a non-empty one adds an
        // empty line and then the path after "The previous map was moved to".
        EXPECT_EQ(SummaryText(summary), c.Text) << c.Reason;
    }
}

// The relief's lines come after the objects' and before the seed: the
// plateaus (all of them reachable, or none), mesas and lowered plateaus of
// either kind only when there are any.
TEST(SummaryText, CountsWhatTheReliefHolds) {
    // PlanFigures is filled by position: plateaus, mesas, cliff pieces, ramps, plateaus lowered
    // for lack of room, plateaus lowered to join cut-off ground, and whether the plan was written
    // flat. Rows giving five values leave the last two at their defaults. Cliff pieces and ramps
    // are shown even at 0, mesas only when there are some, and with 0 plateaus the "every one
    // reachable" tail is dropped.
    const struct {
        const char* Reason;
        PlanFigures Relief;
        const char* Lines;
    } cases[] = {
        {"plateaus and ramps",
         {7, 0, 412, 9, 0},
         "Plateaus: 7, every one reachable\rCliff pieces: 412\rRamps: 9\r"},
        {"no plateau at all",
         {0, 0, 0, 0, 2},
         "Plateaus: 0\rCliff pieces: 0\rRamps: 0\rPlateaus lowered for lack of room: 2\r"},
        {"mesas behind tall cliffs",
         {2, 3, 120, 2, 0},
         "Plateaus: 2, every one reachable\rMesas: 3\rCliff pieces: 120\rRamps: 2\r"},
        {"plateaus lowered for each reason, each told apart",
         {5, 0, 300, 6, 1, 2},
         "Plateaus: 5, every one reachable\rCliff pieces: 300\rRamps: 6\r"
         "Plateaus lowered for lack of room: 1\rPlateaus lowered to join cut-off ground: 2\r"},
        {"a plan written flat as a last resort says so, not that it lacked room",
         {0, 0, 0, 0, 0, 0, true},
         "Plateaus: 0\rCliff pieces: 0\rRamps: 0\rRelief left out: the planned relief broke the "
         "terrain kit's rules, so the map is flat. Please report this seed.\r"},
    };
    // The fixed figures and Seed 5 pin the relief's lines between "Objects: 1" and "Seed: 5"; only
    // Relief differs from row to row.
    for (const auto& c : cases) {
        GenerateSummary summary;
        summary.Regions = 1;
        summary.Nodes = 4;
        summary.Objects = 1;
        summary.Relief = c.Relief;
        summary.Seed = 5;
        EXPECT_EQ(SummaryText(summary),
                  std::string("Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
                              "Time to generate: 0ms\rRegions: 1\rNodes: 4\rObjects: 1\r") +
                      c.Lines + "Seed: 5\r")
            << c.Reason;
    }
}

// The themes' line follows the regions': one theme for a map all of it,
// each region's in order for a mixed one, none when all are Classic.
TEST(SummaryText, NamesTheRegionsThemes) {
    using Themes = std::vector<std::pair<std::string, RegionTheme>>;
    // Regions holds name and theme pairs in region order; an empty Line means the summary has no
    // themes line at all.
    const struct {
        const char* Reason;
        Themes Regions;
        const char* Line;
    } cases[] = {
        {"Classic only, as maps have always been",
         {{"region_1", RegionTheme::Classic}, {"region_2", RegionTheme::Classic}},
         ""},
        {"one theme for every region", {{"north", RegionTheme::DryGrass}}, "Theme: Dry grass\r"},
        {"regions of one theme",
         {{"a", RegionTheme::Snow}, {"b", RegionTheme::Snow}},
         "Theme: Snow\r"},
        {"a mixed world names every region, Classic ones too",
         {{"region_1", RegionTheme::Snow},
          {"region_2", RegionTheme::Classic},
          {"region_3", RegionTheme::Desert}},
         "Themes: region_1 Snow, region_2 Classic, region_3 Desert\r"},
    };
    for (const auto& c : cases) {
        GenerateSummary summary;
        // Regions is set to the number of pairs so the Regions line agrees with the list, for
        // example 3 for the mixed row.
        summary.Regions = static_cast<int>(c.Regions.size());
        summary.Themes = c.Regions;
        // The themes line is expected right after the Regions line and before Nodes; nodes and
        // objects stay at 0.
        EXPECT_EQ(SummaryText(summary),
                  "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
                  "Time to generate: 0ms\rRegions: " +
                      std::to_string(c.Regions.size()) + "\r" + c.Line + "Nodes: 0\rObjects: 0\r")
            << c.Reason;
    }
}

} // namespace
