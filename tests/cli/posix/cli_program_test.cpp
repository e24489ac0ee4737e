#include "cli_run.h"
#include "map_paths.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The built program, run with its home in a temporary folder.
class CliProgramTest : public ::testing::Test {
protected:
    // Out stays empty when the output goes elsewhere than out.txt.
    CliRun Run(const std::string& args, const std::string& output = "out.txt") {
        const std::string command =
            "cd '" + Dir.string() + "' && env HOME='" + Home() + "' XDG_CONFIG_HOME='" + Config() +
            "' '" + TERRASOW_CLI_PROGRAM + "' " + args + " >" + output + " 2>err.txt";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
                output == "out.txt" ? ReadFile(Dir / "out.txt") : "", ReadFile(Dir / "err.txt")};
    }
    std::string Home() const { return (Dir / "home").string(); }
    std::string Config() const { return (Dir / "config").string(); }

    TempFolder Temp;
    const fs::path& Dir = Temp.Path();
};

TEST_F(CliProgramTest, DefaultsToTheDocumentsFolder) {
    const CliRun run = Run("--seed 5");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string map = Home() + "/Documents/" + MapsBelow + "my_map";
    EXPECT_NE(run.Out.find("\nSeed: 5\nOutput: " + map + "\n"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(fs::is_regular_file(map + "/" + ObjectsFile));
    EXPECT_TRUE(fs::is_regular_file(Config() + "/terrasow/user.reg"))
        << "the user's settings file is the store";
}

// A map name from a settings file reaches the terminal in the summary's
// Output line: an escape sequence in it is shown, never sent.
TEST_F(CliProgramTest, NamesFromASettingsFileAreNeverSentRawToTheTerminal) {
    std::ofstream(Dir / "s.toml") << "[map]\nname = \"m\\u001b[2J\"\n";
    const CliRun run = Run("--settings s.toml --width 2 --height 2 --seed 1");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Output: " + Home() + "/Documents/" + MapsBelow + "m\\x1b[2J\n"),
              std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find('\x1b'), std::string::npos);
}

TEST_F(CliProgramTest, UsesTheUserDirsAndSettingsFiles) {
    fs::create_directories(Config() + "/terrasow");
    std::ofstream(Config() + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    std::ofstream(Config() + "/terrasow/user.reg")
        << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\"
           "Save_As_DSMod]\n\"Author\"=\"Jane Doe\"\n";
    const CliRun run = Run("--width 2 --height 2 --map-name tiny --quiet");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    const std::string region = Home() + "/Dokumente/" + MapsBelow + "tiny/regions/region_1";
    EXPECT_NE(ReadFile(region + "/main.gas").find("created = Jane Doe,"), std::string::npos);
}

TEST_F(CliProgramTest, FailureExitsNonZeroWithMessage) {
    const CliRun run = Run("--width x");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "terrasow-cli: 'x' is not a valid integer value\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(fs::exists(Home() + "/Documents"));

    const CliRun usage = Run("--no-such-option");
    EXPECT_NE(usage.Status, 0);
    EXPECT_NE(usage.Err.find("--no-such-option"), std::string::npos) << usage.Err;
}

// The exit statuses reach the shell: 0 for a sound map, 2 for a folder that
// holds none.
TEST_F(CliProgramTest, CheckExitsWithWhatItFound) {
    ASSERT_EQ(Run("--output map --width 3 --height 3 --quiet").Status, 0);
    const CliRun sound = Run("check map");
    EXPECT_EQ(sound.Status, 0) << sound.Err;
    EXPECT_EQ(sound.Out, "The map is sound.\n");

    const CliRun none = Run("check home");
    EXPECT_EQ(none.Status, 2);
    EXPECT_EQ(none.Err, "terrasow-cli: home is not a map: its main.gas cannot be read: No such "
                        "file or directory\n");
}

// A full disk behind standard output shows only when the buffered output is
// written out, which the program must wait for before it says it succeeded.
TEST_F(CliProgramTest, FullStandardOutputFails) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    for (const std::string args :
         {"--list-types", "--output map --width 2 --height 2", "check map"}) {
        const CliRun run = Run(args, "/dev/full");
        EXPECT_EQ(run.Status, args == "check map" ? 3 : 1) << args; // the check's own status
        EXPECT_EQ(run.Err, "terrasow-cli: could not write to standard output\n") << args;
    }
}

} // namespace
