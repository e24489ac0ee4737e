#include "command/map_place.h"
#include "command/map_swap.h"
#include "command/stoppable_files.h"
#include "generate_command_fixture.h"
#include "map/world.h"
#include "writer/map_tree.h"

#include <atomic>
#include <chrono>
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
    EXPECT_EQ(summary.Backup, (backups / "my_map-1-2026-12-14-094934").string());
    EXPECT_EQ(Snapshot(summary.Backup), first);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "regions/north/main.gas"));
    EXPECT_FALSE(fs::exists(fs::path(folder) / "regions/region_1"));
    EXPECT_FALSE(fs::exists(fs::path(folder) / "notes.txt"));
    EXPECT_EQ(SummaryText(summary).substr(SummaryText(summary).find("Objects")),
              "Objects: 170\r\rThe previous map was moved to " + summary.Backup + "\r");
}

// Backups are kept by the order they were made, whatever their local
// times say: a clock set back, a daylight saving change or another time
// zone never costs the backup a run has just made.
TEST_F(MapReplacementTest, TheLastBackupsMadeAreKept) {
    Run();
    fs::create_directories(backups / "other_map-1-2026-01-01-000000");
    fs::create_directories(backups / "my_map-notes");
    fs::create_directories(backups / "my_map-2026-01-01-000000");     // an earlier version's
    fs::create_directories(backups / "my_map-2-9-2026-01-01-000000"); // the map my_map-2's
    clock.Stamp = "2026-12-15-012246";                                // ten hours ahead of UTC
    for (int run = 0; run < 4; ++run)
        Run();
    clock.Stamp = "2026-12-14-152246"; // UTC, ten hours "earlier"
    const GenerateSummary summary = Run();
    EXPECT_EQ(summary.Backup, (backups / "my_map-5-2026-12-14-152246").string());
    EXPECT_TRUE(fs::exists(summary.Backup)) << "the backup just made stays";
    EXPECT_EQ(summary.RemovedBackups,
              std::vector<std::string>{(backups / "my_map-2-2026-12-15-012246").string()});
    EXPECT_NE(SummaryText(summary).find("The older backup " + summary.RemovedBackups[0] +
                                        " was removed.\r"),
              std::string::npos);
    EXPECT_EQ(Backups(),
              (std::vector<std::string>{"my_map-2-9-2026-01-01-000000", "my_map-2026-01-01-000000",
                                        "my_map-3-2026-12-15-012246", "my_map-4-2026-12-15-012246",
                                        "my_map-5-2026-12-14-152246", "my_map-notes",
                                        "other_map-1-2026-01-01-000000"}))
        << "other maps' backups, earlier versions' and the user's folders stay";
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
                             (backups / "my_map-1-2026-12-14-094934").string() +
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

// Nothing of the new map can be lost to a power cut once it is in place:
// every file is committed and the whole tree flushed before the first step
// of the swap, the note of the swap and the work folder's names too, and the
// maps folder is flushed after the last.
TEST_F(MapReplacementTest, EverythingIsOnTheDiskBeforeTheSwap) {
    map.Regions.Add().Name = "east";
    Run();
    fileSystem.Record = true;
    Run();
    const std::vector<std::string>& steps = fileSystem.Steps;
    const auto firstMove = std::find_if(
        steps.begin(), steps.end(), [](const std::string& s) { return s.starts_with("move "); });
    ASSERT_NE(firstMove, steps.end());
    const std::vector<std::string> before(steps.begin(), firstMove);
    const auto done = [&](const std::string& step) {
        return std::find(before.begin(), before.end(), step) != before.end();
    };
    const std::string build = (work / "my_map.new1").string();
    for (const TreeEntry& entry : MapTree(map.Regions)) {
        if (!entry.IsFolder) {
            EXPECT_TRUE(done("commit " + JoinPath(build, entry.Path))) << entry.Path;
        }
    }
    const auto flushed = std::find(before.begin(), before.end(), "flush tree " + build);
    ASSERT_NE(flushed, before.end());
    EXPECT_EQ(std::count_if(flushed, before.end(),
                            [&](const std::string& s) { return s.starts_with("commit " + build); }),
              0)
        << "every file of the map was committed before the tree was flushed";
    EXPECT_TRUE(done("commit " + (work / "my_map.swap").string()));
    EXPECT_TRUE(done("flush " + work.string())) << "the note's name";
    EXPECT_EQ(steps.back().substr(0, 6), "flush ");
    EXPECT_NE(std::find(firstMove, steps.end(), "flush " + temp.Path().string()), steps.end())
        << "the maps folder, after the moves";
}

// A run killed between the two steps of its swap leaves the map folder
// missing. The next run puts back, before anything else, the map the
// killed run had finished, or else the previous one, and says so.
TEST_F(MapReplacementTest, RunKilledBetweenTheStepsOfItsSwapIsFinishedByTheNext) {
    const struct {
        bool BuildLost;
        const char* Said;
        const char* Why;
    } cases[] = {
        {false, ": the new map it had finished is now in place.", "the finished build goes in"},
        {true, ": the previous map was put back from ", "without it, the backup goes back"},
    };
    for (const auto& c : cases) {
        fs::remove_all(temp.Path());
        fs::create_directories(temp.Path());
        Run();
        const TreeSnapshot old = Snapshot(folder);
        FaultyFileSystem killing;
        killing.MovesBeforeKill = 1;
        GenerateServices doomed{random, guidSource, clock, killing};
        EXPECT_THROW(RunGenerate(map, inputs, doomed), FaultyFileSystem::SimulatedKill);
        ASSERT_FALSE(fs::exists(folder)) << c.Why;
        const TreeSnapshot finished = Snapshot(work / "my_map.new1");
        ASSERT_FALSE(finished.empty()) << c.Why;
        if (c.BuildLost)
            fs::remove_all(work / "my_map.new1");

        clock.Stamp = "2026-12-14-094935";
        const GenerateSummary summary = Run();
        EXPECT_EQ(summary.Recovered.substr(0, summary.Recovered.find(folder) + folder.size()),
                  "An earlier run was ended while it replaced the map in " + folder)
            << c.Why;
        EXPECT_NE(summary.Recovered.find(c.Said), std::string::npos) << c.Why;
        EXPECT_NE(SummaryText(summary).find("\r" + summary.Recovered + "\r"), std::string::npos);
        EXPECT_EQ(Snapshot(summary.Backup), c.BuildLost ? old : finished)
            << "the map put back is the one this run replaced: " << c.Why;
        EXPECT_FALSE(fs::exists(work / "my_map.swap"));
        EXPECT_FALSE(fs::exists(work / "my_map.new1"));
        clock.Stamp = "2026-12-14-094934";
    }
}

// A map folder the user removed is simply made anew: only a swap under way
// brings a backup back.
TEST_F(MapReplacementTest, RemovedMapFolderIsNotRestored) {
    Run();
    Run();
    fs::remove_all(folder);
    const GenerateSummary summary = Run();
    EXPECT_EQ(summary.Recovered, "");
    EXPECT_EQ(summary.Backup, "");
    EXPECT_EQ(Backups(), std::vector<std::string>{"my_map-1-2026-12-14-094934"});
}

// What a stopped run must never do: put its map in place or say it did.
// Waiting for another run's swap, it gives up at once.
TEST_F(MapReplacementTest, StopWhileWaitingForAnotherRunsSwap) {
    Run();
    const TreeSnapshot old = Snapshot(folder);
    std::string reason;
    const std::unique_ptr<FileLock> other =
        SystemFiles().TryLock((work / "my_map.lock").string(), reason);
    ASSERT_TRUE(other) << reason;
    std::atomic<bool> stop{false};
    services.StopRequested = [&] { return stop.load(); };
    std::thread user([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop = true;
    });
    EXPECT_EQ(Failure(), "Stopped by the user");
    user.join();
    EXPECT_EQ(Snapshot(folder), old);
    EXPECT_FALSE(fs::exists(work / "my_map.new1"));
}

// Ctrl+C during generation ends the run there: nothing is made at all.
TEST_F(MapReplacementTest, StopDuringGenerationEndsItThere) {
    inputs.HeightText = "256";
    inputs.WidthText = "256";
    Region().TreeCoverage = 20000;
    int asked = 0;
    services.StopRequested = [&] { return ++asked > 3; };
    EXPECT_EQ(Failure(), "Stopped by the user");
    EXPECT_TRUE(NothingWritten());
    EXPECT_TRUE(Region().Nodes.Empty());
}

// A stop that comes as the work folder is made is told as the stop, not as
// a folder that could not be made.
TEST_F(MapReplacementTest, StopWhileMakingTheWorkFolderIsToldAsTheStop) {
    StoppableFiles files(SystemFiles(), [] { return true; });
    EXPECT_EQ(FailureOf([&] {
                  StagedMap staged(FindMapPlace(folder, files), files, [] { return true; });
              }),
              "Stopped by the user");
    EXPECT_TRUE(NothingWritten());
}

// A stop that comes once the old map has gone to the backups changes
// nothing: the run ends as it would have, its map in place.
TEST_F(MapReplacementTest, StopAfterTheFirstStepOfTheSwapLetsItFinish) {
    Run();
    services.StopRequested = [&] { return fs::exists(backups) && !fs::is_empty(backups); };
    const GenerateSummary summary = Run();
    EXPECT_EQ(summary.Backup, (backups / "my_map-1-2026-12-14-094934").string());
    EXPECT_TRUE(HoldsMap(folder, SystemFiles()));
}

// What the disk or the memory cannot take is refused before anything is
// generated or made.
TEST_F(MapReplacementTest, RequestsTooLargeForTheDiskOrTheMemoryAreRefused) {
    fileSystem.FreeBytes = 10'000;
    const std::string failure = Failure();
    EXPECT_EQ(failure.substr(0, 31), "The map's files would take abou") << failure;
    EXPECT_NE(failure.find("the disk of " + temp.Path().string() + " has 1 MB free"),
              std::string::npos)
        << failure;
    EXPECT_TRUE(NothingWritten());
    EXPECT_TRUE(Region().Nodes.Empty());

    inputs.HeightText = "4096";
    inputs.WidthText = "4096";
    fileSystem.FreeBytes = 1'549'999'999;
    EXPECT_NE(Failure().find(" has 1.5 GB free: "), std::string::npos)
        << "gigabytes with one decimal, a point whatever the locale";

    fileSystem.FreeBytes.reset();
    for (int r = 1; r < MaxWorldRegions; ++r)
        map.Regions.Add().Name = std::to_string(r) + "r";
    EXPECT_EQ(Failure().substr(0, 44), "The map's nodes and objects would take about");
    EXPECT_TRUE(NothingWritten());
}

} // namespace
