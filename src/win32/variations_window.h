#pragma once

#include "win32/control_adapters.h"

#include <windows.h>

#include <functional>
#include <string>

class GuidSource;
class TMainForm;

// The window of nine variations in Win32: a 3 x 3 grid of pictures, each
// with a button captioned with its seed under it, "More" and "Close". A seed's
// button takes the seed into the form and closes the window; "More" shows
// nine others. The pictures and seeds come from the form's VariationPicker;
// this only shows them and routes the clicks.
inline constexpr const char* VariationsCaption = "Variations - Terrasow";

// Opens the window over owner, which is disabled meanwhile, and returns once
// it is closed. A failure to draw the first nine goes to fail and opens
// nothing; a failure of "More" goes to fail and keeps the nine shown.
void ShowVariationsWindow(HWND owner, TMainForm& form, GuidSource& guids, HFONT font,
                          const std::function<void(const std::string&)>& fail);

// The layout's Variations button, which opens the window over owner in the
// font that font holds at the time. All must outlive the button's adapter.
class VariationsButton {
public:
    VariationsButton(HWND button, HWND owner, TMainForm& form, GuidSource& guids, const HFONT& font,
                     std::function<void(const std::string&)> fail);

private:
    Win32Button Button;
};
