/*
 * Runs the built command-line program as a separate Windows process and checks what a user would
 * see: its exit status, what it printed, the map files it wrote and the registry key it reads. Run
 * starts the program in the temporary folder with standard output and error sent to files there,
 * waits for it to end, and reads both files back with CR LF turned into LF. MapFolder works out
 * where a map named by --map-name lands under the user's documents folder, and TearDown removes
 * that folder after each test. A test that passes --output with a relative folder gets a map
 * inside the temporary folder instead.
 */
#include "cli_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;

// The program reads the author from this key. The summary test expects the program to create the
// key when it is missing, and the author test writes an Author value here before the run.
const std::string EditorKey = "Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod";
// Path of one object file, relative to the map folder, written with backslashes so it can be
// joined to MapFolder.
const std::string WindowsObjectsFile = "regions\\region_1\\objects\\non_interactive.gas";

// The console's line ends, as the program writes them, made plain.
std::string WithLf(std::string text) {
    // Erasing one character at each match drops the CR and leaves the LF, so "a\r\nb\r\n" becomes
    // "a\nb\n". The next search starts at that LF.
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// The built terrasow-cli.exe, run as a user would run it: its own process,
// the user's registry and documents folder (those of the test's Wine prefix),
// started in a temporary folder. Each test writes a map of its own name.
class WindowsCliProgramTest : public testing::Test {
protected:
    // The map written into the documents folder lies outside the temporary folder, so it has to be
    // removed here. A test that failed before writing leaves nothing, and removing a missing
    // folder is no error.
    void TearDown() override { fs::remove_all(MapFolder()); }

    CliRun Run(const std::string& args) {
        const std::string out = (Temp.Path() / "out.txt").string();
        const std::string err = (Temp.Path() / "err.txt").string();
        // The file handles must be inheritable, and CreateProcessA below is passed TRUE for
        // inheritance, or the child could not write through them.
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const HANDLE outFile = CreateFileA(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        const HANDLE errFile = CreateFileA(err.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        // With this flag the child takes hStdOutput and hStdError from startup instead of the
        // console.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = outFile;
        startup.hStdError = errFile;
        std::string program = TERRASOW_CLI_PROGRAM;
        // The program's path is quoted in the command line, so a path with spaces stays one
        // argument.
        std::replace(program.begin(), program.end(), '/', '\\');
        std::string command = "\"" + program + "\" " + args;
        PROCESS_INFORMATION process{};
        // The command is passed as a mutable buffer, as CreateProcessA requires. The working
        // folder is the temporary folder, so a relative --output resolves inside it.
        const BOOL started =
            CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           Temp.Path().string().c_str(), &startup, &process);
        // The parent's copies are closed whether or not the start succeeded, so only the child
        // holds the files while it writes.
        CloseHandle(outFile);
        CloseHandle(errFile);
        if (!started)
            throw std::runtime_error("cannot start " + program);
        // The exit status can be read only once the process has ended, so the test waits with no
        // time limit.
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        // The DWORD exit code becomes the int status that CliRun holds.
        return {static_cast<int>(status), WithLf(ReadFile(out)), WithLf(ReadFile(err))};
    }

    std::string Documents() const { return std::getenv("USERPROFILE") + "\\Documents"s; }
    std::string MapFolder() const {
        return Documents() + "\\Dungeon Siege\\Bits\\world\\maps\\" + MapName;
    }

    TempFolder Temp;
    // A random suffix gives each fixture its own folder in the shared documents folder.
    std::string MapName = "cli-test-" + std::to_string(std::random_device()());
};

TEST_F(WindowsCliProgramTest, WritesIntoTheDocumentsFolderAndPrintsTheSummary) {
    // A 4 by 3 map makes one region of 12 nodes, and the summary must show both figures along with
    // seed 5.
    const CliRun run = Run("--seed 5 --width 4 --height 3 --map-name " + MapName);
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The time and the object count vary, so the pattern matches them as digits. The Output line
    // is checked exactly below.
    EXPECT_TRUE(std::regex_match(run.Out, std::regex("Map Created Successfully!\n\n"
                                                     "Below is a summary of your map:\n\n"
                                                     "Time to generate: [0-9]+ms\n"
                                                     "Regions: 1\n"
                                                     "Nodes: 12\n"
                                                     "Objects: [0-9]+\n"
                                                     "Seed: 5\n"
                                                     "Output: (.*)\n")))
        << run.Out;
    EXPECT_TRUE(run.Out.ends_with("\nOutput: " + MapFolder() + "\n")) << run.Out;
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(fs::is_regular_file(MapFolder() + "\\" + WindowsObjectsFile));
    HKEY key = nullptr;
    // RegOpenKeyExA returns 0 (ERROR_SUCCESS) only if the key now exists.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, EditorKey.c_str(), 0, KEY_READ, &key), 0)
        << "the editor's key is made when missing";
    RegCloseKey(key);
}

TEST_F(WindowsCliProgramTest, TakesTheAuthorFromTheRegistry) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, EditorKey.c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              0);
    // The "s" literal keeps the terminating null inside the string, so the size passed counts it,
    // as REG_SZ data is stored.
    const std::string author = "Jane Doe\0"s;
    RegSetValueExA(key, "Author", 0, REG_SZ, reinterpret_cast<const BYTE*>(author.data()),
                   static_cast<DWORD>(author.size()));
    const CliRun run = Run("--width 2 --height 2 --quiet --map-name " + MapName);
    // The value is removed before any assertion can end the test, so it never carries over into
    // later tests.
    RegDeleteValueA(key, "Author");
    RegCloseKey(key);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    // The author read from the registry shows up in the region's main.gas.
    EXPECT_NE(ReadFile(MapFolder() + "\\regions\\region_1\\main.gas").find("created = Jane Doe,"),
              std::string::npos);
}

TEST_F(WindowsCliProgramTest, FailureExitsNonZeroWithMessage) {
    // The bad width is refused while the arguments are read. The message goes to standard error
    // with the program's name in front, the status is 1, and no map folder is made.
    const CliRun run = Run("--width x --map-name " + MapName);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "terrasow-cli: 'x' is not a valid integer value\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(fs::exists(MapFolder()));
}

// The exit statuses reach the caller: 0 for a sound map, 2 for a folder that
// holds none; the files are named with "/" on Windows too.
TEST_F(WindowsCliProgramTest, CheckExitsWithWhatItFound) {
    // --output map resolves to the map folder inside the temporary working folder.
    ASSERT_EQ(Run("--output map --width 3 --height 3 --quiet").Status, 0);
    const CliRun sound = Run("check map");
    EXPECT_EQ(sound.Status, 0) << sound.Err;
    EXPECT_EQ(sound.Out, "The map is sound.\n");

    const fs::path index = Temp.Path() / "map" / "regions" / "region_1" / "index";
    // Removing one index file makes the map unsound: check then exits 1 and lists the problem on
    // standard output.
    fs::remove(index / "streamer_node_index.gas");
    const CliRun broken = Run("check map");
    EXPECT_EQ(broken.Status, 1);
    EXPECT_TRUE(broken.Out.starts_with("regions/region_1/index/streamer_node_index.gas: cannot be "
                                       "read: "))
        << broken.Out;

    // A folder with no main.gas is not a map at all. That is status 2, with the reason on standard
    // error.
    fs::create_directory(Temp.Path() / "empty");
    const CliRun none = Run("check empty");
    EXPECT_EQ(none.Status, 2);
    EXPECT_TRUE(none.Err.starts_with("terrasow-cli: empty is not a map: its main.gas cannot be "
                                     "read: "))
        << none.Err;
}

} // namespace
