#pragma once

#include <QString>

// The window's modal boxes. The window shows them only through this seam, so
// that tests can answer them without a modal loop.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with no icon and one OK button; returns when it is closed.
    virtual void ShowInfo(const QString& caption, const QString& text) = 0;
    // A box with the error icon and one OK button; returns when it is closed.
    virtual void ShowError(const QString& caption, const QString& text) = 0;
};

// The real boxes, owned by the active window while they are open.
class QtMessageBoxes final : public MessageBoxes {
public:
    void ShowInfo(const QString& caption, const QString& text) override;
    void ShowError(const QString& caption, const QString& text) override;
};
