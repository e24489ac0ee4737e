/*
 * Starts the program: it registers the common control classes, builds the platform services and
 * the main window on them, shows the window and runs the message loop until the window ends it. A
 * failure while starting becomes one error box and exit code 1.
 */
#include "form/error_box_text.h"
#include "form/form_host.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"
#include "platform/special_folder.h"
#include "win32/main_window.h"
#include "win32/message_boxes.h"
#include "win32/message_loop.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <memory>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    // The list view and tab control classes must be registered before any window of theirs is
    // made.
    const INITCOMMONCONTROLSEX controls{
        sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        const std::unique_ptr<SettingsStore> settings = UserSettingsStore();
        SystemGuidSource guids;
        SystemClock clock;
        Win32MessageBoxes boxes;
        // The services refer to locals declared before the window, so they outlive it, as the
        // window requires.
        Win32MainWindow window({*settings, guids, clock, SystemFiles(),
                                [] { return GetSpecialFolderPath(sfPersonal); }},
                               boxes);
        window.Show(showCommand);
        return RunMessageLoop(window.Handle());
    } catch (const std::exception& failure) {
        // Only the start can fail here: once the window stands, the form
        // shows every failure itself.
        MessageBoxA(nullptr, ErrorBoxText(failure.what()).c_str(), ApplicationTitle,
                    MB_OK | MB_ICONERROR);
        return 1;
    }
}
