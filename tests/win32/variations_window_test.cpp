#include "win32/variations_window.h"

#include "window_fixture.h"

#include <string>
#include <vector>

// What the system's controls show and route: the nine seeds, More, and a
// seed's button that takes the seed; what the seeds and pictures are is
// tested in tests/form.
namespace {

struct Seen {
    HWND Main = nullptr;
    std::vector<std::string> First;
    std::vector<std::string> More;
    bool MainEnabled = true;
};

Seen* Watching = nullptr; // a timer's procedure has no context of its own

BOOL CALLBACK Collect(HWND child, LPARAM buttons) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    if (std::string(name) == "Button")
        reinterpret_cast<std::vector<HWND>*>(buttons)->push_back(child);
    return TRUE;
}

// The window's buttons in the order made: the nine seeds, More, Close.
std::vector<HWND> ButtonsOf(HWND window) {
    std::vector<HWND> buttons;
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&buttons));
    return buttons;
}

std::vector<std::string> Texts(const std::vector<HWND>& buttons) {
    std::vector<std::string> texts;
    for (const HWND button : buttons) {
        char text[64] = {};
        GetWindowTextA(button, text, sizeof text);
        texts.emplace_back(text);
    }
    return texts;
}

std::vector<std::string> Numbers(int first, int count) {
    std::vector<std::string> numbers;
    for (int k = 0; k < count; ++k)
        numbers.push_back(std::to_string(first + k));
    return numbers;
}

// Runs inside the window's own message loop: reads the seeds, presses More,
// then the fifth seed.
void CALLBACK Act(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const HWND window = FindWindowA(nullptr, VariationsCaption);
    if (!window)
        return;
    std::vector<HWND> buttons = ButtonsOf(window);
    Watching->First = Texts(buttons);
    Watching->MainEnabled = IsWindowEnabled(Watching->Main) != FALSE;
    if (buttons.size() != 11) {
        DestroyWindow(window);
        return;
    }
    SendMessageA(buttons[9], BM_CLICK, 0, 0);
    Watching->More = Texts(buttons);
    SendMessageA(buttons[4], BM_CLICK, 0, 0);
}

} // namespace

TEST(VariationsWindow, NineSeedsMoreAndASeedTakenIntoTheForm) {
    Window window;
    Seen seen;
    seen.Main = window.Main.Handle();
    Watching = &seen;
    SetTimer(nullptr, 0, 10, Act);
    SendMessageA(window["btnVariations"], BM_CLICK, 0, 0);
    std::vector<std::string> first = Numbers(1, 9);
    first.insert(first.end(), {"&More", "Close"});
    std::vector<std::string> more = Numbers(10, 9);
    more.insert(more.end(), {"&More", "Close"});
    EXPECT_EQ(seen.First, first);
    EXPECT_EQ(seen.More, more);
    EXPECT_FALSE(seen.MainEnabled) << "the main window waits while it is open";
    EXPECT_TRUE(IsWindowEnabled(window.Main.Handle()));
    EXPECT_EQ(FindWindowA(nullptr, VariationsCaption), nullptr) << "a seed's click closes it";
    EXPECT_EQ(window.Main.Form().edtSeed.Text(), "14");
    EXPECT_EQ(window.Main.Form().Random.State, 14u);
    EXPECT_TRUE(window.Boxes.Calls.empty());
}

TEST(VariationsWindow, AFailureToDrawThemOpensNothing) {
    Window window;
    window.Main.Form().edtRegionWidth.SetText("wide");
    SendMessageA(window["btnVariations"], BM_CLICK, 0, 0);
    EXPECT_EQ(FindWindowA(nullptr, VariationsCaption), nullptr);
    ASSERT_EQ(window.Boxes.Calls.size(), 1u);
    EXPECT_EQ(window.Boxes.Calls[0].Kind, "error");
}
