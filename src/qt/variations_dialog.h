#pragma once

#include "form/variations.h"

#include <QDialog>

#include <functional>
#include <string>

class GuidSource;
class QPushButton;
class QToolButton;
class TMainForm;

// The window of nine variations in Qt: a 3 x 3 grid of buttons, each the
// picture of one variation with its seed under it, "More" and "Close".
// Clicking a picture takes its seed into the form and closes the window;
// "More" shows nine others. The pictures and seeds come from the form's
// VariationPicker; this only shows them and routes the clicks.
class VariationsDialog final : public QDialog {
public:
    // Draws the first nine; fails as VariationPicker does. A failure of
    // "More" goes to fail, and the nine shown stay.
    VariationsDialog(TMainForm& form, GuidSource& guids,
                     std::function<void(const std::string&)> fail, QWidget* parent = nullptr);

private:
    void Show();

    VariationPicker Picker;
    std::function<void(const std::string&)> Fail;
    QToolButton* Pictures[VariationCount] = {};
};

// The pixels of each picture on the dialog's buttons.
inline constexpr int VariationPictureSide = 200;

// button opens the dialog over parent, modal; a failure to draw the
// variations goes to fail and opens nothing. All must outlive the button.
void BindVariationsButton(QPushButton* button, TMainForm& form, GuidSource& guids, QWidget* parent,
                          std::function<void(const std::string&)> fail);
