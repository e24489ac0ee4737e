#pragma once

#include <string>

// The caption of the program's boxes and its name on the desktop.
inline constexpr const char* ApplicationTitle = "Terrasow";

// The two file dialogs of the settings buttons.
enum class SettingsDialog { Save, Open };

// What the form asks of the window around its controls. A toolkit's window
// implements it; the command line and the tests bring their own.
class FormHost {
public:
    virtual ~FormHost() = default;
    // Shows text, whose lines end in CR, in a box captioned ApplicationTitle
    // with no icon and one OK button; returns once it is closed.
    virtual void ShowInfo(const std::string& text) = 0;
    // A handler failed with message and has ended. A window shows
    // ErrorBoxText(message) in a box captioned ApplicationTitle with the error
    // icon and one OK button, and returns once it is closed. A host with no
    // one to show it to may throw instead, which ends the call on the control
    // that ran the handler.
    virtual void ShowFailure(const std::string& message) = 0;
    // True from the start of a Generate to its end, failed or not: the window
    // shows that it is busy. Must not fail.
    virtual void SetBusy(bool busy) = 0;
    // Closes the window, which ends the program; nothing is asked or saved.
    virtual void Close() = 0;
    // Asks for a settings file in the system's dialog, showing TOML files: one
    // to save to (the dialog asks before a file is replaced) or one to open.
    // The path chosen, or empty when the user cancelled. A host with no one to
    // ask, as the command line's, has nothing chosen.
    virtual std::string AskSettingsPath(SettingsDialog dialog) {
        (void)dialog;
        return {};
    }
};
