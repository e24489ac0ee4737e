/*
 * Tests the check subcommand of the command-line app against a small map that SetUp generates
 * through the same app into a temporary folder. Tests edit a gas file by replacing text, run the
 * check, and compare standard output, standard error and exit status. The statuses are 0 for a
 * sound map (notes allowed), 1 for problems or a stopped check, 2 for a folder that is no map, 3
 * for output that cannot be written, and higher for usage errors.
 */
#include "cli/cli_app.h"

#include "map/map.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"

#include "cli_run.h"
#include "fixed_clock.h"
#include "run_cli.h"
#include "system_reasons.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// terrasow-cli check beside the options that generate: a small map is
// generated first, through the same program, for the check to read.
class CheckCommandTest : public testing::Test {
protected:
    void SetUp() override {
        // The expected line numbers and node identifiers in the tests below are those of this 3 by
        // 2 map generated with seed 1.
        ASSERT_EQ(Run({"--output", Map, "--width", "3", "--height", "2", "--seed", "1", "--author",
                       "Jane Doe", "--quiet"})
                      .Status,
                  0);
    }

    // Every run shares the fixture's settings, GUID source and clock. The documents path is
    // captured by value, so the lambda does not refer back to the fixture.
    CliRun Run(std::vector<std::string> args) {
        const std::string documents = Documents;
        return RunCliWith(std::move(args), {Settings, Guids, Time, SystemFiles(),
                                            [documents] { return documents; }});
    }

    // Only the first occurrence of from is replaced. When from is absent, the assertion fails the
    // test and the file is left untouched.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = fs::path(Map) / file;
        std::string text = ReadFile(path);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        WriteFile(path, text.replace(at, from.size(), to));
    }

    TempFolder Temp;
    std::string Map = Temp / "map";
    std::string Documents = Temp / "docs";
    MemorySettingsStore Settings;
    CountingGuidSource Guids{0x00A0B0C0};
    FixedClock Time;
};

TEST_F(CheckCommandTest, SoundMapExitsZero) {
    const CliRun run = Run({"check", Map});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "The map is sound.\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(CheckCommandTest, EachProblemOnALineThenTheirNumber) {
    Replace("regions/region_1/main.gas", "created = Jane Doe,", "created = Jane // Doe,");
    const CliRun one = Run({"check", Map});
    EXPECT_EQ(one.Status, 1);
    EXPECT_EQ(one.Out, "regions/region_1/main.gas:3: the value of 'created' is cut short by '//': "
                       "the rest of its line is a comment\n"
                       "1 problem found (texts the gas reader cannot read: 1).\n");
    EXPECT_EQ(one.Err, "");

    // Dropping this one entry, its CR LF included, leaves a node that the index does not list. The
    // first edit is still in place, so two problems are expected.
    Replace("regions/region_1/index/streamer_node_index.gas", "\tx * = 0x00A0B0C5;\r\n", "");
    const CliRun two = Run({"check", Map});
    EXPECT_EQ(two.Status, 1);
    // Lines come sorted by file path, not in the order of the edits, and the summary lists each
    // kind with its count.
    EXPECT_EQ(two.Out, "regions/region_1/index/streamer_node_index.gas:1: does not list node "
                       "0x00A0B0C5 of regions/region_1/terrain_nodes/nodes.gas:147\n"
                       "regions/region_1/main.gas:3: the value of 'created' is cut short by '//': "
                       "the rest of its line is a comment\n"
                       "2 problems found (nodes missing from the node index: 1; texts the gas "
                       "reader cannot read: 1).\n");
}

// What the editor's own maps do is told as a note, and leaves the map sound.
TEST_F(CheckCommandTest, NotesLeaveTheMapSound) {
    // The object and its index entry are both moved to the same new identifier. The index
    // therefore still agrees, and only the object standing outside its region's range is reported,
    // as a note.
    Replace("regions/region_1/objects/non_interactive.gas", "n:0x00100000]", "n:0x00200000]");
    Replace("regions/region_1/index/streamer_node_content_index.gas", "= 0x00100000;",
            "= 0x00200000;");
    const CliRun run = Run({"check", Map});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "regions/region_1/objects/non_interactive.gas:1: note: object 0x00200000 is "
                       "outside its region's scid_range 1 (0x00100000 to 0x001FFFFF)\n"
                       "1 note (objects outside their region's scid_range: 1).\n"
                       "The map is sound (1 note).\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(CheckCommandTest, FolderWithoutAMapExitsTwoAndSaysSo) {
    const std::string empty = Temp / "empty";
    fs::create_directory(empty);
    const CliRun run = Run({"check", empty});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "terrasow-cli: " + empty + " is not a map: its main.gas cannot be read: " +
                           MissingFileReason + "\n");
}

// What was found must reach its reader whole: output that cannot be
// written has its own status, whatever the check found.
TEST_F(CheckCommandTest, LostOutputExitsThree) {
    // The documents folder is left empty here, since the check is handed its folder directly.
    const CliServices services{Settings, Guids, Time, SystemFiles(), [] { return std::string(); }};
    // A sound map and one with a problem must both end with status 3: failing to write outranks
    // what the check found.
    for (const bool problems : {false, true}) {
        if (problems)
            Replace("regions/region_1/main.gas", "created = Jane Doe,", "created = Jane // Doe,");
        std::ostringstream full;
        full.setstate(std::ios::badbit); // as a full disk leaves it
        const CliRun run = RunCliOn({"check", Map}, services, full);
        EXPECT_EQ(run.Status, 3) << problems;
        EXPECT_EQ(run.Err, "terrasow-cli: could not write to standard output\n") << problems;
    }
}

// Ctrl+C during a check ends it early; the program then ends as the signal
// ends it (cli/main.cpp).
TEST_F(CheckCommandTest, StoppedCheckSaysSoAndPrintsNothing) {
    CliServices services{Settings, Guids, Time, SystemFiles(), [] { return std::string(); }};
    // Asking to stop from the very start means the check is stopped before anything is printed.
    services.StopRequested = [] { return true; };
    const CliRun run = RunCliWith({"check", Map}, services);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "terrasow-cli: the check of " + Map + " was stopped\n");
}

// The check takes a folder and nothing of generating; none of these writes
// a map.
TEST_F(CheckCommandTest, UsageErrorsUseTheParsersExitCode) {
    // No folder, two folders, or a generation option before or after the folder all count as usage
    // errors.
    const std::vector<std::vector<std::string>> cases = {
        {"check"},
        {"check", "a", "b"},
        {"--width", "8", "check", "a"},
        {"check", "a", "--seed", "1"},
    };
    for (const auto& args : cases) {
        const CliRun run = Run(args);
        EXPECT_GT(run.Status, 2) << args.back();
        EXPECT_NE(run.Err, "") << args.back();
        EXPECT_EQ(run.Out, "") << args.back();
    }
    // Documents is where a generation without --output would write, so its absence after every
    // case is what is checked.
    EXPECT_FALSE(fs::exists(Documents));
}

} // namespace
