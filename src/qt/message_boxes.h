#pragma once

#include <QString>

// The window's modal boxes and file dialogs. The window shows them only
// through this seam, so that tests can answer them without a modal loop.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with no icon and one OK button; returns when it is closed.
    virtual void ShowInfo(const QString& caption, const QString& text) = 0;
    // A box with the error icon and one OK button; returns when it is closed.
    virtual void ShowError(const QString& caption, const QString& text) = 0;
    // The system's dialog for a settings file, showing TOML files: one to save
    // to (it asks before a file is replaced) or one to open. The path chosen,
    // or empty when it was cancelled.
    virtual QString AskSettingsFileName(bool save) = 0;
};

// The real boxes, owned by the active window while they are open.
class QtMessageBoxes final : public MessageBoxes {
public:
    void ShowInfo(const QString& caption, const QString& text) override;
    void ShowError(const QString& caption, const QString& text) override;
    QString AskSettingsFileName(bool save) override;
};
