#include "command/map_place.h"
#include "command/map_swap.h"
#include "generate_command_fixture.h"
#include "writer/map_tree.h"

#include <thread>

namespace fs = std::filesystem;

namespace {

// A map folder always holds one whole map: the run builds the new one beside
// it and swaps it in, keeping the old one as a backup.
class MapReplacementTest : public GenerateCommandTest {
protected:
    fs::path work = temp.Path() / ".terrasow";
    fs::path backups = work / "backups";

    void SetUp() override {
        GenerateCommandTest::SetUp();
        inputs.HeightText = "4";
        inputs.WidthText = "4";
    }

    std::vector<std::string> Backups() {
        std::vector<std::string> names;
        if (fs::exists(backups))
            for (const auto& entry : fs::directory_iterator(backups))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Every name that would put the region's files anywhere but in one folder
// of its own inside regions.
TEST_F(MapReplacementTest, RegionNamesThatLeaveTheRegionsFolderAreRefused) {
    const struct {
        std::string Name;
        const char* Message;
    } cases[] = {
        {"", "The region name cannot be empty: it names the region's folder inside the map's "
             "regions folder."},
        {".", "The region name cannot be '.': it must name a folder of its own inside the map's "
              "regions folder."},
        {"..", "The region name cannot be '..': it must name a folder of its own inside the map's "
               "regions folder."},
        {"../../B", "The region name cannot contain the character /: it must name one folder "
                    "inside the map's regions folder."},
        {"north\\south", "The region name cannot contain the character \\: it must name one "
                         "folder inside the map's regions folder."},
    };
    for (const auto& c : cases) {
        Region().Name = c.Name;
        EXPECT_EQ(Failure(), c.Message) << c.Name;
        EXPECT_TRUE(NothingWritten()) << c.Name;
        EXPECT_TRUE(Region().Nodes.Empty()) << "nothing generated for " << c.Name;
    }
}

TEST_F(MapReplacementTest, TwoRegionsOfOneNameAreRefused) {
    map.Regions.Add().Name = "REGION_1";
    EXPECT_EQ(Failure(), "The region name 'REGION_1' is given to two regions: each region needs "
                         "a folder of its own.");
    EXPECT_TRUE(NothingWritten());
}

// The tree the run checks beforehand is the tree it writes.
TEST_F(MapReplacementTest, TheTreeKnownBeforehandIsTheTreeWritten) {
    map.Regions.Add().Name = "east";
    Run();
    std::vector<std::string> written;
    for (const auto& [path, content] : Snapshot(folder))
        written.push_back(path);
    std::vector<std::string> listed;
    for (const TreeEntry& entry : MapTree(map.Regions))
        listed.push_back(entry.Path);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(written, listed);
}

// A rerun under another region name leaves no second region with the same
// guid; the map it replaced, with whatever the user had added, is kept.
TEST_F(MapReplacementTest, RerunReplacesTheWholeMapAndKeepsTheOldOne) {
    EXPECT_EQ(Run().Backup, "") << "nothing replaced on the first run";
    WriteFile(fs::path(folder) / "notes.txt", "mine");
    const TreeSnapshot first = Snapshot(folder);

    Region().Name = "north";
    const GenerateSummary summary = Run();
    EXPECT_EQ(summary.Backup, (backups / "my_map-2026-12-14-094934").string());
    EXPECT_EQ(Snapshot(summary.Backup), first);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "regions/north/main.gas"));
    EXPECT_FALSE(fs::exists(fs::path(folder) / "regions/region_1"));
    EXPECT_FALSE(fs::exists(fs::path(folder) / "notes.txt"));
    EXPECT_EQ(SummaryText(summary).substr(SummaryText(summary).find("Objects")),
              "Objects: 170\r\rThe previous map was moved to " + summary.Backup + "\r");
}

TEST_F(MapReplacementTest, OnlyTheNewestBackupsAreKept) {
    const char* stamps[] = {"2026-12-14-090000", "2026-12-14-100000", "2026-12-14-100000",
                            "2026-12-15-080000", "2026-12-16-080000"};
    Run();
    fs::create_directories(backups / "other_map-2026-01-01-000000");
    fs::create_directories(backups / "my_map-notes");
    for (const char* stamp : stamps) {
        clock.Stamp = stamp;
        Run();
    }
    EXPECT_EQ(Backups(),
              (std::vector<std::string>{"my_map-2026-12-14-100000-2", "my_map-2026-12-15-080000",
                                        "my_map-2026-12-16-080000", "my_map-notes",
                                        "other_map-2026-01-01-000000"}))
        << "two runs in one second get two backups; other maps' and the user's folders stay";
}

// Only an empty folder or a map is ever replaced.
TEST_F(MapReplacementTest, FolderThatHoldsNoMapIsNeverTouched) {
    const struct {
        const char* MainGas; // nullptr: no main.gas
        bool Refused;
        const char* Why;
    } cases[] = {
        {nullptr, true, "other files only"},
        {"[t:map,n:map]\r\n{\r\n}\r\n", false, "a map"},
        {"[t:map,n:map]\n", false, "a map written with LF"},
        {"// my notes\r\n[t:map,n:map]\r\n", true, "the first line is no map block"},
        {"[t:region,n:region]\r\n", true, "a region's main.gas"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile(fs::path(folder) / "essay.txt", "years of work");
        if (c.MainGas)
            WriteFile(fs::path(folder) / "main.gas", c.MainGas);
        const TreeSnapshot before = Snapshot(folder);
        if (c.Refused) {
            EXPECT_EQ(Failure(), "The folder " + folder +
                                     " is not empty and holds no map: Terrasow writes a map only "
                                     "into an empty folder, a new one or one that holds a map. "
                                     "Choose another folder.")
                << c.Why;
            EXPECT_EQ(Snapshot(folder), before) << c.Why;
        } else {
            EXPECT_EQ(Failure(), "") << c.Why;
            EXPECT_FALSE(fs::exists(fs::path(folder) / "essay.txt")) << c.Why;
        }
    }
    fs::remove_all(folder);
    WriteFile(folder, "a file");
    EXPECT_EQ(Failure(), "The map folder " + folder + " is a file: give a folder for the map.");
    EXPECT_EQ(ReadFile(folder), "a file");
}

TEST_F(MapReplacementTest, EmptyFolderTakesTheMapWithoutBackup) {
    fs::create_directories(folder);
    EXPECT_EQ(Run().Backup, "");
    EXPECT_TRUE(fs::exists(fs::path(folder) / "main.gas"));
    EXPECT_EQ(Backups(), std::vector<std::string>{});
}

// Ctrl+C: the run stops at its next file and removes what it began.
TEST_F(MapReplacementTest, StoppedRunLeavesTheOldMapAndNothingElse) {
    Run();
    const TreeSnapshot old = Snapshot(folder);
    int asked = 0;
    services.StopRequested = [&] { return ++asked > 5; };
    EXPECT_NE(Failure().find("Stopped by the user"), std::string::npos);
    EXPECT_EQ(Snapshot(folder), old);
    EXPECT_EQ(Snapshot(work), TreeSnapshot{});
}

// A run killed while it built its map leaves its build folder behind; the
// next run of that map removes it, but never one whose run still lives.
TEST_F(MapReplacementTest, BuildFoldersOfDeadRunsAreSwept) {
    fs::create_directories(work / "my_map.new1/regions");
    WriteFile(work / "my_map.new1/main.gas", std::string(1000, 'x'));
    fs::create_directories(work / "my_map.new7");
    fs::create_directories(work / "other_map.new1");
    std::string reason;
    const std::unique_ptr<FileLock> living =
        SystemFiles().TryLock((work / "my_map.new2.lock").string(), reason);
    ASSERT_TRUE(living) << reason;
    fs::create_directories(work / "my_map.new2");

    Run();
    EXPECT_FALSE(fs::exists(work / "my_map.new1"));
    EXPECT_FALSE(fs::exists(work / "my_map.new7"));
    EXPECT_TRUE(fs::exists(work / "my_map.new2")) << "its run still holds it";
    EXPECT_TRUE(fs::exists(work / "other_map.new1")) << "another map's";
    EXPECT_TRUE(fs::exists(fs::path(folder) / "main.gas"));
}

// The last step fails: the old map goes back where it was, or, should that
// fail too, the message says where it is.
TEST_F(MapReplacementTest, FailedSwapKeepsTheOldMap) {
    using Op = FaultyFileSystem::Operation;
    Run();
    const TreeSnapshot old = Snapshot(folder);
    fileSystem.FailOn = Op::Move;
    fileSystem.PathPart = "my_map.new";
    fileSystem.Reason = "Access is denied";
    EXPECT_EQ(Failure(), "Unable to put the new map in " + folder +
                             ": Access is denied. The previous map is still there.");
    EXPECT_EQ(Snapshot(folder), old);
    EXPECT_EQ(Backups(), std::vector<std::string>{});

    fileSystem.PathPart = folder;
    EXPECT_EQ(Failure(), "Unable to move the map in " + folder + " to " +
                             (backups / "my_map-2026-12-14-094934").string() +
                             ": Access is denied. The map folder is as it was.");
    EXPECT_EQ(Snapshot(folder), old);
    EXPECT_FALSE(fs::exists(work / "my_map.new1"));
}

// Two runs into one folder at once: each builds its own map, and the folder
// ends with one of them whole, the other kept as a backup.
TEST_F(MapReplacementTest, TwoRunsAtOnceEndWithOneWholeMap) {
    inputs.HeightText = "64";
    inputs.WidthText = "64";
    TMap other;
    MemorySettingsStore settings;
    LoadDefaults(other, settings);
    RandomSource otherRandom{2};
    CountingGuidSource otherGuids{0x00C00000};
    FakeClock otherClock;
    otherClock.Stamp = "2026-12-14-094935";
    GenerateServices otherServices{otherRandom, otherGuids, otherClock, fileSystem};

    std::string failures[2];
    std::thread second(
        [&] { failures[1] = FailureOf([&] { RunGenerate(other, inputs, otherServices); }); });
    failures[0] = Failure();
    second.join();
    EXPECT_EQ(failures[0], "");
    EXPECT_EQ(failures[1], "");

    const std::string start = File("info/start_positions.gas");
    const bool firstWon = start.find(NodeGuidText(Region().Nodes(32, 32))) != std::string::npos;
    const TRegion& winner = firstWon ? Region() : other.Regions.GetRegion(0);
    EXPECT_NE(
        File("regions/region_1/terrain_nodes/nodes.gas").find(NodeGuidText(winner.Nodes(0, 0))),
        std::string::npos)
        << "the nodes are the same map's as the start position";
    EXPECT_EQ(Backups().size(), 1u);
    EXPECT_FALSE(fs::exists(work / "my_map.new1"));
    EXPECT_FALSE(fs::exists(work / "my_map.new2"));
}

} // namespace
