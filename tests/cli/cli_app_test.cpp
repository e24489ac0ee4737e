/*
 * Tests the map-generating side of the command-line app. Each run goes through RunCliWith or
 * RunCliOn with an in-memory settings store, a fixed clock, a counting or given GUID source, and a
 * documents folder inside a temporary folder. Tests compare the printed summary, the error text,
 * the exit status and the files written, often by reading whole trees into maps. They cover
 * defaults and the author taken from the settings key, how numbers and seeds are read, and options
 * that must fail before anything is written. They also cover output that cannot be written, and
 * how the seed and the GUID source decide the files.
 */
#include "cli/cli_app.h"

#include "map/catalog.h"
#include "map/map.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"

#include "cli_run.h"
#include "fixed_clock.h"
#include "map_paths.h"
#include "run_cli.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <streambuf>

namespace fs = std::filesystem;

namespace {

// Every file below a folder by its relative path.
std::map<std::string, std::string> ReadTree(const fs::path& folder) {
    // Keys are relative paths, so two trees compare equal only when they hold the same files with
    // the same text.
    std::map<std::string, std::string> files;
    for (const std::string& file : ListFiles(folder))
        files[file] = ReadFile(folder / file);
    return files;
}

// The objects with their node identifiers masked: what a seed decides.
std::string WithoutNodeIds(const std::string& text) {
    // Every eight-digit upper-case hexadecimal number standing between a comma and a semicolon is
    // replaced. Two texts that differ only there then compare equal.
    static const std::regex node(",0x[0-9A-F]{8};");
    return std::regex_replace(text, node, ",node;");
}

// Collects the text between '[t:' and the next comma in each header, each name once.
std::set<std::string> Templates(const std::string& objects) {
    static const std::regex header(R"(\[t:([^,]+),)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(objects.begin(), objects.end(), header);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

class CliAppTest : public ::testing::Test {
protected:
    // A GUID source passed in is used; otherwise a new counting source is made for this one run,
    // so each run starts it afresh.
    CliRun Run(std::vector<std::string> args, GuidSource* guids = nullptr) {
        CountingGuidSource counting;
        return RunCliWith(std::move(args), Services(guids ? *guids : counting));
    }
    // A run whose output goes to out; only err comes back.
    CliRun RunPrintingOn(std::ostream& out, std::vector<std::string> args) {
        // A fresh counting GUID source for each run, as in Run.
        CountingGuidSource guids;
        return RunCliOn(std::move(args), Services(guids), out);
    }
    CliServices Services(GuidSource& guids) {
        const std::string documents = Documents;
        // Documents is copied into the lambda when the services are made, so a test that clears
        // Documents before a run makes that run see no documents folder.
        return {Settings, guids, Time, SystemFiles(), [documents] { return documents; }};
    }
    // A run into a folder of its own, small unless the test needs the defaults.
    CliRun RunInto(const std::string& name, std::vector<std::string> args,
                   GuidSource* guids = nullptr) {
        // --output goes last, after the test's own arguments.
        args.insert(args.end(), {"--output", Out(name)});
        return Run(args, guids);
    }
    std::string Out(const std::string& name) const { return (Dir / name).string(); }
    std::string MapFolder(const std::string& name) const {
        // Where a run without --output writes the named map: MapsBelow plus the map name, joined
        // to the documents folder.
        return JoinPath(Documents, MapsBelow + name);
    }
    std::string DefaultFolder() const { return MapFolder("my_map"); }

    TempFolder Temp;
    // Dir refers into Temp and Documents is built from Dir. Members are initialised in the order
    // they are declared, so Temp must stay before both.
    const fs::path& Dir = Temp.Path();
    std::string Documents = (Dir / "docs").string();
    MemorySettingsStore Settings;
    FixedClock Time;
};

TEST_F(CliAppTest, DefaultRunIsTheWindowsMapAfterAReset) {
    // With no arguments and an empty settings store, the run must produce the default map: one
    // region, the default names and description, written below the documents folder.
    const CliRun run = Run({});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "Map Created Successfully!\n\n"
                       "Below is a summary of your map:\n\n"
                       "Time to generate: 0ms\n"
                       "Regions: 1\n"
                       "Nodes: 1024\n"
                       "Objects: 170\n"
                       "Seed: 12345\n"
                       "Output: " +
                           DefaultFolder() + "\n");
    EXPECT_EQ(run.Err, "");

    const fs::path map = DefaultFolder();
    const std::string main = ReadFile(map / "main.gas");
    EXPECT_NE(main.find("description = \"This is my map.\";"), std::string::npos) << main;
    EXPECT_NE(main.find("screen_name = \"My Map\";"), std::string::npos) << main;
    EXPECT_TRUE(fs::is_regular_file(map / "regions/region_1/main.gas"));
    // The empty field before the comma shows that no author was written.
    EXPECT_NE(ReadFile(map / "regions/region_1/main.gas").find("created = ,Terrasow"),
              std::string::npos)
        << "no author in an empty settings key";
    // The store started empty, so a key found afterwards was made by the run.
    EXPECT_NE(Settings.FindKey(EditorSaveKeyPath), nullptr) << "defaults come from the key";
}

TEST_F(CliAppTest, WithoutSeedTheClockSeedsAsTheReset) {
    // With the clock at 4242 and no --seed, the files must match those of --seed 4242: the clock
    // value becomes the seed.
    Time.Utc = 4242;
    ASSERT_EQ(RunInto("clock", {"--width", "4", "--height", "4"}).Status, 0);
    ASSERT_EQ(RunInto("seed", {"--width", "4", "--height", "4", "--seed", "4242"}).Status, 0);
    EXPECT_EQ(ReadTree(Out("clock")), ReadTree(Out("seed")));
}

TEST_F(CliAppTest, OptionsReachTheFiles) {
    Settings.SetText(EditorSaveKeyPath, "Author", "From Settings");
    // Height ' 5' with a leading space is accepted, and 3 by 5 gives the 15 nodes the summary must
    // show.
    const CliRun run = Run({"--map-name", "island", "--display-name", "The Island", "--description",
                            "one\ntwo\r\nthree\n", "--author", "Me", "--region-name", "beach",
                            "--width", "3", "--height", " 5", "--seed", "7"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const fs::path map = MapFolder("island");
    EXPECT_NE(run.Out.find("Nodes: 15\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\nSeed: 7\nOutput: " + map.string() + "\n"), std::string::npos);

    const std::string main = ReadFile(map / "main.gas");
    EXPECT_NE(main.find("description = \"one\r\ntwo\r\nthree\r\n\";"), std::string::npos)
        << "LF becomes CR LF, CR LF stays";
    EXPECT_NE(main.find("screen_name = \"The Island\";"), std::string::npos);
    // The --author given wins over the Author stored in the settings, and the region's folder
    // takes its name from --region-name.
    EXPECT_NE(ReadFile(map / "regions/beach/main.gas").find("created = Me,"), std::string::npos);
}

TEST_F(CliAppTest, AuthorComesFromTheSettings) {
    Settings.SetText(EditorSaveKeyPath, "Author", "From Settings");
    ASSERT_EQ(RunInto("map", {"--width", "2", "--height", "2"}).Status, 0);
    EXPECT_NE(ReadFile(Out("map") + "/regions/region_1/main.gas").find("created = From Settings,"),
              std::string::npos);
}

TEST_F(CliAppTest, BrokenAuthorSettingWarnsAndGoesOn) {
    // Author is stored as a DWORD instead of text. The run must warn on standard error, write an
    // empty author and still end with status 0, while a given --author needs no setting at all.
    Settings.SetRaw(EditorSaveKeyPath, "Author", SettingsType::DWord, std::string("\1\0\0\0", 4));
    const CliRun run = RunInto("map", {"--width", "2", "--height", "2"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "terrasow-cli: warning: Invalid data type for 'Author'\n");
    EXPECT_NE(ReadFile(Out("map") + "/regions/region_1/main.gas").find("created = ,"),
              std::string::npos);

    const CliRun given = RunInto("given", {"--width", "2", "--height", "2", "--author", "Me"});
    EXPECT_EQ(given.Status, 0);
    EXPECT_NE(ReadFile(Out("given") + "/regions/region_1/main.gas").find("created = Me,"),
              std::string::npos);
}

// Joins the display names of all rows with ', ', as the unknown-type messages list them.
std::string AllNames(const TCatalog& catalog) {
    std::string names;
    for (int row = 0; row < catalog.Count(); ++row)
        names += (row ? ", " : "") + catalog.DisplayName(row);
    return names;
}

// One failing run. Reason names it in test output through PrintTo, Args are added after a 2 by 2
// size, and Err is the expected message without the program prefix. NoDocuments clears the
// documents folder first.
struct FailureCase {
    const char* Reason;
    std::vector<std::string> Args;
    std::string Err;
    bool NoDocuments = false;
};
void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.Reason;
}

class CliFailureTest : public CliAppTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CliFailureTest, FailsWithMessageAndWritesNothing) {
    const FailureCase& row = GetParam();
    // Clearing must come before Run, because Services copies Documents when the run is made.
    if (row.NoDocuments)
        Documents.clear();
    std::vector<std::string> args = {"--width", "2", "--height", "2"};
    args.insert(args.end(), row.Args.begin(), row.Args.end());
    const CliRun run = Run(args);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "terrasow-cli: " + row.Err + "\n");
    EXPECT_EQ(run.Out, "");
    // No docs folder means the failure came before anything was written.
    EXPECT_FALSE(fs::exists(Dir / "docs"));
}

// The message shared by every refused seed, after the quoted text.
const std::string BadSeed = " is not a valid seed: give a whole number from 0 to 4294967295";

// Trailing spaces, values past 32 bits and empty text are refused. 1000000 trees plus 48577
// foliage are already 1048577, one past the 1048576 limit, and the total in the message also
// includes the region's other coverages.
INSTANTIATE_TEST_SUITE_P(
    Failures, CliFailureTest,
    ::testing::Values(
        FailureCase{
            "width with a trailing space", {"--width", "3 "}, "'3 ' is not a valid integer value"},
        FailureCase{"height that is no number",
                    {"--height", "tall"},
                    "'tall' is not a valid integer value"},
        FailureCase{"rock coverage that is no number",
                    {"--rocks", "many"},
                    "'many' is not a valid integer value"},
        FailureCase{"foliage coverage past 32 bits",
                    {"--foliage", "$100000000"},
                    "'$100000000' is not a valid integer value"},
        FailureCase{"negative seed", {"--seed=-1"}, "'-1'" + BadSeed},
        FailureCase{"seed past 32 bits", {"--seed", "4294967296"}, "'4294967296'" + BadSeed},
        FailureCase{"seed with a trailing space", {"--seed", "7 "}, "'7 '" + BadSeed},
        FailureCase{
            "seed past 32 bits in hexadecimal", {"--seed", "$100000000"}, "'$100000000'" + BadSeed},
        FailureCase{"empty seed", {"--seed", ""}, "''" + BadSeed},
        FailureCase{"unknown tree type",
                    {"--tree-types", "Deciduous - 1, Oak"},
                    "unknown tree type 'Oak'; the tree types are: " + AllNames(TreeTypes())},
        FailureCase{"unknown foliage type",
                    {"--foliage-types", "Grass"},
                    "unknown foliage type 'Grass'; the foliage types are: " +
                        AllNames(FoliageTypes())},
        FailureCase{"empty rock list", {"--rock-types", ""}, "Select at least one rock type."},
        FailureCase{"a comment in the author",
                    {"--author", "Jane // Doe"},
                    "The author cannot contain the characters //: the game would misread the "
                    "map's files."},
        FailureCase{"raw text in the description",
                    {"--description", "see [[notes]]"},
                    "The description cannot contain the characters [[: the game would misread "
                    "the map's files."},
        FailureCase{"a line feed in the display name",
                    {"--display-name", "My\nMap"},
                    "The display name cannot contain a line break: the game would misread the "
                    "map's files."},
        FailureCase{"a quote in the region name",
                    {"--region-name", "the \"north\""},
                    "The region name cannot contain the character \": the game would misread "
                    "the map's files."},
        FailureCase{"more objects than a region can number",
                    {"--trees", "1000000", "--foliage", "48577"},
                    "A region can hold at most 1048576 objects, and the coverages of region "
                    "'region_1' add up to 1048637: lower the tree coverage."},
        FailureCase{"no documents folder and no --output",
                    {},
                    "cannot find your documents folder; give the map folder with --output",
                    true}));

TEST_F(CliAppTest, OutputNeedsNoDocumentsFolder) {
    // With --output given, no documents folder is needed.
    Documents.clear();
    const CliRun run = RunInto("map", {"--width", "2", "--height", "2"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.ends_with("\nOutput: " + Out("map") + "\n")) << run.Out;
}

TEST_F(CliAppTest, UsageErrorsUseTheParsersExitCode) {
    // An unknown flag, a flag without its value and a stray word all fail parsing, whose status is
    // neither 0 nor 1.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--bogus"}, {"--width"}, {"stray"}}) {
        const CliRun run = Run(args);
        EXPECT_NE(run.Status, 0) << args[0];
        EXPECT_NE(run.Status, 1) << args[0] << ": not a failed run";
        EXPECT_NE(run.Err, "") << args[0];
        EXPECT_EQ(run.Out, "") << args[0];
    }
    EXPECT_FALSE(fs::exists(Dir / "docs"));
}

TEST_F(CliAppTest, ListTypesPrintsCatalogsAndGeneratesNothing) {
    // The run succeeds although the seed is nonsense, so listing types does not read the seed; it
    // also writes nothing and leaves the settings alone.
    const CliRun run = Run({"--list-types", "--seed", "nonsense"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(run.Out.starts_with("Rock types:\n  Rock - Extra Small\n  Rock - Small\n"))
        << run.Out;
    EXPECT_NE(run.Out.find("  Rock Group - Large\nTree types:\n  Deciduous - 1\n"),
              std::string::npos);
    EXPECT_NE(run.Out.find("  Deciduous - 24\nFoliage types:\n  Decidious - 1\n"),
              std::string::npos);
    EXPECT_TRUE(run.Out.ends_with("  Grass - 9\n"));
    EXPECT_FALSE(fs::exists(Dir / "docs"));
    EXPECT_EQ(Settings.FindKey(EditorSaveKeyPath), nullptr) << "settings are not touched";
}

TEST_F(CliAppTest, QuietPrintsNothing) {
    // --quiet silences the summary, but the map is still written.
    const CliRun run = RunInto("map", {"--quiet", "--width", "2", "--height", "2"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(fs::is_regular_file(Out("map") + "/" + ObjectsFile));
}

TEST_F(CliAppTest, NumbersAreReadAsTheWindowReadsThem) {
    // '$4', '0x3', '$1F', '+2' and '  0' must be read as 4, 3, 31, 2 and 0, giving the same files
    // as the decimal run below.
    ASSERT_EQ(RunInto("hex", {"--seed", "3", "--width", "$4", "--height", "0x3", "--rocks", "$1F",
                              "--trees", "+2", "--foliage", "  0"})
                  .Status,
              0);
    ASSERT_EQ(RunInto("dec", {"--seed", "3", "--width", "4", "--height", "3", "--rocks", "31",
                              "--trees", "2", "--foliage", "0"})
                  .Status,
              0);
    EXPECT_EQ(ReadTree(Out("hex")), ReadTree(Out("dec")));
}

TEST_F(CliAppTest, SeedTakesTheFormsOfTheOtherNumbers) {
    // Each text must be accepted and printed as the decimal value in Seed.
    const struct {
        const char* Text;
        const char* Seed; // as the run prints it
        const char* Reason;
    } cases[] = {
        {"0", "0", "the lowest"},
        {"4294967295", "4294967295", "the highest"},
        {"$FFFFFFFF", "4294967295", "the highest in hexadecimal, not -1"},
        {"0x1F", "31", "C's hexadecimal prefix"},
        {" 7", "7", "leading spaces, as in the window"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunInto(c.Text, {"--width", "1", "--height", "1", "--seed", c.Text});
        ASSERT_EQ(run.Status, 0) << c.Reason << ": " << run.Err;
        EXPECT_NE(run.Out.find("\nSeed: " + std::string(c.Seed) + "\n"), std::string::npos)
            << c.Reason << ": " << run.Out;
    }
}

// A stream buffer on a full disk: every write fails.
class FullBuffer final : public std::streambuf {
protected:
    // The stream buffer has no put area, so every character written reaches overflow. Returning
    // eof reports the write as failed, and the ostream then sets badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST_F(CliAppTest, OutputThatCannotBeWrittenFailsTheRun) {
    // A map to check is generated first, with --quiet, into a folder the check case reads.
    ASSERT_EQ(RunInto("map", {"--width", "2", "--height", "2", "--quiet"}).Status, 0);
    // A failed write gives status 1 for generation, the type lists and the help, 3 for a check,
    // and 0 for a quiet run.
    const struct {
        const char* Reason;
        std::vector<std::string> Args;
        int Status;
    } cases[] = {
        {"the summary of a generated map",
         {"--width", "2", "--height", "2", "--output", Out("new")},
         1},
        {"the type lists", {"--list-types"}, 1},
        {"the help", {"--help"}, 1},
        {"a sound map's check: lost output has its own status", {"check", Out("map")}, 3},
        {"a quiet run prints nothing, so nothing is lost",
         {"--quiet", "--width", "2", "--height", "2", "--output", Out("quiet")},
         0},
    };
    for (const auto& c : cases) {
        FullBuffer full;
        std::ostream out(&full);
        const CliRun run = RunPrintingOn(out, c.Args);
        EXPECT_EQ(run.Status, c.Status) << c.Reason;
        // An error line is expected only when the status is not 0.
        EXPECT_EQ(run.Err, c.Status ? "terrasow-cli: could not write to standard output\n" : "")
            << c.Reason;
    }
}

TEST_F(CliAppTest, TypeListsPickRowsWithoutRegardToCase) {
    // Names match regardless of case and surrounding spaces, and the empty items from ',,' are
    // skipped. With trees and foliage at 0 only rocks are placed, so just the two rock templates
    // appear.
    const CliRun run = RunInto("map", {"--width", "8", "--height", "8", "--trees", "0", "--foliage",
                                       "0", "--rock-types", " rock - SMALL ,Rock Group - Large,,"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Templates(ReadFile(Out("map") + "/" + ObjectsFile)),
              (std::set<std::string>{"rock_grs_01", "rock_grs_08"}));
}

TEST_F(CliAppTest, SameSeedGivesSameMap) {
    const std::vector<std::string> args = {"--width", "6", "--height", "5", "--seed", "4294967295"};
    ASSERT_EQ(RunInto("a", args).Status, 0);
    ASSERT_EQ(RunInto("b", args).Status, 0);
    // With a fresh counting GUID source for each run, the same arguments must give the same files
    // byte for byte.
    EXPECT_EQ(ReadTree(Out("a")), ReadTree(Out("b"))) << "predictable GUIDs: identical files";

    // One system GUID source is shared by runs c and d, so their node identifiers differ while the
    // masked objects must match.
    SystemGuidSource guids;
    ASSERT_EQ(RunInto("c", args, &guids).Status, 0);
    ASSERT_EQ(RunInto("d", args, &guids).Status, 0);
    const std::string c = ReadFile(Out("c") + "/" + ObjectsFile);
    const std::string d = ReadFile(Out("d") + "/" + ObjectsFile);
    EXPECT_NE(c, d) << "random GUIDs give new node identifiers";
    EXPECT_EQ(WithoutNodeIds(c), WithoutNodeIds(d)) << "but the same objects in the same places";

    // Seed 4294967294, one below the seed of a, must already change the objects.
    ASSERT_EQ(RunInto("e", {"--width", "6", "--height", "5", "--seed", "4294967294"}).Status, 0);
    EXPECT_NE(WithoutNodeIds(ReadFile(Out("e") + "/" + ObjectsFile)),
              WithoutNodeIds(ReadFile(Out("a") + "/" + ObjectsFile)));
}

} // namespace
