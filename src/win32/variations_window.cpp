/*
 * Runs the variations window with a message loop of its own. ShowVariationsWindow makes a
 * VariationsState holding the picker and the controls, creates a popup centred over owner with a
 * grid of picture windows and seed buttons plus More and Close, then pumps messages until
 * WM_DESTROY sets Done. Procedure reaches the state through GWLP_USERDATA. The state lives in the
 * function's unique_ptr until it returns. The click handlers capture the state by reference. Show
 * copies the picker's current images and seeds into the controls once they exist and again after
 * each More.
 */
#include "win32/variations_window.h"

#include "form/variations.h"
#include "win32/notified_control.h"
#include "win32/picture_window.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* VariationsClass = "TerrasowVariations";
constexpr int Side = 200; // each picture's pixels
constexpr int Margin = 8;
constexpr int ButtonHeight = 25;
constexpr int CellHeight = Side + 4 + ButtonHeight;
constexpr int ClientWidth = VariationColumns * (Side + Margin) + Margin;
// Rounds up: with nine variations in three columns there are three rows, giving a client area of
// 632 x 752 pixels.
constexpr int Rows = (VariationCount + VariationColumns - 1) / VariationColumns;
constexpr int ClientHeight = Rows * (CellHeight + Margin) + Margin + ButtonHeight + Margin;

struct VariationsState {
    // The picker is made for 200-pixel pictures. Its construction may throw, which
    // ShowVariationsWindow reports through fail before any window exists.
    VariationsState(TMainForm& form, GuidSource& guids,
                    const std::function<void(const std::string&)>& fail)
        : Picker(form, guids, Side), Fail(fail) {}

    VariationPicker Picker;
    // A reference to the caller's function, used while ShowVariationsWindow runs, since the state
    // lives only that long.
    const std::function<void(const std::string&)>& Fail;
    HWND Window = nullptr;
    std::array<HWND, VariationCount> Pictures{};
    std::array<HWND, VariationCount> SeedWindows{};
    std::array<std::unique_ptr<Win32Button>, VariationCount> Seeds;
    std::unique_ptr<Win32Button> More;
    std::unique_ptr<Win32Button> Close;
    // Set on WM_DESTROY; it ends the message loop.
    bool Done = false;

    void Show() {
        const std::vector<Variation>& shown = Picker.Shown();
        // Bounded by both sizes, so a shorter list leaves the remaining cells as they were.
        for (std::size_t k = 0; k < shown.size() && k < Pictures.size(); ++k) {
            ShowPicture(Pictures[k], shown[k].Image);
            SetWindowTextA(SeedWindows[k], std::to_string(shown[k].Seed).c_str());
        }
    }
};

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A message RouteNotification takes is answered with 0 here.
    if (RouteNotification(message, wParam, lParam))
        return 0;
    // Null for messages that arrive before SetWindowLongPtrA, hence the check on WM_DESTROY.
    auto* state = reinterpret_cast<VariationsState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_COMMAND:
        // IsDialogMessageA sends IDCANCEL for the Escape key.
        if (LOWORD(wParam) == IDCANCEL) {
            DestroyWindow(window);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        if (state)
            state->Done = true;
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterVariationsClass() {
    WNDCLASSEXA variations{};
    variations.cbSize = sizeof variations;
    variations.lpfnWndProc = Procedure;
    variations.hInstance = GetModuleHandleA(nullptr);
    variations.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // A system colour index plus one is the form a class brush takes for that colour.
    variations.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    variations.lpszClassName = VariationsClass;
    RegisterClassExA(&variations); // a second call registers nothing new
}

// Throws on failure, so the caller's catch destroys the half-built window.
HWND Child(HWND parent, const char* className, const char* text, DWORD style, int x, int y,
           int width, int height, HFONT font) {
    const HWND child =
        CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                        parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!child)
        throw std::runtime_error("Cannot make the variations window's controls");
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// Wraps an existing button window in an adapter with its click handler.
std::unique_ptr<Win32Button> Button(HWND window, std::function<void()> click) {
    auto button = std::make_unique<Win32Button>(window);
    button->OnClick = std::move(click);
    return button;
}

HWND PushButton(HWND parent, const char* text, int x, int y, int width, HFONT font) {
    return Child(parent, "BUTTON", text, WS_TABSTOP | BS_PUSHBUTTON, x, y, width, ButtonHeight,
                 font);
}

} // namespace

void ShowVariationsWindow(HWND owner, TMainForm& form, GuidSource& guids, HFONT font,
                          const std::function<void(const std::string&)>& fail) {
    std::unique_ptr<VariationsState> state;
    try {
        state = std::make_unique<VariationsState>(form, guids, fail);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    RegisterVariationsClass();
    RegisterPictureClass();
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, ClientWidth, ClientHeight};
    // Grows the wanted client rectangle to the whole window's size for this style.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT over{};
    GetWindowRect(owner, &over);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred over owner; the top is kept at 0 or below it so the caption stays on screen.
    const HWND window =
        CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, VariationsClass,
                        VariationsCaption, style, over.left + (over.right - over.left - width) / 2,
                        std::max(0L, over.top + (over.bottom - over.top - height) / 2), width,
                        height, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!window) {
        fail("Cannot make the variations window");
        return;
    }
    state->Window = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.get()));
    VariationsState& s = *state;
    try {
        for (int k = 0; k < VariationCount; ++k) {
            const int x = Margin + (k % VariationColumns) * (Side + Margin);
            const int y = Margin + (k / VariationColumns) * (CellHeight + Margin);
            s.Pictures[static_cast<std::size_t>(k)] =
                Child(window, PictureClass, "", 0, x, y, Side, Side, font);
            const HWND seed = PushButton(window, "", x, y + Side + 4, Side, font);
            s.SeedWindows[static_cast<std::size_t>(k)] = seed;
            // k is captured by value, so each button takes its own variation. Destroying the
            // window sets Done and ends the loop.
            s.Seeds[static_cast<std::size_t>(k)] = Button(seed, [&s, k, window] {
                s.Picker.Take(static_cast<std::size_t>(k));
                DestroyWindow(window);
            });
        }
        const int bottom = ClientHeight - Margin - ButtonHeight;
        s.More = Button(
            PushButton(window, "&More", ClientWidth - 2 * (75 + Margin), bottom, 75, font), [&s] {
                try {
                    s.Picker.More();
                } catch (const std::exception& e) {
                    s.Fail(e.what());
                }
                // Runs after a failure too, redrawing whatever the picker holds.
                s.Show();
            });
        s.Close = Button(PushButton(window, "Close", ClientWidth - 75 - Margin, bottom, 75, font),
                         [window] { DestroyWindow(window); });
        s.Show();
    } catch (const std::exception& e) {
        // Destroying the window sets Done as well, should the loop be reached.
        DestroyWindow(window);
        fail(e.what());
        return;
    }
    // Disabling owner keeps input on this window while the loop runs. Owner is enabled again
    // before SetActiveWindow, so activation can return to it.
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetFocus(s.SeedWindows[0]);
    MSG message;
    // IsDialogMessageA gives Tab and Escape their dialog handling. GetMessageA returning 0
    // (WM_QUIT) or -1 also ends the loop.
    while (!s.Done && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
}

VariationsButton::VariationsButton(HWND button, HWND owner, TMainForm& form, GuidSource& guids,
                                   const HFONT& font, std::function<void(const std::string&)> fail)
    : Button(button) {
    // font is captured by reference, so each opening uses the font it holds at the time of the
    // click.
    Button.OnClick = [owner, &form, &guids, &font, fail = std::move(fail)] {
        ShowVariationsWindow(owner, form, guids, font, fail);
    };
}
