#pragma once

#include "text/program_version.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// The main window as drawn: every control with its place, caption and focus
// order, from which each toolkit makes its own controls. Places are in
// pixels at 96 dots per inch, in the client area of the control's parent;
// a toolkit scales them to the screen's resolution.

// "Terrasow 1.0.0": the program and its version.
inline constexpr auto MainFormCaptionText = [] {
    constexpr std::string_view title = "Terrasow ";
    std::array<char, title.size() + sizeof ProgramVersion> text{};
    std::ranges::copy(title, text.begin());
    std::ranges::copy(ProgramVersion, text.begin() + title.size());
    return text;
}();
inline constexpr const char* MainFormCaption = MainFormCaptionText.data();
// The window sizes itself to its controls: this area inside a margin on
// every side. It cannot be resized or maximised; it can be minimised.
inline constexpr int MainFormClientWidth = 929;
inline constexpr int MainFormClientHeight = 593;
inline constexpr int MainFormMargin = 8;
// The system's user-interface font at this size, whatever size the desktop
// uses: the places below are made for it.
inline constexpr int MainFormFontPoints = 8;

enum class ControlKind {
    Label,
    Edit, // single line
    Memo, // several lines; Tab moves on to the next control
    Button,
    GroupBox,   // takes no focus: its controls take its place in the focus order
    ReportList, // whole rows, one at a time, captions not edited in place
    PageControl,
    ListBox,  // extended selection: click, Ctrl+click, Shift+click
    Picture,  // an image the program draws; takes no focus
    ComboBox, // a drop-down list of fixed rows; the user picks one, types none
};

struct ControlPlace {
    int Left;
    int Top;
    int Width;
    int Height;
};

enum class TextAlign { Left, Right };

inline constexpr int NoTabStop = -1;

struct ControlLayout {
    const char* Name;
    ControlKind Kind;
    const char* Parent; // empty for the window; else a group box or a page
    ControlPlace Place;
    const char* Caption; // labels, buttons and group boxes; "&" marks the Alt letter
    int TabOrder;        // the focus order among the controls of one parent
    // Labels are as high as the edit they name and centre their text in it.
    TextAlign Align = TextAlign::Left;
};

// Every control, each parent before the controls it holds.
std::span<const ControlLayout> MainFormLayout();

enum class TabIcon { None, Rock, Tree, Grass };

struct PageLayout {
    const char* Name;
    const char* Caption;
    TabIcon Icon; // 16 x 16 with a transparent ground
};

// The pages of pcSettings in their tabs' order, each filling its client area.
std::span<const PageLayout> SettingsPages();

struct ColumnLayout {
    const char* Caption;
    int Width;
};

// The columns of lstRegions: the region's name, then its description.
std::span<const ColumnLayout> RegionColumns();
