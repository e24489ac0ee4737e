/*
 * Checks the main window as it first appears, built from the form's layout tables: its caption,
 * fixed frame, client size, centring on the work area and font; then each control's class, style
 * bits, parent and scaled place; then the theme box's drop-down height, the settings tabs with
 * their pages and the region list's columns. KindLook rows give, for each kind of control, the
 * class and the style bits that must and must not be set. EdgesOf, ScaledPlace and PlaceInParent
 * turn expected and real rectangles into Edges, so a failure prints all four sides. A control with
 * no parent in the table sits on the main window, shifted by the margin.
 */
#include "window_fixture.h"

#include <commctrl.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>

// What the window shows before anyone touches it, at the resolution of the
// screen in use: the run at 144 dots per inch tests that every place scales.
namespace {

// A rectangle's left, top, right and bottom, as tests compare and print them.
using Edges = std::array<LONG, 4>;

Edges EdgesOf(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Each edge is scaled as one sum, so a place with Left 10 and Width 50 at offset 8 spans
// Scaled(18) to Scaled(68); the width is the difference of those, not Scaled(50) rounded on its
// own.
Edges ScaledPlace(const Window& window, int offset, const ControlPlace& place) {
    const auto scaled = [&](int length) { return window.Scaled(offset + length); };
    return {scaled(place.Left), scaled(place.Top), scaled(place.Left + place.Width),
            scaled(place.Top + place.Height)};
}

// GetWindowRect gives screen coordinates; mapping the two corners from the desktop into the parent
// gives the place relative to the parent's client area, which is where the control was created.
Edges PlaceInParent(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return EdgesOf(place);
}

// Why is shown through SCOPED_TRACE when a control of this kind fails a check.
struct KindLook {
    ControlKind Kind;
    const char* Why;
    const char* Class;
    LONG Style;    // bits that must be set
    LONG NotStyle; // bits that must not be
    LONG ExStyle;  // extended bits that must be set
};

// LookOf takes the first row for a kind, so each kind has one row; a kind with no row makes the
// test throw.
const KindLook Looks[] = {
    {ControlKind::Label, "one line, centred in the edit's height", "Static", SS_CENTERIMAGE, 0, 0},
    {ControlKind::Edit, "one line that scrolls, reached by Tab", "Edit",
     WS_TABSTOP | ES_AUTOHSCROLL, ES_MULTILINE, WS_EX_CLIENTEDGE},
    {ControlKind::Memo, "several lines, Enter breaks them", "Edit",
     WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 0, WS_EX_CLIENTEDGE},
    {ControlKind::Button, "a push button reached by Tab", "Button", WS_TABSTOP, BS_DEFPUSHBUTTON,
     0},
    {ControlKind::GroupBox, "takes no focus; Tab goes on into its controls", "Button", BS_GROUPBOX,
     WS_TABSTOP, WS_EX_CONTROLPARENT},
    {ControlKind::ReportList, "report style, one row at a time, shown when the list is left",
     WC_LISTVIEWA, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, LVS_EDITLABELS, 0},
    {ControlKind::PageControl, "tabs that wrap and light up under the mouse", WC_TABCONTROLA,
     WS_TABSTOP | TCS_MULTILINE | TCS_HOTTRACK, 0, 0},
    {ControlKind::ListBox, "click, Ctrl+click and Shift+click select, and the form hears them",
     "ListBox", WS_TABSTOP | LBS_EXTENDEDSEL | LBS_NOTIFY, LBS_MULTIPLESEL, WS_EX_CLIENTEDGE},
    {ControlKind::Picture, "an image the program draws, which takes no focus", "TerrasowPicture", 0,
     WS_TABSTOP, 0},
    {ControlKind::ComboBox, "a list that drops down, with no field to type in", "ComboBox",
     WS_TABSTOP | CBS_DROPDOWNLIST, CBS_SORT, 0},
};

// Throws logic_error for a name not in MainFormLayout, which fails the test that asked for it.
const ControlLayout& FindLayout(const std::string& name) {
    for (const ControlLayout& layout : MainFormLayout())
        if (name == layout.Name)
            return layout;
    throw std::logic_error("no control " + name);
}

const KindLook& LookOf(ControlKind kind) {
    for (const KindLook& look : Looks)
        if (look.Kind == kind)
            return look;
    throw std::logic_error("no look for a kind");
}

} // namespace

TEST(MainWindowLayout, IsFixedCaptionedAndCentredAtItsSize) {
    Window window;
    const HWND main = window.Main.Handle();
    EXPECT_EQ(TextOf(main), "Terrasow 1.0.0");
    const LONG style = GetWindowLongA(main, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME)) << "no maximise box, no sizing border";
    RECT client;
    GetClientRect(main, &client);
    // The client area is the layout's size plus a margin on each side, each side scaled as one
    // value.
    EXPECT_EQ(EdgesOf(client), (Edges{0, 0, window.Scaled(MainFormClientWidth + 2 * MainFormMargin),
                                      window.Scaled(MainFormClientHeight + 2 * MainFormMargin)}));
    // The window's own resolution must agree with what the system reports for it.
    EXPECT_EQ(window.Main.Dpi(), static_cast<int>(GetDpiForWindow(main)));
    // The run that sets the screen's resolution says which it set.
    if (const char* dpi = std::getenv("TERRASOW_WINE_DPI")) {
        EXPECT_EQ(window.Main.Dpi(), std::atoi(dpi));
    }

    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoA(MonitorFromWindow(main, MONITOR_DEFAULTTOPRIMARY), &screen);
    RECT frame;
    GetWindowRect(main, &frame);
    // Opposite edges are summed on both sides, which doubles the centres, so a difference of 1
    // lets the centres differ by half a pixel at most.
    EXPECT_LE(std::abs((frame.left + frame.right) - (screen.rcWork.left + screen.rcWork.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (screen.rcWork.top + screen.rcWork.bottom)), 1);

    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window["edtPath"], WM_GETFONT, 0, 0)),
               sizeof font, &font);
    // A negative lfHeight is the character height in pixels; MulDiv rounds points times dpi over
    // 72, so 9 points at 144 dpi would be -18.
    EXPECT_EQ(font.lfHeight, -MulDiv(MainFormFontPoints, window.Main.Dpi(), 72));
    // Building the window showed no message box or dialog.
    EXPECT_TRUE(window.Boxes.Calls.empty());
}

TEST(MainWindowLayout, EveryControlIsMadeFromTheTableAtItsScaledPlace) {
    Window window;
    for (const ControlLayout& layout : MainFormLayout()) {
        SCOPED_TRACE(layout.Name);
        // window[name] looks the control up by its table name; SCOPED_TRACE labels every check
        // below with it.
        const HWND control = window[layout.Name];
        const KindLook& look = LookOf(layout.Kind);
        SCOPED_TRACE(look.Why);
        EXPECT_EQ(ClassOf(control), look.Class);
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        EXPECT_EQ(style & look.Style, look.Style);
        EXPECT_EQ(style & look.NotStyle, 0);
        EXPECT_EQ(GetWindowLongA(control, GWL_EXSTYLE) & look.ExStyle, look.ExStyle);
        // An empty Parent in the table means the main window; any other text names the parent
        // control.
        EXPECT_EQ(GetParent(control),
                  *layout.Parent ? window[layout.Parent] : window.Main.Handle());
        // Only controls directly on the main window are shifted by the margin; those inside a
        // group box or page use the table's place as it is.
        const int offset = *layout.Parent ? 0 : MainFormMargin;
        EXPECT_EQ(PlaceInParent(control), ScaledPlace(window, offset, layout.Place));
        if (layout.Kind == ControlKind::Label || layout.Kind == ControlKind::Button ||
            layout.Kind == ControlKind::GroupBox) {
            EXPECT_EQ(TextOf(control), layout.Caption);
        }
        if (layout.Kind == ControlKind::Label) {
            // SS_RIGHT is a value inside the static control's type field, not a flag of its own,
            // so the type bits are masked and compared whole.
            EXPECT_EQ((style & SS_TYPEMASK) == SS_RIGHT, layout.Align == TextAlign::Right);
        }
        if (layout.Kind == ControlKind::ComboBox) {
            // The two low bits of a combo box's style choose simple, drop-down or drop-down list,
            // so masking with 3 tells the three apart.
            EXPECT_EQ(style & 3, CBS_DROPDOWNLIST) << "no field to type in";
        }
    }
}

// The box closed is as high as the edits beside it; dropped down, it shows
// every theme without scrolling.
TEST(MainWindowLayout, TheThemeDropsDownToShowEveryRow) {
    Window window;
    const HWND box = window["cbRegionTheme"];
    const auto rows = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
    // At least two rows, so that the last row showing whole means more than the first.
    ASSERT_GT(rows, 1);
    SendMessageA(box, CB_SHOWDROPDOWN, TRUE, 0);
    // Pump lets the list open and lay itself out before it is measured.
    window.Pump();
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(GetComboBoxInfo(box, &parts));
    EXPECT_TRUE(IsWindowVisible(parts.hwndList));
    RECT shown;
    GetClientRect(parts.hwndList, &shown);
    RECT last;
    // The last row's rectangle is in the list's client coordinates, so it compares directly with
    // the list's client area.
    SendMessageA(parts.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(rows - 1),
                 reinterpret_cast<LPARAM>(&last));
    // With the top row first and the last row's bottom inside the client area, every row shows
    // without scrolling.
    EXPECT_EQ(SendMessageA(parts.hwndList, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_LE(last.bottom, shown.bottom) << "the last row shows whole";
    SendMessageA(box, CB_SHOWDROPDOWN, FALSE, 0);
    window.Pump();
    EXPECT_FALSE(IsWindowVisible(parts.hwndList));
    const ControlPlace& place = FindLayout("cbRegionTheme").Place;
    // Offset 0, as for every control whose parent is named in the table.
    EXPECT_EQ(PlaceInParent(box), ScaledPlace(window, 0, place)) << "closed as it was";
}

TEST(MainWindowLayout, PagesFollowTheirTabsWithScaledPicturesAndTheListHasItsColumns) {
    Window window;
    const HWND tabs = window["pcSettings"];
    // One tab for each entry in SettingsPages, in the same order, since tab index and table index
    // are matched below.
    ASSERT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0),
              static_cast<LRESULT>(SettingsPages().size()));
    const auto pictures = reinterpret_cast<HIMAGELIST>(SendMessageA(tabs, TCM_GETIMAGELIST, 0, 0));
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(pictures, &width, &height);
    // The tab icons are 16 pixels square at 96 dpi, scaled like every other length.
    EXPECT_EQ(width, window.Scaled(16));
    EXPECT_EQ(height, window.Scaled(16));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0), 1) << "the four tabs fit in one row";
    RECT display;
    GetClientRect(tabs, &display);
    // TCM_ADJUSTRECT with FALSE shrinks the tab control's client rectangle to its display area
    // below the tabs; mapping it into the parent gives where every page must lie.
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    MapWindowPoints(tabs, GetParent(tabs), reinterpret_cast<POINT*>(&display), 2);
    for (std::size_t index = 0; index < SettingsPages().size(); ++index) {
        const PageLayout& layout = SettingsPages()[index];
        SCOPED_TRACE(layout.Name);
        char caption[64] = {};
        TCITEMA tab{};
        tab.mask = TCIF_TEXT | TCIF_IMAGE;
        tab.pszText = caption;
        // The buffer holds 64 characters including the terminator; a longer caption would be cut
        // and fail the comparison.
        tab.cchTextMax = sizeof caption;
        SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&tab));
        EXPECT_EQ(std::string(caption), layout.Caption);
        // A page with no icon has a negative image index, and any other page an index inside the
        // image list.
        EXPECT_EQ(tab.iImage >= 0, layout.Icon != TabIcon::None);
        EXPECT_LT(tab.iImage, ImageList_GetImageCount(pictures));
        const HWND page = window[layout.Name];
        EXPECT_EQ(PlaceInParent(page), EdgesOf(display)) << "each page over the tabs' display area";
        // Only the first page is visible; every other page is hidden until its tab is picked.
        EXPECT_EQ(IsWindowVisible(page) != 0, index == 0) << "the first page alone shows";
    }

    const HWND list = window["lstRegions"];
    EXPECT_TRUE(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
    int column = 0;
    for (const ColumnLayout& layout : RegionColumns()) {
        char caption[64] = {};
        LVCOLUMNA header{};
        header.mask = LVCF_TEXT | LVCF_WIDTH;
        header.pszText = caption;
        header.cchTextMax = sizeof caption;
        // column++ walks the list's columns in the order RegionColumns gives them.
        SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column++),
                     reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(std::string(caption), layout.Caption);
        // Column widths are scaled like the controls' places.
        EXPECT_EQ(header.cx, window.Scaled(layout.Width));
    }
}
