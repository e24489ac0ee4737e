#pragma once

#include "form/main_form_layout.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"
#include "win32/main_window.h"
#include "win32/message_boxes.h"

#include "fixed_clock.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

struct BoxCall {
    std::string Kind;
    std::string Caption;
    std::string Text;
    bool Busy; // whether the wait cursor was still up when the box opened
    bool operator==(const BoxCall&) const = default;
};

inline void PrintTo(const BoxCall& call, std::ostream* out) {
    *out << call.Kind << " box \"" << call.Caption << "\": \"" << call.Text << "\""
         << (call.Busy ? " while busy" : "");
}

// Boxes that open nothing and so block nothing: each call is kept.
class RecordingBoxes final : public MessageBoxes {
public:
    void ShowInfo(HWND, const std::string& caption, const std::string& text) override {
        Calls.push_back({"info", caption, text, Busy()});
    }
    void ShowError(HWND, const std::string& caption, const std::string& text) override {
        Calls.push_back({"error", caption, text, Busy()});
    }
    std::string AskSettingsFileName(HWND, bool save) override {
        Calls.push_back({save ? "save dialog" : "open dialog", "", "", Busy()});
        return Answer;
    }
    std::string Answer; // the file the settings dialogs choose; empty: cancelled
    std::vector<BoxCall> Calls;

private:
    static bool Busy() {
        return GetCursor() == LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    }
};

// The real window with doubles for everything outside it, shown, with the
// focus in its first control. Maps go to a temporary documents folder.
class Window {
public:
    Window()
        : Main({Settings, Guids, Time, SystemFiles(), [this] { return Documents.Path().string(); }},
               Boxes) {
        Main.Show(SW_SHOWNORMAL);
        Pump();
    }

    HWND operator[](const std::string& name) const { return Main.Control(name); }
    TRegion& Region() { return Main.Form().CurrentMap->Regions.GetRegion(0); }
    // A length of the layout table at the window's resolution, worked out
    // here rather than by the code under test.
    int Scaled(int length) const { return MulDiv(length, Main.Dpi(), 96); }
    // The layout's name of a control or page, for messages.
    std::string NameOf(HWND control) const {
        for (const ControlLayout& layout : MainFormLayout())
            if (Main.Control(layout.Name) == control)
                return layout.Name;
        for (const PageLayout& page : SettingsPages())
            if (Main.Control(page.Name) == control)
                return page.Name;
        return "a window outside the layout";
    }

    // Runs the messages waiting, as the program's loop does.
    void Pump() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                ++Quits;
            else if (!IsDialogMessageA(Main.Handle(), &message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
    }

    // A key as the program's loop meets it, in the control with the focus.
    void Key(UINT message, WPARAM key, LPARAM flags = 1) {
        MSG press{GetFocus(), message, key, flags, static_cast<DWORD>(GetMessageTime()), {}};
        if (!IsDialogMessageA(Main.Handle(), &press)) {
            TranslateMessage(&press);
            DispatchMessageA(&press);
        }
        Pump();
    }

    // Alt with a letter: a WM_SYSCHAR whose context bit says Alt is down.
    void AltKey(char letter) { Key(WM_SYSCHAR, static_cast<WPARAM>(letter), 1 | 1 << 29); }

    TempFolder Documents;
    MemorySettingsStore Settings;
    CountingGuidSource Guids;
    FixedClock Time;
    RecordingBoxes Boxes;
    Win32MainWindow Main;
    int Quits = 0; // WM_QUIT posted by the window
};

inline std::string TextOf(HWND window) {
    char text[1024] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

inline std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Replaces an edit's whole text as a paste over all of it does, which every
// edit reports as a change, a memo too.
inline void Retype(HWND edit, const std::string& text) {
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Typed keys: each character a WM_CHAR, Enter as CR.
inline void Type(HWND edit, const std::string& text) {
    for (const char character : text)
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(character), 1);
}
