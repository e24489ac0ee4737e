/*
 * Starts the built program as its own process, waits for its main window, brings it to the front
 * and presses Alt+G as real key events, then checks that the summary box opens and that the map's
 * main and node files exist under the documents folder. WaitFor polls any finder every 100 ms, so
 * each step allows for the other process's own pace. PressKeys sends a whole key sequence at once,
 * and BoxText reads the box's message. The map folder is removed before and after, so a map left
 * by an earlier run cannot pass the file checks.
 */
#include "platform/special_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

// The built terrasow.exe as a user meets it: started on its own, driven by
// real key presses, writing to the user's documents folder (the test's Wine
// prefix's).
namespace {

using namespace std::chrono_literals;

// Asks until the answer is there or the time is up.
template <typename Find> auto WaitFor(Find find, std::chrono::seconds limit = 60s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // find is called once before the deadline is looked at, so an answer already there returns
    // without sleeping; when time runs out the last answer, such as a null HWND, is returned.
    auto found = find();
    while (!found && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(100ms);
        found = find();
    }
    return found;
}

// Each pair is a virtual key and whether it is a release; one SendInput call keeps the sequence
// from being split by other input.
void PressKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [key, up] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The text of the box's message, the one static control with a text.
std::string BoxText(HWND box) {
    std::string text;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM found) -> BOOL {
            char name[32] = {};
            char line[1024] = {};
            GetClassNameA(child, name, sizeof name);
            // The last Static child with text wins, and TRUE keeps the enumeration going over
            // every child; the captureless lambda converts to the callback type, with the string
            // passed through the LPARAM.
            if (std::string(name) == "Static" && GetWindowTextA(child, line, sizeof line) > 0)
                *reinterpret_cast<std::string*>(found) = line;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

} // namespace

TEST(Program, AltGWritesTheDefaultMapAndShowsTheSummary) {
    const std::filesystem::path map =
        GetSpecialFolderPath(sfPersonal) + "\\Dungeon Siege\\Bits\\world\\maps\\my_map";
    std::filesystem::remove_all(map);
    std::string program = TERRASOW_PROGRAM;
    // CreateProcessA may write into its command line, so it gets the string's own buffer; the
    // quotes keep a path with spaces as one token.
    std::replace(program.begin(), program.end(), '/', '\\');
    std::string command = "\"" + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    const HWND window = WaitFor([] { return FindWindowA("TerrasowMainForm", "Terrasow 1.0.0"); });
    ASSERT_TRUE(window) << "the window never showed";
    SetForegroundWindow(window);
    // Synthesized keys go to the foreground window, so the keys are not sent until the window has
    // actually taken the foreground.
    ASSERT_TRUE(WaitFor([window] { return GetForegroundWindow() == window; }, 10s));

    PressKeys({{VK_MENU, false}, {'G', false}, {'G', true}, {VK_MENU, true}});
    // #32770 is the system dialog class that message boxes use.
    const HWND box = WaitFor([] { return FindWindowA("#32770", "Terrasow"); });
    ASSERT_TRUE(box) << "no summary box";
    // rfind from position 0 only matches at the start, so this checks that the text begins with
    // the phrase and lets the rest of the summary vary.
    EXPECT_EQ(BoxText(box).rfind("Map Created Successfully!", 0), 0u) << BoxText(box);
    EXPECT_TRUE(std::filesystem::is_regular_file(map / "main.gas"));
    EXPECT_TRUE(std::filesystem::is_regular_file(map / "regions/region_1/terrain_nodes/nodes.gas"));

    // Posted rather than sent, so the test never blocks on the other process's message loop.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([] { return !FindWindowA("#32770", "Terrasow"); }, 10s));
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    // Starting at 1 makes a failed GetExitCodeProcess fail the test instead of reading an unset
    // value.
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    // If the process outlived the wait, the exit code reads STILL_ACTIVE, and the process is ended
    // so it does not outlast the test.
    if (exitCode == STILL_ACTIVE)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::filesystem::remove_all(map);
}
