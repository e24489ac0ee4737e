/*
 * Runs RunGenerate through the GenerateCommandTest fixture and checks the outcome. Each test sets
 * the size texts, the map's texts, its regions and their coverages, runs into a temporary folder,
 * and then inspects the files written, the summary returned or the failure message. A golden
 * comparison pins every byte of a 3 by 2 map, also under a comma-decimal locale. Other tests count
 * lines of files or look for fragments in them. Refused inputs, unusable folders and file system
 * faults injected through FaultyFileSystem must leave the folder as it was, the random state
 * unchanged and the regions without nodes.
 */
#include "comma_locale.h"
#include "generate_command_fixture.h"
#include "platform/file_system.h"
#include "system_reasons.h"

#include <cstdlib>
#include <functional>

namespace fs = std::filesystem;

namespace {

// The golden check is shared here so the same map can also be compared under another locale.
class SmallMapTest : public GenerateCommandTest {
protected:
    // Every file of a small map, byte for byte. Set TERRASOW_UPDATE_GOLDEN=1
    // to write the files afresh after a deliberate change, then review the
    // diff.
    void ExpectTheGoldenTree() {
        inputs.HeightText = "2";
        inputs.WidthText = "3";
        // The CR LF in the description pins how a line break inside quoted text is written.
        inputs.Texts.Description = "Two lines\r\nof description.";
        Region().RockCoverage = 2;
        Region().TreeCoverage = 1;
        Region().FoliageCoverage = 2;
        Run();

        const fs::path golden = fs::path(TERRASOW_TEST_DATA) / "golden_3x2";
        // Any value of the variable, even an empty one, replaces the stored tree with the new
        // output before the comparison, which then passes.
        if (std::getenv("TERRASOW_UPDATE_GOLDEN")) {
            fs::remove_all(golden);
            fs::copy(folder, golden, fs::copy_options::recursive);
        }
        const auto files = ListFiles(folder);
        // The file lists are asserted first, so contents are compared only when both trees hold
        // the same 28 paths.
        ASSERT_EQ(files, ListFiles(golden));
        ASSERT_EQ(files.size(), 28u);
        for (const std::string& file : files)
            EXPECT_EQ(File(file), ReadFile(golden / file)) << file;
    }
};

TEST_F(SmallMapTest, MatchesTheGoldenTree) {
    ExpectTheGoldenTree();
}

// Positions, turns and scales keep their point where the locale writes a
// comma, as the Qt window's may.
TEST_F(SmallMapTest, IsTheSameInACommaLocale) {
    const CommaLocale comma;
    // Where no comma locale exists, the check would prove nothing, so the test is skipped.
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a comma decimal separator is installed";
    ExpectTheGoldenTree();
}

TEST_F(GenerateCommandTest, DefaultMapHasItsFiguresAndLineCounts) {
    // The default map is one region of 32 by 32 nodes, which is 1024. FakeClock steps 21 on each
    // reading, so start 1021 and end 1042 give 21 ms.
    const GenerateSummary summary = Run();
    EXPECT_EQ(summary.Regions, 1);
    EXPECT_EQ(summary.Nodes, 1024);
    EXPECT_EQ(summary.Objects, 170);
    EXPECT_EQ(summary.ElapsedMilliseconds, 21) << "monotonic end minus start";

    // Each per-node file has one line per node plus 3, so 1024 gives 1027. Logical flags take 9
    // lines a node: 9*1024+3 = 9219. The content index has 170 objects plus 3 lines, and each
    // object takes 8 lines in its file.
    const struct {
        const char* file;
        int lines;
    } cases[] = {
        {"regions/region_1/editor/light_locks.gas", 1027},
        {"regions/region_1/index/streamer_node_index.gas", 1027},
        {"regions/region_1/editor/logical_flags.gas", 9219},
        {"regions/region_1/index/streamer_node_content_index.gas", 173},
        {"regions/region_1/objects/non_interactive.gas", 170 * 8},
        {"main.gas", 24},
        {"info/start_positions.gas", 26},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountLines(File(c.file)), c.lines) << c.file;
    // The start position is the centre node, [16][16].
    const std::string centre = NodeGuidText(Region().Nodes(16, 16));
    // The start position's line carries the centre node's guid right after the "0.000000," field.
    EXPECT_NE(File("info/start_positions.gas").find("0.000000," + centre + ";"), std::string::npos);
}

TEST_F(GenerateCommandTest, EveryRegionGetsTheSameSizeAndItsNumber) {
    map.Regions.Add().Name = "second";
    map.Regions.Add().Name = "third";
    // Three regions of 20 by 10 nodes each make 600 nodes. Each region gets its 1-based number as
    // guid, in eight hex digits, and as scid_range.
    inputs.HeightText = "10";
    inputs.WidthText = "20";
    const GenerateSummary summary = Run();
    EXPECT_EQ(summary.Regions, 3);
    EXPECT_EQ(summary.Nodes, 600);
    const char* names[] = {"region_1", "second", "third"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Region(r).Height, 10);
        EXPECT_EQ(Region(r).Width, 20);
        const std::string region = std::string("regions/") + names[r];
        const std::string number = std::to_string(r + 1);
        EXPECT_NE(File(region + "/main.gas").find("\tx guid = 0x0000000" + number + ";\r\n"),
                  std::string::npos);
        EXPECT_NE(File(region + "/main.gas").find("\ti scid_range = " + number + ";\r\n"),
                  std::string::npos);
        EXPECT_NE(File(region + "/editor/stitch_helper.gas")
                      .find("\tsource_region_guid = 0x0000000" + number +
                            ";\r\n\tsource_region_name = " + std::string(names[r]) + ";\r\n"),
                  std::string::npos);
    }
}

TEST_F(GenerateCommandTest, RefusedInputsWriteNothing) {
    const struct {
        const char* height;
        const char* width;
        std::string description, displayName, author, regionName;
        const char* message;
    } cases[] = {
        {"x", "32", "", "", "", "r", "'x' is not a valid integer value"},
        {"32 ", "32", "", "", "", "r", "'32 ' is not a valid integer value"},
        {"", "32", "", "", "", "r", "'' is not a valid integer value"},
        {"32", "1.5", "", "", "", "r", "'1.5' is not a valid integer value"},
        {"0", "32", "", "", "", "r", "Floating point division by zero"},
        {"-1", "32", "", "", "", "r", "Range check error"},
        {"32", "32", "say \"hi\"", "", "", "r",
         "The description cannot contain the character \": the game would misread the map's "
         "files."},
        {"32", "32", "", "My \"Map\"", "", "r",
         "The display name cannot contain the character \": the game would misread the map's "
         "files."},
        {"32", "32", "", "", "Jane; Doe", "r",
         "The author cannot contain the character ;: the game would misread the map's files."},
        {"32", "32", "", "", "", "a{b",
         "The region name cannot contain the character {: the game would misread the map's files."},
        {"32", "32", "", "", "", "a\nb",
         "The region name cannot contain a line break: the game would misread the map's files."},
        {"32", "32", "", "", "Jane /* and */ Joe", "r",
         "The author cannot contain the characters /*: the game would misread the map's files."},
        {"32", "32", "", "", "[[Jane]]", "r",
         "The author cannot contain the characters [[: the game would misread the map's files."},
        {"32", "32", "", "", "", "north // south",
         "The region name cannot contain the characters //: the game would misread the map's "
         "files."},
        {"32", "32", "", "", "", "a\"b",
         "The region name cannot contain the character \": the game would misread the map's "
         "files."},
        {"32", "32", "", "", "", " north",
         "The region name cannot begin or end with a space: the game would misread the map's "
         "files."},
        {"32", "32", "", "", "", "north ",
         "The region name cannot begin or end with a space: the game would misread the map's "
         "files."},
        {"32", "32", "two]]", "", "", "r",
         "The description cannot contain the characters ]]: the game would misread the map's "
         "files."},
        {"32", "32", "", "My [[Map", "", "r",
         "The display name cannot contain the characters [[: the game would misread the map's "
         "files."},
        {"32", "32", "", "My\r\nMap", "", "r",
         "The display name cannot contain a carriage return: the game would misread the map's "
         "files."},
        {"32", "32", "a \"b\" // c", "", "", "r",
         "The description cannot contain the character \": the game would misread the map's "
         "files."},
    };
    // Every field is set on each pass, so no earlier case's value carries into the next.
    for (const auto& c : cases) {
        inputs.HeightText = c.height;
        inputs.WidthText = c.width;
        inputs.Texts.Description = c.description;
        inputs.Texts.DisplayName = c.displayName;
        inputs.Texts.Author = c.author;
        Region().Name = c.regionName;
        EXPECT_EQ(Failure(), c.message);
        EXPECT_TRUE(NothingWritten()) << c.message;
        // Inputs are checked before generation, so a refusal leaves the region without nodes as
        // well as the folder empty.
        EXPECT_TRUE(Region().Nodes.Empty()) << "nothing generated: " << c.message;
    }
}

// A comment marker inside quotes is plain text to the game.
TEST_F(GenerateCommandTest, CommentMarkersInQuotedTextsAreKept) {
    inputs.HeightText = "2";
    inputs.WidthText = "2";
    inputs.Texts.Description = "Rocks // trees /* grass";
    inputs.Texts.DisplayName = "A // B";
    Run();
    // A comment marker inside the quotes is written unchanged.
    EXPECT_NE(File("main.gas").find("\tdescription = \"Rocks // trees /* grass\";\r\n"),
              std::string::npos);
    EXPECT_NE(File("main.gas").find("\tscreen_name = \"A // B\";\r\n"), std::string::npos);
}

// Identifiers carry the object's index in five hexadecimal digits: the last
// one a region can number is 0xFFFFF.
TEST_F(GenerateCommandTest, ObjectLimitIsCheckedBeforeAnythingIsMade) {
    map.Regions.Add().Name = "second";
    // With the 40 and 70 that the region's other coverages bring, this rock coverage totals
    // 1048577, one past the limit. The check runs before the first region is generated.
    Region(1).RockCoverage = 1048576 - 40 - 70 + 1;
    EXPECT_EQ(Failure(), "A region can hold at most 1048576 objects, and the coverages of region "
                         "'second' add up to 1048577: lower the rock coverage.");
    EXPECT_TRUE(NothingWritten());
    EXPECT_TRUE(Region(0).Nodes.Empty()) << "no region is generated";

    // 1 by 1 regions keep the run small while the second region holds exactly 1048576 objects.
    inputs.HeightText = "1";
    inputs.WidthText = "1";
    Region(1).RockCoverage = 1048576 - 40 - 70;
    Region(0).RockCoverage = 0;
    Region(0).TreeCoverage = 0;
    Region(0).FoliageCoverage = 0;
    Run();
    EXPECT_EQ(Region(1).Objects.size(), 1048576u);
    // Identifier 0x002FFFFF is region 2 followed by index FFFFF, still five digits.
    EXPECT_NE(File("regions/second/index/streamer_node_content_index.gas").find(" = 0x002FFFFF;"),
              std::string::npos)
        << "the last identifier of region 2 still has five digits";
}

TEST_F(GenerateCommandTest, BadWidthLeavesTheNewHeightStored) {
    inputs.HeightText = "7";
    inputs.WidthText = "seven";
    EXPECT_EQ(Failure(), "'seven' is not a valid integer value");
    // Height is parsed and stored before the width fails, so the new height stays.
    EXPECT_EQ(Region().Height, 7);
}

TEST_F(GenerateCommandTest, DescriptionLineBreaksStayInsideTheQuotes) {
    inputs.Texts.Description = "first\r\nsecond";
    Run();
    const std::string main = File("main.gas");
    // The line break inside the description adds one line to the usual 24. rfind from 0 then
    // checks that the file starts with this text.
    EXPECT_EQ(CountLines(main), 25);
    EXPECT_EQ(
        main.rfind("[t:map,n:map]\r\n{\r\n\tdescription = \"first\r\nsecond\";\r\n\tb dev", 0), 0u);
}

TEST_F(GenerateCommandTest, NoTypeSelectedFailsBeforeAnyRegionIsGenerated) {
    map.Regions.Add().Name = "second";
    // All 13 foliage types are unselected. The refusal comes before either of the two regions is
    // generated.
    foliage.Selected.assign(13, false);
    EXPECT_EQ(Failure(), "Select at least one foliage type.");
    EXPECT_TRUE(NothingWritten());
    EXPECT_TRUE(Region(0).Nodes.Empty());
}

TEST_F(GenerateCommandTest, EmptyMapFolderIsRefused) {
    inputs.Texts.MapFolder = "";
    EXPECT_EQ(Failure(), "Unable to create directory");
    EXPECT_TRUE(NothingWritten());
}

// A map folder the map cannot go to is refused before the map is planned: a
// world with relief and a natural layout, which would draw from both sources,
// draws from neither, and the regions stay without nodes.
TEST_F(GenerateCommandTest, AFolderTheMapCannotGoToFailsBeforeAnythingIsDrawn) {
    // Counts the guids drawn, so that together with the random state the test can show that no
    // planning happened.
    class TallyGuids final : public GuidSource {
    public:
        TGuid NewGuid() override { return TGuid{++Drawn}; }
        std::uint32_t Drawn = 0;
    } tally;
    GenerateServices watched{random, tally, clock, fileSystem};
    // Two 16 by 16 regions with relief and a natural layout set: planning them would draw from
    // both sources.
    MakeWorld(2, 1, "16", "16");
    inputs.Relief = {60, 2, 1, 4};
    inputs.Layout = {70, 2, 8, 20};
    // A 300-character region name makes the region's folder name too long for the system.
    const std::string tooLong(300, 'r');
    const struct {
        const char* Why;
        std::function<void()> Prepare;
        std::string Message;
    } cases[] = {
        {"no folder given", [&] { inputs.Texts.MapFolder = ""; }, "Unable to create directory"},
        {"a file", [&] { WriteFile(folder, "a file"); },
         "The map folder " + folder + " is a file: give a folder for the map."},
        {"a folder of other things",
         [&] {
             fs::create_directories(folder);
             WriteFile(fs::path(folder) / "essay.txt", "mine");
         },
         "The folder " + folder +
             " is not empty and holds no map: Terrasow writes a map only into an empty folder, a "
             "new one or one that holds a map. Choose another folder."},
        {"a region's folder too long for the system", [&] { Region(1).Name = tooLong; },
         "Unable to write " + JoinPath(folder, "regions/" + tooLong) + ": " + NameTooLongReason +
             ". Choose a shorter map folder, map name or region name."},
    };
    for (const auto& c : cases) {
        // Each case starts from a missing folder and the usual region name, then Prepare sets up
        // its own fault.
        inputs.Texts.MapFolder = folder;
        Region(1).Name = "region_2";
        fs::remove_all(folder);
        c.Prepare();
        const std::uint32_t state = random.State;
        // Each refusal must come before any draw: the random state and the guid tally are
        // unchanged.
        EXPECT_EQ(FailureOf([&] { RunGenerate(map, inputs, watched); }), c.Message) << c.Why;
        EXPECT_EQ(random.State, state) << c.Why;
        EXPECT_EQ(tally.Drawn, 0u) << c.Why;
        EXPECT_TRUE(Region(0).Nodes.Empty()) << c.Why;
    }
}

TEST_F(GenerateCommandTest, RelativeMapFolderStartsAtTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    inputs.Texts.MapFolder = "maps/relative";
    Run();
    // The working folder is restored before the check, so a failure does not affect later tests.
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(temp.Path() / "maps/relative/regions/region_1/terrain_nodes/nodes.gas"));
}

TEST_F(GenerateCommandTest, NameTooLongForTheSystemIsRefusedBeforeAnythingIsMade) {
    // The over-long name is refused by the system check before any file is written.
    Region().Name = std::string(300, 'r');
    EXPECT_EQ(Failure(), "Unable to write " + JoinPath(folder, "regions/" + Region().Name) + ": " +
                             NameTooLongReason +
                             ". Choose a shorter map folder, map name or region name.");
    EXPECT_TRUE(NothingWritten());
}

// Whatever the file system refuses, the run fails with the count and the
// first failure, named where the user will look for it, never with the
// summary; the map folder keeps the whole old map and nothing of the run is
// left behind.
TEST_F(GenerateCommandTest, FileSystemFailuresLeaveTheOldMapWhole) {
    using Op = FaultyFileSystem::Operation;
    inputs.HeightText = "2";
    inputs.WidthText = "2";
    // A small 2 by 2 map is written first. The 64 by 64 runs that follow must fail and leave this
    // map whole.
    Run();
    const TreeSnapshot old = Snapshot(folder);

    inputs.HeightText = "64";
    inputs.WidthText = "64";
    const struct {
        Op Operation;
        std::string PathPart;
        std::size_t Bytes;
        std::string FirstPath;
        int Failed;
        const char* Why;
    } cases[] = {
        {Op::Write, "logical_flags.gas", 300000, "regions/region_1/editor/logical_flags.gas", 1,
         "the disk fills part-way"},
        {Op::Write, "", 0, "main.gas", 16,
         "no byte can be written: only the twelve empty object files are"},
        {Op::Commit, "nodes.gas", 0, "regions/region_1/terrain_nodes/nodes.gas", 1,
         "the finished file cannot be put in place"},
        {Op::Create, "objects", 0, "regions/region_1/objects/actor.gas", 13,
         "the object files cannot be made"},
        {Op::MakeFolders, "terrain_nodes", 0, "regions/region_1/terrain_nodes", 1,
         "a folder cannot be made"},
    };
    for (const auto& c : cases) {
        // The fault stays armed through one full run: the operation, a path fragment to match, the
        // bytes allowed before failing, and the reason reported.
        fileSystem.FailOn = c.Operation;
        fileSystem.PathPart = c.PathPart;
        fileSystem.BytesBeforeFailure = c.Bytes;
        fileSystem.Reason = "No space left on device";
        EXPECT_EQ(Failure(), std::to_string(c.Failed) +
                                 " of 28 files could not be written. First failure: " +
                                 JoinPath(folder, c.FirstPath) + ": No space left on device")
            << c.Why;
        EXPECT_EQ(Snapshot(folder), old) << c.Why;
        // The work folder next to the map must hold nothing after the failed run.
        EXPECT_EQ(Snapshot(temp / ".terrasow"), TreeSnapshot{}) << c.Why << ": nothing left behind";
    }
    fileSystem.FailOn = Op::None;
    // An empty failure text means the run succeeded once the fault is cleared.
    EXPECT_EQ(Failure(), "") << "the same map writes once the fault is gone";
    // At 64 by 64, logical flags take 9 lines for each of 4096 nodes, plus 3.
    EXPECT_EQ(CountLines(File("regions/region_1/editor/logical_flags.gas")), 3 + 64 * 64 * 9);
}

} // namespace
