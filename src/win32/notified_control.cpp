#include "win32/notified_control.h"

namespace {

// Standard controls leave their user data to the program.
NotifiedControl* AdapterOf(HWND window) {
    if (!window)
        return nullptr;
    return reinterpret_cast<NotifiedControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

} // namespace

NotifiedControl::NotifiedControl(HWND window) : Window(window) {
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// A window that outlives its adapter, as it may while the window is torn
// down, must find no adapter.
NotifiedControl::~NotifiedControl() {
    if (AdapterOf(Window) == this)
        SetWindowLongPtrA(Window, GWLP_USERDATA, 0);
}

bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        NotifiedControl* adapter = AdapterOf(reinterpret_cast<HWND>(lParam));
        if (!adapter)
            return false;
        adapter->Command(HIWORD(wParam));
        return true;
    }
    if (message == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        NotifiedControl* adapter = AdapterOf(header.hwndFrom);
        if (!adapter)
            return false;
        adapter->Notify(header);
        return true;
    }
    return false;
}
