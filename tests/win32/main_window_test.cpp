/*
 * Drives the main window through the system's own controls (clicks, keys, wheel turns and messages
 * sent straight to controls), then checks what reached the form, its region and its handlers. The
 * Window fixture builds the window and gives named handles, Key and AltKey, Pump, the recorded
 * message boxes and dialogs, and a count of quits. Helpers here find and click tabs and list rows
 * and read list cells. CountRuns wraps a control's OnChange so a test counts how often the form's
 * handler runs while the handler still does its work. Parameterised suites run one check over a
 * table of cases, named by a field of the case and printed by its Why.
 */
#include "window_fixture.h"

#include "map/theme.h"

#include <commctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What reaches the form through the system's controls and keys: the form's
// own behaviour is tested once, in tests/form.
namespace {

// The buffer starts zeroed, so text the list does not write reads as empty; a cell longer than 255
// characters is cut.
std::string CellText(HWND list, int row, int column) {
    char text[256] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

// LB_GETSELCOUNT counts the selected rows of a list box that allows more than one.
int SelectedRows(HWND list) {
    return static_cast<int>(SendMessageA(list, LB_GETSELCOUNT, 0, 0));
}

// A click on the tab of the named page, where the user clicks.
void ClickTab(Window& window, const char* page) {
    const HWND tabs = window["pcSettings"];
    int index = 0;
    // The page must be in SettingsPages; the loop stops at its index, which is also the tab's
    // index.
    while (SettingsPages()[static_cast<std::size_t>(index)].Name != std::string(page))
        ++index;
    RECT tab;
    SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    // The tab's centre, in the tab control's client coordinates, is where the button goes down and
    // comes up.
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(tabs, WM_LBUTTONUP, 0, at);
    // Pump delivers whatever the click posted, so the page has changed before the caller looks.
    window.Pump();
}

// Counts the runs of a control's handler and still runs it, if it has one.
std::shared_ptr<int> CountRuns(std::function<void()>& event) {
    auto runs = std::make_shared<int>(0);
    // The old handler is moved into the new one and still runs after the count goes up; the shared
    // count outlives this call and is what the test reads.
    event = [runs, bound = std::move(event)] {
        ++*runs;
        // A control with no handler is counted and nothing more runs.
        if (bound)
            bound();
    };
    return runs;
}

// One flag per row, so two snapshots compare equal only when every row's state, and the row count,
// are the same.
std::vector<bool> Selection(const ListBoxControl& list) {
    std::vector<bool> selected;
    for (int row = 0; row < list.RowCount(); ++row)
        selected.push_back(list.IsSelected(row));
    return selected;
}

// A click on a row of a list box, with the keys held that keys says.
void ClickRow(HWND list, int row, WPARAM keys = 0) {
    RECT item;
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    // The held keys go in wParam of both button messages, as Ctrl and Shift come with a real
    // click; unlike ClickTab, nothing is pumped here.
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    SendMessageA(list, WM_LBUTTONUP, keys, at);
}

} // namespace

TEST(MainWindow, FocusStartsInThePathAndTabVisitsHeightBeforeWidth) {
    Window window;
    // The focus starts in the path, before any key is pressed.
    EXPECT_EQ(window.NameOf(GetFocus()), "edtPath");
    const char* order[] = {"edtMapName",
                           "edtDisplayName",
                           "edtDescription",
                           "edtAuthor",
                           "edtCopyright",
                           "btnGenerate",
                           "btnReset",
                           "btnQuit",
                           "btnOpenSettings",
                           "btnSaveSettings",
                           "lstRegions",
                           "pcSettings",
                           "edtRegionName",
                           "edtRegionHeight",
                           "edtRegionWidth",
                           "edtWorldColumns",
                           "edtWorldRows",
                           "cbRegionTheme",
                           "edtRegionDescription",
                           "edtSeed",
                           "btnNewSeed",
                           "btnVariations",
                           "edtClumping",
                           "edtSpacing",
                           "edtClearing",
                           "edtSizeVariation",
                           "edtRelief",
                           "edtLevels",
                           "edtRamps",
                           "edtCliffHeight",
                           "edtPath"};
    // Each Tab moves the focus one step through the order above; the last entry is edtPath again,
    // so the order wraps round to where it began.
    for (const char* next : order) {
        window.Key(WM_KEYDOWN, VK_TAB);
        // ASSERT stops at the first wrong step, since every later step would fail from the wrong
        // place.
        ASSERT_EQ(window.NameOf(GetFocus()), next);
    }
    // The focus passed through the memo, which takes Enter; its text unchanged shows that Tab
    // moved on rather than being typed in.
    EXPECT_EQ(window.Main.Form().edtDescription.Text(), "This is my map.")
        << "Tab left the memo as it was";
}

// A multi-line edit closes its parent on Escape, unless the window keeps
// the key: one memo's parent is the window, the other's a page.
TEST(MainWindow, EscapeInAMemoClosesNothing) {
    Window window;
    for (const char* memo : {"edtDescription", "edtRegionDescription"}) {
        SetFocus(window[memo]);
        window.Key(WM_KEYDOWN, VK_ESCAPE);
        // After Escape the first page and the main window are still shown and no quit was posted,
        // whichever parent the memo has.
        EXPECT_TRUE(IsWindowVisible(window["tsGeneral"])) << memo;
        EXPECT_TRUE(IsWindowVisible(window.Main.Handle())) << memo;
        EXPECT_EQ(window.Quits, 0) << memo;
    }
}

TEST(MainWindow, TheFocusLeavesAPageThatHidesForTheTabs) {
    Window window;
    ClickTab(window, "tsTrees");
    SetFocus(window["edtTreeCoverage"]);
    // Switching to the first page from the program hides tsTrees while one of its edits has the
    // focus.
    window.Main.Form().pcSettings.SetPage(0);
    EXPECT_FALSE(IsWindowVisible(window["tsTrees"]));
    EXPECT_TRUE(IsWindowVisible(window["tsGeneral"]));
    // The focus lands on the tab control rather than staying in a hidden window.
    EXPECT_EQ(window.NameOf(GetFocus()), "pcSettings");
}

struct AcceleratorCase {
    const char* Why;
    const char* Focus;
};

// gtest prints a case with this, so failures show its Why rather than its bytes.
void PrintTo(const AcceleratorCase& row, std::ostream* out) {
    *out << row.Why;
}

class AltAcceleratorTest : public testing::TestWithParam<AcceleratorCase> {};

TEST_P(AltAcceleratorTest, AltRPressesReset) {
    Window window;
    const HWND path = window["edtPath"];
    const std::string proposed = TextOf(path);
    // The path is set straight through the control, as though typed by hand, so Reset has
    // something to undo.
    SendMessageA(path, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Z:\\maps\\by_hand"));
    SetFocus(window[GetParam().Focus]);
    window.AltKey('r');
    // Alt+R, from each focus in the cases, puts back the path the window first proposed.
    EXPECT_EQ(TextOf(path), proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, AltAcceleratorTest,
    testing::Values(AcceleratorCase{"in an edit", "edtPath"},
                    AcceleratorCase{"in a memo, which takes every other key", "edtDescription"},
                    AcceleratorCase{"on a page, inside the group box", "edtRegionName"}),
    [](const testing::TestParamInfo<AcceleratorCase>& row) {
        // The focus name is the case's test name, which suits gtest as it holds only letters.
        return std::string(row.param.Focus);
    });

TEST(MainWindow, KeysTypedInAnEditReachItsHandler) {
    Window window;
    const HWND mapName = window["edtMapName"];
    const HWND path = window["edtPath"];
    // The proposed path is the map folder under the documents folder, followed by the map name as
    // typed.
    const std::string maps =
        window.Documents.Path().string() + "\\Dungeon Siege\\Bits\\world\\maps\\";
    Retype(mapName, "");
    // With the map name empty, the path ends at the maps folder and its trailing backslash.
    EXPECT_EQ(TextOf(path), maps);
    std::string typed;
    for (const char key : std::string("forest")) {
        Type(mapName, std::string(1, key));
        typed += key;
        // The path follows each key, not only the finished name.
        EXPECT_EQ(TextOf(path), maps + typed);
    }

    // The relief's edits sit in a group box within a group box: their
    // notifications pass through both.
    Retype(window["edtLevels"], "");
    Type(window["edtLevels"], "3");
    Retype(window["edtRelief"], "6");
    Type(window["edtRelief"], "0");
    // Levels typed as 3 and relief as 6 then 0 give 3 and 60; the other two values, 1 and 4, are
    // not set by these edits.
    EXPECT_EQ(window.Main.Form().Relief, (ReliefSettings{60, 3, 1, 4}));
}

TEST(MainWindow, MemoLinesEndInCrLfAndReachTheRegionAndItsRow) {
    Window window;
    const HWND memo = window["edtRegionDescription"];
    Retype(memo, "");
    // A lone \r, as Enter sends it, is typed into the memo.
    Type(memo, "Hills\rand dales");
    // The memo stores the break as \r\n, and the region takes that text from it.
    EXPECT_EQ(window.Region().Description, "Hills\r\nand dales");
    // The region list shows the description in its second column, the same text as the region
    // holds.
    EXPECT_EQ(CellText(window["lstRegions"], 0, 1), "Hills\r\nand dales");
}

struct SetTextCase {
    const char* Why;
    const char* Edit;
    const char* Text;
};

void PrintTo(const SetTextCase& row, std::ostream* out) {
    *out << row.Why;
}

class ProgramTextTest : public testing::TestWithParam<SetTextCase> {};

// The form's contract: a text set by the program that changes runs the
// handler once, the same text again runs nothing, although the system
// reports the first (one line) or neither (a memo).
TEST_P(ProgramTextTest, RunsTheHandlerOnceForAChangeAndNeverForTheSameText) {
    Window window;
    TMainForm& form = window.Main.Form();
    // Only two edits are named in the cases, so any name but edtMapName picks the memo.
    EditControl& edit =
        GetParam().Edit == std::string("edtMapName") ? form.edtMapName : form.edtRegionDescription;
    // The count starts after the window is built, so only the changes below are counted.
    const auto runs = CountRuns(edit.OnChange);
    edit.SetText(GetParam().Text);
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(TextOf(window[GetParam().Edit]), GetParam().Text);
    edit.SetText(GetParam().Text);
    EXPECT_EQ(*runs, 1);
    // Typing one character appends it, so the text differs from the one set and the count goes to
    // 2.
    Type(window[GetParam().Edit], "s");
    EXPECT_EQ(*runs, 2) << "a typed key is a change too";
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProgramTextTest,
    testing::Values(SetTextCase{"one line, which reports a text set", "edtMapName", "north wood"},
                    SetTextCase{"a memo, which does not", "edtRegionDescription", "north\r\nwood"}),
    [](const testing::TestParamInfo<SetTextCase>& row) { return std::string(row.param.Edit); });

TEST(MainWindow, ARowSelectedByTheProgramRunsTheListsHandlerOnce) {
    Window window;
    ReportListControl& regions = window.Main.Form().lstRegions;
    const auto runs = CountRuns(regions.OnChange);
    struct Step {
        const char* Why;
        int Row;
        int Runs;
    };
    // Each step selects a row, -1 for none, and gives the runs expected so far; the first -1
    // counts because row 0 starts selected, the second -1 and the second 0 change nothing.
    for (const Step& step : {Step{"no row", -1, 1}, Step{"no row again", -1, 1},
                             Step{"the row", 0, 2}, Step{"the same row", 0, 2}}) {
        regions.SelectRow(step.Row);
        EXPECT_EQ(*runs, step.Runs) << step.Why;
        // LVM_GETNEXTITEM from -1 with LVNI_SELECTED gives the first selected row, or -1 when
        // there is none.
        EXPECT_EQ(SendMessageA(window["lstRegions"], LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                               LVNI_SELECTED),
                  step.Row)
            << step.Why;
    }
    // Renaming the selected row's first cell leaves the selection as it was, so the count stays at
    // 2.
    regions.SetCell(0, 0, "renamed");
    EXPECT_EQ(*runs, 2) << "a new caption is no new selection";
}

struct TypeListCase {
    const char* Name;
    const char* Why;
    // Change acts on the window or on the form's control, as the case needs.
    std::function<void(Window&, ListBoxControl&)> Change;
    int Runs; // the user's changes run the handler once each, the program's never
};

void PrintTo(const TypeListCase& row, std::ostream* out) {
    *out << row.Why;
}

class TypeListChangeTest : public testing::TestWithParam<TypeListCase> {};

TEST_P(TypeListChangeTest, RunsTheHandlerForTheUsersChangesOnly) {
    Window window;
    ClickTab(window, "tsTrees");
    ListBoxControl& trees = window.Main.Form().lbTreeTypes;
    // Every other row, so that every case changes the selection.
    for (int row = 0; row < trees.RowCount(); ++row)
        trees.SetSelected(row, row % 2 == 0);
    // The count starts after this setup, so the setup's own changes are not counted.
    const auto runs = CountRuns(trees.OnChange);
    const std::vector<bool> before = Selection(trees);
    GetParam().Change(window, trees);
    // A case that changed nothing would make a count of 0 prove nothing, so the change itself is
    // checked first.
    EXPECT_NE(Selection(trees), before) << "each case changes the list";
    EXPECT_EQ(*runs, GetParam().Runs);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TypeListChangeTest,
    testing::Values(
        TypeListCase{"Click", "a click selects its row alone",
                     [](Window& w, ListBoxControl&) { ClickRow(w["lbTreeTypes"], 1); }, 1},
        TypeListCase{"CtrlClick", "Ctrl+click adds its row and keeps the others",
                     [](Window& w, ListBoxControl&) { ClickRow(w["lbTreeTypes"], 1, MK_CONTROL); },
                     1},
        TypeListCase{"ShiftClick", "Shift+click selects from the anchor to its row",
                     [](Window& w, ListBoxControl&) { ClickRow(w["lbTreeTypes"], 3, MK_SHIFT); },
                     1},
        TypeListCase{"ArrowKey", "the arrow key moves the selection to the next row",
                     [](Window& w, ListBoxControl&) {
                         SetFocus(w["lbTreeTypes"]);
                         // The Down key goes to the list with the focus, which is why the focus is
                         // set first.
                         w.Key(WM_KEYDOWN, VK_DOWN);
                     },
                     1},
        TypeListCase{"SelectAll", "the program selects every row",
                     [](Window&, ListBoxControl& list) { list.SelectAll(); }, 0},
        TypeListCase{"SelectNone", "the program drops every row",
                     [](Window&, ListBoxControl& list) { list.SelectNone(); }, 0},
        TypeListCase{"SetSelected", "the program drops one row",
                     [](Window&, ListBoxControl& list) { list.SetSelected(0, false); }, 0},
        TypeListCase{"SetRows", "the program gives new rows, none selected",
                     [](Window&, ListBoxControl& list) {
                         // The two new rows replace every old row with none selected, so the
                         // snapshot differs in length and content.
                         list.SetRows({"oak", "pine"});
                     },
                     0}),
    [](const testing::TestParamInfo<TypeListCase>& row) { return std::string(row.param.Name); });

struct ThemePickCase {
    const char* Name;
    const char* Why;
    // Pick gets the window, the box's handle and the form's control, so a case can act as the user
    // or as the program.
    std::function<void(Window&, HWND, ComboBoxControl&)> Pick;
    int Runs; // each change of the row runs the handler once, whoever makes it
    int Row;  // the row shown after
};

void PrintTo(const ThemePickCase& row, std::ostream* out) {
    *out << row.Why;
}

// The list of a drop-down box, dropped down.
HWND DropDown(Window& window, HWND box) {
    SetFocus(box);
    // F4 opens a combo box's list from the keyboard; GetComboBoxInfo then gives the list's own
    // window.
    window.Key(WM_KEYDOWN, VK_F4);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(box, &parts);
    EXPECT_TRUE(IsWindowVisible(parts.hwndList)) << "the list dropped down";
    return parts.hwndList;
}

class ThemePickTest : public testing::TestWithParam<ThemePickCase> {};

// Whatever changes the row, the handler hears of it once, and the region's
// theme is the theme shown.
TEST_P(ThemePickTest, RunsTheHandlerOnceAChangeAndTheRegionTakesTheThemeShown) {
    Window window;
    const HWND box = window["cbRegionTheme"];
    ComboBoxControl& themes = window.Main.Form().cbRegionTheme;
    // The box holds one row per theme, so AllThemes[row] below stays in range.
    ASSERT_EQ(SendMessageA(box, CB_GETCOUNT, 0, 0), ThemeCount);
    const auto runs = CountRuns(themes.OnChange);
    GetParam().Pick(window, box, themes);
    // Pump delivers what the pick posted before the count and the row are read.
    window.Pump();
    EXPECT_EQ(*runs, GetParam().Runs);
    const auto row = static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(row, GetParam().Row);
    EXPECT_EQ(themes.SelectedRow(), row);
    // The region's theme is the one at the row shown, so the box and the region agree.
    EXPECT_EQ(window.Region().Theme, AllThemes[row]);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, ThemePickTest,
    testing::Values(
        ThemePickCase{"ArrowKey", "the arrow key on the closed box picks the next row",
                      [](Window& w, HWND box, ComboBoxControl&) {
                          SetFocus(box);
                          w.Key(WM_KEYDOWN, VK_DOWN);
                      },
                      1, 1},
        ThemePickCase{"Click", "a click on a row of the list dropped down picks it",
                      [](Window& w, HWND box, ComboBoxControl&) {
                          const HWND list = DropDown(w, box);
                          RECT item;
                          SendMessageA(list, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&item));
                          const LPARAM at = MAKELPARAM((item.left + item.right) / 2,
                                                       (item.top + item.bottom) / 2);
                          // The mouse first moves onto row 3, then the button goes down and up
                          // there.
                          SendMessageA(list, WM_MOUSEMOVE, 0, at);
                          SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
                          SendMessageA(list, WM_LBUTTONUP, 0, at);
                      },
                      1, 3},
        ThemePickCase{"ArrowsThenEnter", "arrow keys in the list dropped down, then Enter",
                      [](Window& w, HWND box, ComboBoxControl&) {
                          DropDown(w, box);
                          w.Key(WM_KEYDOWN, VK_DOWN);
                          w.Key(WM_KEYDOWN, VK_DOWN);
                          // Each arrow in the open list moves the row and is heard, two runs in
                          // all, and Enter keeps row 2 with no run of its own.
                          w.Key(WM_KEYDOWN, VK_RETURN);
                      },
                      2, 2},
        ThemePickCase{"ArrowThenEscape", "an arrow key in the list dropped down, then Escape",
                      [](Window& w, HWND box, ComboBoxControl&) {
                          DropDown(w, box);
                          w.Key(WM_KEYDOWN, VK_DOWN);
                          // Escape does not put back row 0: the row the arrow reached stays, heard
                          // once.
                          w.Key(WM_KEYDOWN, VK_ESCAPE);
                      },
                      1, 1},
        ThemePickCase{"Wheel", "the wheel turned down over the box with the focus",
                      [](Window& w, HWND box, ComboBoxControl&) {
                          SetFocus(box);
                          // MAKEWPARAM(0, -WHEEL_DELTA) is one notch down with no key held.
                          SendMessageA(box, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
                          w.Pump();
                      },
                      1, 1},
        ThemePickCase{"WheelElsewhere", "the wheel turned over the box while an edit has the focus",
                      [](Window& w, HWND box, ComboBoxControl&) {
                          SetFocus(w["edtRegionName"]);
                          // The same notch over the box while an edit has the focus leaves the box
                          // at row 0 and runs nothing.
                          SendMessageA(box, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
                          w.Pump();
                      },
                      0, 0},
        ThemePickCase{"SelectRow",
                      "the program selects another row, which the system does "
                      "not report",
                      [](Window&, HWND, ComboBoxControl& themes) { themes.SelectRow(5); }, 1, 5},
        ThemePickCase{"SelectSameRow", "the program selects the row shown",
                      [](Window&, HWND, ComboBoxControl& themes) { themes.SelectRow(0); }, 0, 0},
        ThemePickCase{"SetRows", "the program gives the rows again, the first selected quietly",
                      [](Window&, HWND, ComboBoxControl& themes) {
                          // Row 2 is a change from row 0 and is heard once.
                          themes.SelectRow(2);
                          std::vector<std::string> rows;
                          for (const RegionTheme theme : AllThemes)
                              rows.emplace_back(ThemeName(theme));
                          // Giving the rows again drops back to row 0 without a run.
                          themes.SetRows(rows);
                          EXPECT_EQ(themes.SelectedRow(), 0) << "the first, quietly";
                          // Row 2 is a change again after the quiet reset, so the count ends at 2.
                          themes.SelectRow(2);
                      },
                      2, 2}),
    [](const testing::TestParamInfo<ThemePickCase>& row) { return std::string(row.param.Name); });

TEST(MainWindow, ListsAndButtonsReachTheForm) {
    Window window;
    ClickTab(window, "tsRocks");
    // tsRocks is the fourth page, index 3.
    EXPECT_EQ(window.Main.Form().pcSettings.Page(), 3);
    EXPECT_TRUE(IsWindowVisible(window["tsRocks"]));
    EXPECT_FALSE(IsWindowVisible(window["tsGeneral"]));

    const HWND rocks = window["lbRockTypes"];
    const int count = static_cast<int>(SendMessageA(rocks, LB_GETCOUNT, 0, 0));
    // Every rock row starts selected.
    EXPECT_EQ(SelectedRows(rocks), count);
    // LB_SETSEL takes the state in wParam and the row in lParam: this drops row 1 only.
    SendMessageA(rocks, LB_SETSEL, FALSE, 1);
    SendMessageA(window["btnRocksSelectInvert"], BM_CLICK, 0, 0);
    // Inverting leaves row 1 alone selected, the one row that was not.
    EXPECT_EQ(SelectedRows(rocks), 1);
    EXPECT_GT(SendMessageA(rocks, LB_GETSEL, 1, 0), 0);
    SendMessageA(window["btnRocksSelectNone"], BM_CLICK, 0, 0);
    EXPECT_EQ(SelectedRows(rocks), 0);

    // With no row selected the panel stores nothing; selecting the row shows
    // the region's values again.
    const HWND regions = window["lstRegions"];
    // A state of zero under the LVIS_SELECTED mask clears row 0's selection, leaving no region row
    // selected.
    LVITEMA unselected{};
    unselected.stateMask = LVIS_SELECTED;
    SendMessageA(regions, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&unselected));
    SendMessageA(window["edtRockCoverage"], WM_SETTEXT, 0, reinterpret_cast<LPARAM>("5"));
    // With no region selected, the 5 is stored nowhere and the region keeps 60.
    EXPECT_EQ(window.Region().RockCoverage, 60);
    LVITEMA selected{};
    selected.stateMask = LVIS_SELECTED;
    selected.state = LVIS_SELECTED;
    SendMessageA(regions, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&selected));
    // Selecting the row again fills the panel from the region, showing 60 over the 5.
    EXPECT_EQ(TextOf(window["edtRockCoverage"]), "60");
    SendMessageA(window["edtRockCoverage"], WM_SETTEXT, 0, reinterpret_cast<LPARAM>("$1F"));
    // The edit accepts a value written with a leading $ as hexadecimal: 1F is 31.
    EXPECT_EQ(window.Region().RockCoverage, 31);
}

TEST(MainWindow, GenerateWritesTheMapThenShowsTheSummaryWithLineBreaksOnceNoLongerBusy) {
    Window window;
    // Documents joined with "forest" is a path; assigning it makes the folder's name as a string.
    const std::string folder = window.Documents / "forest";
    SendMessageA(window["edtPath"], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
    // A key that waits while Generate runs is dropped, not typed late.
    PostMessageA(window["edtDisplayName"], WM_CHAR, 'x', 1);
    SendMessageA(window["btnGenerate"], BM_CLICK, 0, 0);
    // Pump runs what Generate left posted, including the summary box once it is no longer busy.
    window.Pump();
    const std::vector<BoxCall> summary{
        {"info", "Terrasow",
         "Map Created Successfully!\r\n\r\nBelow is a summary of your map:\r\n\r\n"
         "Time to generate: 0ms\r\nRegions: 1\r\nNodes: 1024\r\nObjects: 170\r\nSeed: " +
             std::to_string(window.Time.Utc) + "\r\n",
         false}};
    EXPECT_EQ(window.Boxes.Calls, summary);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "\\main.gas"));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(folder + "\\regions\\region_1\\terrain_nodes\\nodes.gas"));
    // The 'x' posted before Generate was dropped, so the display name keeps its starting text.
    EXPECT_EQ(TextOf(window["edtDisplayName"]), "My Map");
}

TEST(MainWindow, SettingsAreSavedAndOpenedThroughTheDialogs) {
    Window window;
    const std::string file = window.Documents / "kept.toml";
    // Answer is the file the fixture's save and open dialogs give back; empty stands for a
    // cancelled dialog.
    window.Boxes.Answer = file;
    Retype(window["edtMapName"], "kept_map");
    SendMessageA(window["btnSaveSettings"], BM_CLICK, 0, 0);
    ASSERT_TRUE(std::filesystem::exists(file));
    SendMessageA(window["btnReset"], BM_CLICK, 0, 0);
    // Reset puts the starting map name back, so the open below has something to restore.
    EXPECT_EQ(TextOf(window["edtMapName"]), "my_map");
    SendMessageA(window["btnOpenSettings"], BM_CLICK, 0, 0);
    EXPECT_EQ(TextOf(window["edtMapName"]), "kept_map");
    window.Boxes.Answer.clear();
    SendMessageA(window["btnOpenSettings"], BM_CLICK, 0, 0); // cancelled
    EXPECT_EQ(TextOf(window["edtMapName"]), "kept_map");
    // Three dialogs were recorded in order, with no message box among them, not even for the
    // cancel.
    const std::vector<BoxCall> dialogs{{"save dialog", "", "", false},
                                       {"open dialog", "", "", false},
                                       {"open dialog", "", "", false}};
    EXPECT_EQ(window.Boxes.Calls, dialogs);
}

TEST(MainWindow, AFailureShowsTheErrorBoxWithItsFullStop) {
    Window window;
    ClickTab(window, "tsTrees");
    // A text that is not a number goes straight into the tree coverage edit.
    SendMessageA(window["edtTreeCoverage"], WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
    const std::vector<BoxCall> failure{
        {"error", "Terrasow", "'x' is not a valid integer value.", false}};
    EXPECT_EQ(window.Boxes.Calls, failure);
    // The failed value is not stored: the region keeps its tree coverage of 40.
    EXPECT_EQ(window.Region().TreeCoverage, 40);
}

struct CloseCase {
    const char* Why;
    std::function<void(Window&)> Close;
};

void PrintTo(const CloseCase& row, std::ostream* out) {
    *out << row.Why;
}

class CloseTest : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseTest, EndsTheWindowAndTheMessageLoop) {
    Window window;
    GetParam().Close(window);
    // Pump lets the close run to its end, through the window's destruction.
    window.Pump();
    EXPECT_FALSE(IsWindow(window.Main.Handle()));
    // The window is gone and the message loop was told to quit exactly once.
    EXPECT_EQ(window.Quits, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    testing::Values(
        CloseCase{"Quit", [](Window& window) { SendMessageA(window["btnQuit"], BM_CLICK, 0, 0); }},
        CloseCase{"AltQ", [](Window& window) { window.AltKey('q'); }},
        CloseCase{"TitleBarClose",
                  [](Window& window) {
                      // SC_CLOSE through WM_SYSCOMMAND is what the title bar's close button sends.
                      SendMessageA(window.Main.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
                  }}),
    [](const testing::TestParamInfo<CloseCase>& row) { return std::string(row.param.Why); });
