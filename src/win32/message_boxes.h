#pragma once

#include <windows.h>

#include <string>

// The window's modal boxes and file dialogs. The window shows them only
// through this seam, so that tests can answer them without a modal loop.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box owned by owner, with no icon and one OK button; returns when it is closed.
    virtual void ShowInfo(HWND owner, const std::string& caption, const std::string& text) = 0;
    // The same with the error icon.
    virtual void ShowError(HWND owner, const std::string& caption, const std::string& text) = 0;
    // The system's dialog for a settings file, owned by owner and showing
    // TOML files: one to save to (it asks before a file is replaced) or one to
    // open. The path chosen, or empty when it was cancelled.
    virtual std::string AskSettingsFileName(HWND owner, bool save) = 0;
};

// The system's message boxes.
class Win32MessageBoxes final : public MessageBoxes {
public:
    void ShowInfo(HWND owner, const std::string& caption, const std::string& text) override;
    void ShowError(HWND owner, const std::string& caption, const std::string& text) override;
    std::string AskSettingsFileName(HWND owner, bool save) override;
};
