#pragma once

#include <windows.h>

// A control's window hands its notifications to its parent, which may be the
// main window, a group box or a page. Each control's adapter is tied to its
// window instead, so every parent hands them on the same way and none needs
// to know which adapter is whose.
class NotifiedControl {
public:
    NotifiedControl(const NotifiedControl&) = delete;
    NotifiedControl& operator=(const NotifiedControl&) = delete;

    // WM_COMMAND from the window, by its notification code.
    virtual void Command(WORD) {}
    // WM_NOTIFY from the window.
    virtual void Notify(const NMHDR&) {}

protected:
    // Ties this adapter to window until it goes.
    explicit NotifiedControl(HWND window);
    ~NotifiedControl();

    HWND Window;
};

// What every window that holds controls does first with a message: a
// WM_COMMAND or WM_NOTIFY from a control with an adapter goes to the
// adapter, and the message is then handled (true).
bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam);
