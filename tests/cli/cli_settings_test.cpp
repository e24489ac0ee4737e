/*
 * Tests how the command-line run reads, combines and saves settings. It covers a settings file
 * given with --settings, options placed before or after that file, keys it does not know, files it
 * cannot read, --save-settings paths it cannot write, a stop asked for during long steps, and a
 * file saved from the window's form. Each test builds arguments and runs them through Run or
 * RunCliWith from CliFolderTest. It then checks the status, the standard output and error text,
 * and which files exist afterwards. Saved settings are read back with LoadSettingsFile, so the
 * tests compare values and not text.
 */
#include "form/form_host.h"
#include "form/form_settings.h"
#include "form/main_form.h"
#include "form/memory_controls.h"
#include "settings_file/settings_file.h"
#include "text/program_version.h"

#include "cli_folder_test.h"
#include "faulty_file_system.h"

#include <fstream>

namespace {

// Adds two helpers to the folder fixture: one writes settings files into Temp and one reads back
// what a run saved. Kept is the single --save-settings target that every case overwrites.
class CliSettingsTest : public CliFolderTest {
protected:
    // A file that sets what it names and leaves the rest.
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = Temp / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the run reads the file. Binary mode keeps the newlines exactly as written on
        // every platform.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // What a run saved with --save-settings.
    FormSettings Saved(const std::string& path) {
        // Only the loaded settings are kept; the rest of the load result is dropped.
        return LoadSettingsFile(path, {}, SystemFiles()).Settings;
    }
    std::string Kept = Temp / "kept.toml";
};

TEST_F(CliSettingsTest, VersionNamesTheProgram) {
    const CliRun run = Run({"--version"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, std::string("terrasow-cli ") + ProgramVersion + "\n");
    EXPECT_EQ(run.Err, "");
}

// The file sets clumping 40 and seed 7, and makes two regions with rocks 3 and 4. An option after
// --settings overrides the file. An option before it is overridden, but only for keys the file
// holds.
TEST_F(CliSettingsTest, OptionsAfterTheFileChangeItAndOptionsBeforeGiveWay) {
    const std::string file = File("f.toml", "[layout]\nclumping = 40\nseed = 7\n"
                                            "[world]\ncolumns = 2\n"
                                            "[[region]]\nrocks = 3\n[[region]]\nrocks = 4\n");
    struct Case {
        const char* Why;
        std::vector<std::string> Args;
        int Clumping;
        std::vector<std::int32_t> Rocks;
        std::uint32_t Seed;
        // Defaults to 0 so that cases which never touch size variation expect it unchanged.
        int SizeVariation = 0;
    };
    // The traces: "--rocks 5" after the file reaches both regions, giving {5, 5}. "--seed 9"
    // before the file loses to the file's 7, while "--size-variation 5" stays because the file has
    // no such key. "--world 1x1" after the file keeps only the first region, giving {3}.
    const std::vector<Case> cases = {
        {"the file alone", {"--settings", file}, 40, {3, 4}, 7},
        {"an option before gives way to the file",
         {"--clumping", "90", "--rocks", "5", "--settings", file},
         40,
         {3, 4},
         7},
        {"an option after changes the file's",
         {"--settings", file, "--clumping", "90", "--rocks", "5"},
         90,
         {5, 5},
         7},
        {"given on both sides, the one after",
         {"--clumping", "10", "--settings", file, "--clumping", "90"},
         90,
         {3, 4},
         7},
        {"an option before that the file does not hold stays",
         {"--size-variation", "5", "--seed", "9", "--settings", file},
         40,
         {3, 4},
         7,
         5},
        {"a world after the file drops its regions",
         {"--settings", file, "--world", "1x1"},
         40,
         {3},
         7},
    };
    for (const Case& c : cases) {
        // Copied so that the shared trailing options can be appended without changing the case.
        std::vector<std::string> args = c.Args;
        // Small regions and their picture alone, for speed.
        for (const std::string& more :
             {std::string("--width"), std::string("8"), std::string("--preview"), Temp / "p.png",
              std::string("--preview-only"), std::string("--save-settings"), Kept})
            args.push_back(more);
        const CliRun run = Run(args);
        // ASSERT ends the whole test at the first failing case, and the case's reason and the
        // error text are printed with it.
        ASSERT_EQ(run.Status, 0) << c.Why << ": " << run.Err;
        // Kept is rewritten by each run, so this reads back only the current case.
        const FormSettings saved = Saved(Kept);
        EXPECT_EQ(saved.Layout.Clumping, c.Clumping) << c.Why;
        std::vector<std::int32_t> rocks;
        // Regions are collected in their saved order, so {3, 4} also checks the order.
        for (const RegionSettings& region : saved.Regions)
            rocks.push_back(region.RockCoverage);
        EXPECT_EQ(rocks, c.Rocks) << c.Why;
        EXPECT_EQ(saved.Seed, c.Seed) << c.Why;
        EXPECT_EQ(saved.Layout.SizeVariation, c.SizeVariation) << c.Why;
    }
}

TEST_F(CliSettingsTest, KeysOfANewerVersionAreNamedAndTheRunGoesOn) {
    const std::string file = File("new.toml", "[map]\nname = \"newer\"\nbiome = \"desert\"\n");
    const CliRun run = Run({"--settings", file, "--output", Map, "--seed", "1"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "terrasow-cli: warning: " + file +
                           ": passed over what this version does not know: map.biome (line 3)\n");
}

TEST_F(CliSettingsTest, AFileThatCannotBeReadEndsTheRunBeforeAnythingIsMade) {
    const std::string file = File("bad.toml", "[world]\ncolumns = 2\nrows = \"two\"\n");
    const CliRun run = Run({"--settings", file, "--output", Map, "--save-settings", Kept});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
              "terrasow-cli: " + file + ":3: world.rows: must be a whole number from 1 to 4095\n");
    EXPECT_EQ(run.Out, "");
    // Neither the map nor the settings file exists, so the file was refused before any writing
    // began.
    EXPECT_FALSE(std::filesystem::exists(Map));
    EXPECT_FALSE(std::filesystem::exists(Kept));
}

// One file only: a second would set the first aside without a word.
TEST_F(CliSettingsTest, TwoSettingsFilesAreRefused) {
    const std::string file = File("f.toml", "[layout]\nclumping = 40\n");
    // The same file is given twice; the test checks only that the error mentions the option, not
    // its exact wording.
    const CliRun run = Run({"--settings", file, "--settings", file, "--output", Map});
    EXPECT_NE(run.Status, 0);
    EXPECT_NE(run.Err.find("--settings"), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(Map));
}

// A settings path that cannot be written is refused before anything is
// made: the map in place, its backups and the settings path stay as they
// were, however often the run is tried.
TEST_F(CliSettingsTest, ASettingsPathThatCannotBeWrittenChangesNothing) {
    // First writes a map whose description is ORIGINAL, so the end of the test can show that the
    // failed runs left it in place.
    ASSERT_EQ(Run({"--output", Map, "--width", "4", "--height", "4", "--description", "ORIGINAL",
                   "--quiet"})
                  .Status,
              0);
    std::filesystem::create_directory(Temp / "folder");
    // For the first two paths only a prefix is compared, because the system's reason for the
    // failure follows the colon.
    const struct {
        const char* Why;
        std::string Path;
        std::string Message;
    } cases[] = {
        {"a folder that is not there", Temp / "nosuch/s.toml",
         "Could not save the settings to " + (Temp / "nosuch/s.toml") + ": "},
        {"a folder", Temp / "folder", "Could not save the settings to " + (Temp / "folder") + ": "},
        {"no name", "", "Could not save the settings: no file name was given"},
    };
    for (const auto& c : cases)
        for (int attempt = 0; attempt < 4; ++attempt) {
            const CliRun run =
                Run({"--output", Map, "--width", "4", "--height", "4", "--save-settings", c.Path});
            EXPECT_EQ(run.Status, 1) << c.Why;
            EXPECT_TRUE(run.Err.starts_with("terrasow-cli: " + c.Message)) << c.Why << run.Err;
            EXPECT_EQ(run.Out, "") << c.Why;
        }
    // The old main.gas still holds ORIGINAL, so no failed run replaced the map.
    EXPECT_NE(ReadFile(Map + "/main.gas").find("ORIGINAL"), std::string::npos);
    // No backups folder was made, so the old map was never moved aside.
    EXPECT_FALSE(std::filesystem::exists(Temp / ".terrasow/backups"));
    // The failed save did not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(Temp / "nosuch"));
}

// The path could be written when the run began, but the disk filled up
// while the map was made: the map is whole and in place, and the message
// says that only the settings are missing.
TEST_F(CliSettingsTest, SettingsThatFailOnceTheMapIsInPlaceSaySo) {
    // Set up so that the write of kept.toml fails with a disk-full reason. The expected message
    // must repeat that reason.
    FaultyFileSystem files;
    files.FailOn = FaultyFileSystem::Operation::Write;
    files.PathPart = "kept.toml";
    files.Reason = "No space left on device";
    CountingGuidSource guids;
    const std::string documents = Documents;
    // RunCliWith takes the services explicitly, which puts the faulty file system in place of the
    // real one. The documents lambda captures a copy of the path.
    const CliRun run =
        RunCliWith({"--output", Map, "--width", "4", "--height", "4", "--save-settings", Kept},
                   {Settings, guids, Time, files, [documents] { return documents; }});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "terrasow-cli: Could not save the settings to " + Kept +
                           ": No space left on device. The map was written to " + Map +
                           "; only the settings were not saved.\n");
    // The success line is still printed, because the map itself was finished before the settings
    // failed.
    EXPECT_NE(run.Out.find("Map Created Successfully!"), std::string::npos) << run.Out;
    EXPECT_TRUE(std::filesystem::exists(Map + "/main.gas"));
    EXPECT_FALSE(std::filesystem::exists(Kept));
}

// Ctrl+C heard in every long step: the relief's plan, the preview's layout
// and picture, the variations. The run ends non-zero and writes nothing.
TEST_F(CliSettingsTest, AStopEndsEveryLongStepAndWritesNothing) {
    const std::string picture = Temp / "p.png";
    // A 64 by 64 region with relief and three levels, shared by every case.
    const std::vector<std::string> relief = {"--width",  "64", "--height", "64",
                                             "--relief", "60", "--levels", "3"};
    const struct {
        const char* Why;
        std::vector<std::string> Args;
    } cases[] = {
        {"a preview alone", {"--preview", picture, "--preview-only"}},
        {"the variations", {"--variations", picture}},
        {"a map with its preview", {"--preview", picture, "--output", Map}},
        {"a map with relief", {"--output", Map}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = relief;
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        int asked = 0;
        CountingGuidSource guids;
        const std::string documents = Documents;
        const CliRun run =
            RunCliWith(args, {Settings, guids, Time, SystemFiles(),
                              [documents] { return documents; }, [&asked] { return ++asked > 1; }});
        EXPECT_EQ(run.Status, 1) << c.Why;
        EXPECT_EQ(run.Err, "terrasow-cli: Stopped by the user\n") << c.Why;
        // Neither the picture nor the map exists after a stop.
        EXPECT_FALSE(std::filesystem::exists(picture)) << c.Why;
        EXPECT_FALSE(std::filesystem::exists(Map)) << c.Why;
    }
}

// Stands in for the window so that the form can run without one. ShowFailure throws, so a failure
// the form reports surfaces as an exception in the test instead of being shown and ignored.
class NoHost final : public FormHost {
public:
    void ShowInfo(const std::string&) override {}
    void ShowFailure(const std::string& message) override { throw std::runtime_error(message); }
    void SetBusy(bool) override {}
    void Close() override {}
};

TEST_F(CliSettingsTest, AFileSavedFromTheWindowMakesTheSameMapOnTheCommandLine) {
    // The window's form, set up by hand, saves its settings and generates.
    CountingGuidSource formGuids;
    NoHost host;
    MemoryFormControls controls;
    // The form gets the same settings, time and documents folder as the command-line runs, so both
    // produce maps from the same inputs.
    TMainForm form(
        controls.Controls(), host,
        MainFormServices{Settings, formGuids, Time, SystemFiles(), [this] { return Documents; }});
    controls.edtWorldColumns.SetText("2");
    controls.edtRegionWidth.SetText("12");
    controls.edtSeed.SetText("31337");
    controls.edtClumping.SetText("60");
    controls.edtSpacing.SetText("1.5");
    controls.edtSizeVariation.SetText("20");
    controls.edtRelief.SetText("50");
    controls.edtLevels.SetText("2");
    // Row 1 is the second region. The name and rock coverage set next apply to that row.
    controls.lstRegions.SelectRow(1);
    controls.edtRegionName.SetText("east");
    controls.edtRockCoverage.SetText("9");
    controls.lbTreeTypes.UserSelect(0, false);
    const std::string file = Temp / "window.toml";
    // The settings are saved before Generate, so the file holds exactly what the window then
    // generates.
    SaveSettingsFile(file, SettingsFileText(CollectSettings(form)), SystemFiles());
    const std::string windowMap = Temp / "window_map";
    controls.edtPath.SetText(windowMap);
    controls.btnGenerate.Click();

    const CliRun run = Run({"--settings", file, "--output", Map});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const TreeSnapshot made = Snapshot(Map);
    // The whole trees are compared, so every file of the command-line map must match the window's.
    EXPECT_EQ(made, Snapshot(windowMap));
    // The renamed second region appears as its own folder.
    EXPECT_TRUE(made.contains("regions/east/main.gas"));
}

} // namespace
