/*
 * Tests worlds of several regions made from the command line. It checks the summary's region, node
 * and object counts, files written in the last region, the check command's verdict, region names
 * reaching the neighbours' stitch helpers, and refusals of bad sizes and names. Each refusal case
 * runs with the same small size and output, and must end with status 1, the exact message, and no
 * map folder.
 */
#include "cli_folder_test.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A world from the command line, and the check of what it wrote.
using CliWorldTest = CliFolderTest;

TEST_F(CliWorldTest, WritesAStitchedWorldThatTheCheckFindsSound) {
    const CliRun run = Run({"--world", "3x3", "--width", "16", "--height", "16", "--output", Map});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Nine regions of 16 by 16 nodes give 9 × 256 = 2304 nodes.
    EXPECT_NE(run.Out.find("\nRegions: 9\nNodes: 2304\nObjects: 1530\n"), std::string::npos)
        << run.Out;
    // region_9 exists, so all nine regions were written under the default names.
    EXPECT_TRUE(fs::exists(fs::path(Map) / "regions/region_9/terrain_nodes/nodes.gas"));
    const CliRun check = Run({"check", Map});
    EXPECT_EQ(check.Status, 0) << check.Out;
    EXPECT_EQ(check.Out, "The map is sound.\n");
}

// Names and coverages reach every region; the names one by one.
TEST_F(CliWorldTest, RegionOptionsReachEveryRegion) {
    const CliRun run =
        Run({"--world", "2x1", "--width", "2", "--height", "2", "--region-name", "west,east",
             "--rocks", "1", "--trees", "0", "--foliage", "0", "--output", Map});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Two regions of 2 by 2 give 8 nodes. The objects come only from rocks, since trees and
    // foliage are 0.
    EXPECT_NE(run.Out.find("\nRegions: 2\nNodes: 8\nObjects: 2\n"), std::string::npos) << run.Out;
    const std::string helper = ReadFile(fs::path(Map) / "regions/east/editor/stitch_helper.gas");
    // East's stitch helper names west, so the names were given to the regions in order.
    EXPECT_NE(helper.find("dest_region = west;"), std::string::npos);
}

TEST_F(CliWorldTest, RefusesWorldsItCannotMake) {
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"--world", "3"},
         "terrasow-cli: '3' is not a world size: give columns x rows, such as 3x2\n"},
        {{"--world", "0x3"},
         "terrasow-cli: A world has at least one column and one row of regions; 0 x 3 has none.\n"},
        {{"--world", "2x$2"},
         "terrasow-cli: '2x$2' is not a world size: give columns x rows, such as 3x2\n"},
        {{"--world", "64x64"},
         "terrasow-cli: A world may hold at most 4095 regions; 64 x 64 regions make 4096.\n"},
        {{"--world", "2x2", "--region-name", "a,b"},
         "terrasow-cli: --region-name gives 2 names for a world of 4 regions: give one per "
         "region, separated by commas\n"},
        {{"--world", "2x1", "--region-name", "a,A"},
         "terrasow-cli: The region name 'A' is given to two regions: each region needs a folder "
         "of its own.\n"},
        {{"--world", "2x1", "--region-name", "west,east (old)"},
         "terrasow-cli: The region name 'east (old)' cannot contain a space or the characters "
         "( ): in a world each region's name is a block name in its neighbours' stitch helpers, "
         "which may hold only the letters A to Z and a to z, the digits 0 to 9, '_', '.' and "
         "'-'.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.Args;
        // Every case asks for a tiny 2 by 2 map, so the refusal must come before any writing.
        args.insert(args.end(), {"--width", "2", "--height", "2", "--output", Map});
        const CliRun run = Run(args);
        EXPECT_EQ(run.Status, 1) << c.Message;
        EXPECT_EQ(run.Err, c.Message);
        EXPECT_FALSE(fs::exists(Map)) << c.Message;
    }
}

} // namespace
