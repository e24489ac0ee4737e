/*
 * Builds and runs the Win32 main window. The constructor registers the class and creates the
 * window, which Procedure ties to the object at WM_NCCREATE. It then makes, scales and centres the
 * layout's controls and builds the adapters, the form and the Variations button on them. Receive
 * gives control notifications to their adapters before its own cases, which keep the focus across
 * activation, show the wait cursor while busy and lay the window out again on a DPI change.
 * Destroy drops the form before the window, and the font after both.
 */
#include "win32/main_window.h"

#include "form/error_box_text.h"
#include "form/main_form_layout.h"
#include "settings_file/settings_buttons.h"
#include "win32/dialog_font.h"
#include "win32/form_controls.h"
#include "win32/message_boxes.h"
#include "win32/notified_control.h"
#include "win32/resource_ids.h"
#include "win32/tab_icons.h"
#include "win32/variations_window.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr const char* MainClass = "TerrasowMainForm";
// A fixed border: no sizing frame and no maximise box, but a minimise box.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// The dialog keys (IsDialogMessage) go on into the group boxes and the pages.
constexpr DWORD ExStyle = WS_EX_CONTROLPARENT;

// The program's icon resource at size pixels square, or the system's application icon when the
// resource cannot be loaded.
HICON ProgramIcon(int size) {
    const HANDLE icon = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(TERRASOW_ICON),
                                   IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
    return icon ? static_cast<HICON>(icon)
                : LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
}

void RegisterMainClass(WNDPROC procedure) {
    WNDCLASSEXA main{};
    main.cbSize = sizeof main;
    main.lpfnWndProc = procedure;
    main.hInstance = GetModuleHandleA(nullptr);
    main.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
    main.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
    main.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // A system colour given as a brush is its index plus one.
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    main.lpszClassName = MainClass;
    // A second window registers nothing new.
    RegisterClassExA(&main);
}

// The summary's lines end in a bare CR; the box breaks lines at CR LF.
std::string WithCrLf(const std::string& text) {
    // For example "a\rb\r" becomes "a\r\nb\r\n", while a CR already followed by LF is kept as it
    // is, so "a\r\nb" stays unchanged.
    std::string lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        lines += text[at];
        if (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))
            lines += '\n';
    }
    return lines;
}

// The first entry of the layout table with an empty Parent and focus order 0; a table without one
// throws logic_error.
const char* FirstInFocusOrder() {
    for (const ControlLayout& layout : MainFormLayout())
        if (!*layout.Parent && layout.TabOrder == 0)
            return layout.Name;
    throw std::logic_error("The window has no control to take the focus");
}

} // namespace

Win32MainWindow::Win32MainWindow(MainFormServices services, MessageBoxes& boxes) : Boxes(boxes) {
    RegisterMainClass(Procedure);
    // The object goes in as the creation parameter, so Procedure sets Window before this call
    // returns; the window is sized only after its controls are placed.
    if (!CreateWindowExA(ExStyle, MainClass, MainFormCaption, Style, CW_USEDEFAULT, CW_USEDEFAULT,
                         0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), this))
        throw std::runtime_error("Cannot make the main window");
    try {
        // The controls must exist before Scale, which places them in the font for the DPI of the
        // screen the window was made on.
        Windows = MakeLayoutWindows(Window);
        Scale(static_cast<int>(GetDpiForWindow(Window)));
        // Centred in the work area of the screen the window starts on.
        MONITORINFO screen{};
        screen.cbSize = sizeof screen;
        GetMonitorInfoA(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &screen);
        const RECT& area = screen.rcWork;
        const SIZE size = WindowSize();
        // For example, a work area 1920 wide starting at 0 and a window 800 wide give a left edge
        // of 560.
        SetWindowPos(Window, nullptr, area.left + (area.right - area.left - size.cx) / 2,
                     area.top + (area.bottom - area.top - size.cy) / 2, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Each step needs the one before it: the form is built on the adapters, and the buttons
        // are bound to the form.
        Controls = std::make_unique<Win32FormControls>(Windows);
        FormHost& host = *this;
        FileSystem& files = services.Files;
        GuidSource& guids = services.Guids;
        MainForm = std::make_unique<TMainForm>(Controls->Controls(), host, std::move(services));
        BindSettingsButtons(*MainForm, host, files);
        Variations = std::make_unique<VariationsButton>(
            Windows.at("btnVariations"), Window, *MainForm, guids, Font,
            [this](const std::string& message) { ShowFailure(message); });
    } catch (...) {
        // A throwing constructor runs no destructor, so the window and font made so far are freed
        // here before the failure goes on to WinMain.
        Destroy();
        throw;
    }
}

Win32MainWindow::~Win32MainWindow() {
    Destroy();
}

// The form goes first, so that no control calls into it; the window then
// goes without posting the end of the message loop.
void Win32MainWindow::Destroy() {
    MainForm.reset();
    if (Window && IsWindow(Window)) {
        // With the user data cleared, Procedure hands every later message, WM_DESTROY among them,
        // to DefWindowProcA.
        SetWindowLongPtrA(Window, GWLP_USERDATA, 0);
        if (const auto tabs = Windows.find("pcSettings"); tabs != Windows.end())
            DropTabIcons(tabs->second);
        DestroyWindow(Window);
    }
    Window = nullptr;
    // The font is freed only once the controls that use it are gone.
    if (Font)
        DeleteObject(Font);
    Font = nullptr;
}

void Win32MainWindow::Show(int showCommand) {
    ShowWindow(Window, showCommand);
    UpdateWindow(Window);
    SetFocus(Windows.at(FirstInFocusOrder()));
}

LRESULT CALLBACK Win32MainWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    // Messages before WM_NCCREATE, and all messages after Destroy clears the user data, find no
    // object and go to DefWindowProcA.
    if (message == WM_NCCREATE) {
        auto* made = static_cast<Win32MainWindow*>(
            reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        made->Window = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
    }
    auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return self ? self->Receive(message, wParam, lParam)
                : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT Win32MainWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (RouteNotification(message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_ACTIVATE:
        // A plain window, unlike a dialog, forgets which control had the
        // focus when a box or another program takes it away.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Only a focus inside this window is kept, not one in a box it owns.
            const HWND focus = GetFocus();
            if (focus && IsChild(Window, focus))
                LastFocus = focus;
        } else if (LastFocus && IsWindow(LastFocus)) {
            SetFocus(LastFocus);
            // Returning 0 keeps DefWindowProcA from putting the focus on the main window itself.
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (Busy) {
            SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
            // TRUE keeps DefWindowProcA from setting the class's arrow cursor over the wait
            // cursor.
            return TRUE;
        }
        break;
    case WM_DPICHANGED: {
        // The high word is the new vertical DPI. The window takes its position from the suggested
        // rectangle but its size from WindowSize.
        Scale(HIWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        const SIZE size = WindowSize();
        SetWindowPos(Window, nullptr, suggested.left, suggested.top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        if (const auto tabs = Windows.find("pcSettings"); tabs != Windows.end())
            DropTabIcons(tabs->second);
        // This is reached only while the user data still holds the object, as after Close or the
        // system menu's close; the quit message ends RunMessageLoop with code 0.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(Window, message, wParam, lParam);
}

void Win32MainWindow::Scale(int dpi) {
    // The old font is deleted only after the controls have been given the new one, since a control
    // keeps using the handle it was given.
    const HFONT old = Font;
    ScreenDpi = dpi;
    Font = MakeDialogFont(dpi);
    PlaceLayoutWindows(Windows, dpi, Font);
    if (old)
        DeleteObject(old);
}

SIZE Win32MainWindow::WindowSize() const {
    // The table plus a margin on each side, scaled; at 144 dpi a length of 400 becomes 600. The
    // frame for that DPI is then added around it.
    RECT frame{0, 0, Scaled(MainFormClientWidth + 2 * MainFormMargin, ScreenDpi),
               Scaled(MainFormClientHeight + 2 * MainFormMargin, ScreenDpi)};
    AdjustWindowRectExForDpi(&frame, Style, FALSE, ExStyle, static_cast<UINT>(ScreenDpi));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Win32MainWindow::ShowInfo(const std::string& text) {
    Boxes.ShowInfo(Window, ApplicationTitle, WithCrLf(text));
}

void Win32MainWindow::ShowFailure(const std::string& message) {
    Boxes.ShowError(Window, ApplicationTitle, ErrorBoxText(message));
}

std::string Win32MainWindow::AskSettingsPath(SettingsDialog dialog) {
    return Boxes.AskSettingsFileName(Window, dialog == SettingsDialog::Save);
}

// Nothing runs the messages while Generate does, so the window answers no
// input meanwhile; input that came in that time is dropped rather than
// acted on late.
void Win32MainWindow::SetBusy(bool busy) {
    Busy = busy;
    if (busy) {
        // The cursor is set now, since no WM_SETCURSOR is handled until the loop runs again.
        SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
        return;
    }
    MSG dropped;
    // This removes, unread, the keys and mouse messages that any of this thread's windows queued
    // during Generate.
    while (PeekMessageA(&dropped, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageA(&dropped, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

// The window goes once the handler that asked has returned.
void Win32MainWindow::Close() {
    // DefWindowProcA answers WM_CLOSE by destroying the window, and WM_DESTROY then ends the loop.
    PostMessageA(Window, WM_CLOSE, 0, 0);
}
