#pragma once

#include "form/form_host.h"
#include "form/main_form.h"
#include "win32/layout_windows.h"

#include <windows.h>

#include <memory>
#include <string>

class MessageBoxes;
class VariationsButton;
struct Win32FormControls;

// The main window in Win32: the controls of the layout table, adapted to the
// form, which does all the rest. The window is the form's host: it shows the
// boxes through MessageBoxes, the wait cursor while Generate runs, and closes
// when asked, which ends the message loop. It is laid out for its screen's
// resolution, and again when it moves to a screen of another.
class Win32MainWindow final : private FormHost {
public:
    // Makes the window, its controls and the form, whose first reset fills
    // them; the window is centred on its screen, and not yet shown. The
    // services and boxes must outlive the window.
    Win32MainWindow(MainFormServices services, MessageBoxes& boxes);
    // Destroys the window, if it still stands, without ending the message loop.
    ~Win32MainWindow();
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    // Shows the window as ShowWindow's showCommand says, with the focus in
    // the first control of the focus order.
    void Show(int showCommand);

    HWND Handle() const { return Window; }
    // The window of a control or page of the layout table, by its name.
    HWND Control(const std::string& name) const { return Windows.at(name); }
    // The dots per inch the window is laid out for.
    int Dpi() const { return ScreenDpi; }
    TMainForm& Form() { return *MainForm; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    void Scale(int dpi);
    SIZE WindowSize() const;
    void Destroy();

    void ShowInfo(const std::string& text) override;
    void ShowFailure(const std::string& message) override;
    void SetBusy(bool busy) override;
    void Close() override;
    std::string AskSettingsPath(SettingsDialog dialog) override;

    MessageBoxes& Boxes;
    HWND Window = nullptr;
    int ScreenDpi = 96;
    HFONT Font = nullptr;
    WindowsByName Windows;
    std::unique_ptr<Win32FormControls> Controls;
    std::unique_ptr<TMainForm> MainForm;
    std::unique_ptr<VariationsButton> Variations;
    HWND LastFocus = nullptr; // where the focus returns when the window is active again
    bool Busy = false;
};
