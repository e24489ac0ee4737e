/*
 * Drives TMainForm through in-memory controls and test doubles, and checks what each control event
 * does to the map, to the other controls and to the host window. The fixture builds the form only
 * in Start(), so a test first prepares the settings store, the file-system faults or the documents
 * folder, then starts the form, then clicks and types through MemoryFormControls. RecordingHost
 * logs every request the form makes of its window, and most tests end by comparing that log, so an
 * unexpected box fails them. Generate tests write real files into a temporary folder and read them
 * back, and preview tests compare the preview's plan with the generated map.
 */
#include "form/form_host.h"
#include "form/form_preview.h"
#include "form/main_form.h"
#include "form/memory_controls.h"
#include "form/variations.h"
#include "map/catalog.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"

#include "faulty_file_system.h"
#include "fixed_clock.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the form asked of its window, in order: "info: <text>",
// "failure: <message>", "busy", "idle" and "close".
class RecordingHost final : public FormHost {
public:
    void ShowInfo(const std::string& text) override { Calls.push_back("info: " + text); }
    void ShowFailure(const std::string& message) override {
        Calls.push_back("failure: " + message);
    }
    void SetBusy(bool busy) override { Calls.push_back(busy ? "busy" : "idle"); }
    void Close() override { Calls.push_back("close"); }

    // Tests clear this between phases, so each expectation sees only the calls of its own action.
    // A test that expects an empty log proves the form raised no box and never went busy.
    std::vector<std::string> Calls;
};

// Builds the drop-down's expected rows in AllThemes order, so row i of cbRegionTheme must name the
// i-th theme for the default-state check to pass.
std::vector<std::string> ThemeNames() {
    std::vector<std::string> names;
    for (const RegionTheme theme : AllThemes)
        names.emplace_back(ThemeName(theme));
    return names;
}

// Walks the rows in ascending order. Comparing the result with AllRows(n) checks that all n rows
// are selected, and comparing it with an empty vector checks that none is.
std::vector<int> SelectedRows(const TypeList& list) {
    std::vector<int> rows;
    for (int row = 0; row < list.RowCount(); ++row)
        if (list.IsSelected(row))
            rows.push_back(row);
    return rows;
}

// Gives 0 to count-1 in order; a count of zero or less gives an empty vector.
std::vector<int> AllRows(int count) {
    std::vector<int> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(row);
    return rows;
}

// Collects each row's shown text, to compare a list with a catalog's display names in order.
std::vector<std::string> RowTexts(const TypeList& list) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.RowCount(); ++row)
        rows.push_back(list.RowText(row));
    return rows;
}

// Types text into edit one key at a time, each key a change of its own.
void TypeKeys(EditControl& edit, const std::string& text) {
    // Each SetText fires the edit's change handler, so typing "ab" runs it on "a" and then on
    // "ab". An empty text runs the loop zero times and fires no handler at all.
    for (const char key : text)
        edit.SetText(edit.Text() + key);
}

// The info text the default map gives after a run: one 32 x 32 region makes 32 * 32 = 1024 nodes,
// and the seed is the one edtSeed shows after start-up. Lines are separated by bare carriage
// returns.
const std::string Summary = "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
                            "Time to generate: 0ms\rRegions: 1\rNodes: 1024\rObjects: 170\r"
                            "Seed: 12345\r";

// One form over controls in memory, with doubles for everything outside it.
// Tests prepare the settings, then start the form.
class MainFormTest : public testing::Test {
protected:
    // Constructs the form only now, so anything a test stored in Settings beforehand is what
    // start-up reads. The documents folder is passed as a callback that returns the fixture's
    // Documents, not as a fixed string.
    void Start() {
        Form = std::make_unique<TMainForm>(
            Controls.Controls(), Host,
            MainFormServices{Settings, Guids, Time, Files, [this] { return Documents; }});
    }

    // Always region 0 of the current map, whatever row the list has selected. Tests that work on
    // another row read it through Regions.GetRegion instead.
    TRegion& Region() { return Form->CurrentMap->Regions.GetRegion(0); }
    // The path the form is expected to derive from a map name: the map's folder under the game's
    // maps folder in Documents. An empty name gives that maps folder with an empty last part.
    std::string PathFor(const std::string& mapName) const {
        return JoinPath(Documents, "Dungeon Siege/Bits/world/maps/" + mapName);
    }
    // Points the path at a map folder in the temporary folder.
    std::string WriteIntoTemporaryFolder() {
        const std::string folder = Temp / "my_map";
        // Setting the path by hand leaves the map name alone, so the form keeps this path until
        // the map name changes or a reset runs.
        Controls.edtPath.SetText(folder);
        return folder;
    }

    // The state of a form fresh from a reset with the default map.
    void ExpectDefaultState() {
        const MemoryFormControls& c = Controls;
        EXPECT_EQ(c.edtMapName.Text(), "my_map");
        EXPECT_EQ(c.edtDisplayName.Text(), "My Map");
        EXPECT_EQ(c.edtDescription.Text(), "This is my map.");
        EXPECT_EQ(c.edtPath.Text(), PathFor("my_map"));
        // A reset seeds the random state from the fixed clock, so this holds even after a test set
        // the state to 0 by hand.
        EXPECT_EQ(Form->Random.State, Time.Utc);

        // An assertion, since the cell checks below would read a row that is missing.
        ASSERT_EQ(c.lstRegions.RowCount(), 1);
        EXPECT_EQ(c.lstRegions.Cell(0, 0), "region_1");
        EXPECT_EQ(c.lstRegions.Cell(0, 1), "This is my region.");
        EXPECT_EQ(c.lstRegions.SelectedRow(), 0);

        EXPECT_EQ(c.edtRegionName.Text(), "region_1");
        EXPECT_EQ(c.edtRegionWidth.Text(), "32");
        EXPECT_EQ(c.edtRegionHeight.Text(), "32");
        EXPECT_EQ(c.edtRegionDescription.Text(), "This is my region.");
        EXPECT_EQ(c.edtTreeCoverage.Text(), "40");
        EXPECT_EQ(c.edtFoliageCoverage.Text(), "70");
        EXPECT_EQ(c.edtRockCoverage.Text(), "60");
        const TRegion& region = Region();
        EXPECT_EQ(region.Name, "region_1");
        EXPECT_EQ(region.Description, "This is my region.");
        EXPECT_EQ(region.RockCoverage, 60);
        EXPECT_EQ(region.TreeCoverage, 40);
        EXPECT_EQ(region.FoliageCoverage, 70);

        // The shown lists hold the Classic theme's catalogs, with every row selected.
        EXPECT_EQ(RowTexts(c.lbRockTypes), RockTypes().DisplayNames());
        EXPECT_EQ(RowTexts(c.lbTreeTypes), TreeTypes().DisplayNames());
        EXPECT_EQ(RowTexts(c.lbFoliageTypes), FoliageTypes().DisplayNames());
        EXPECT_EQ(SelectedRows(c.lbRockTypes), AllRows(RockTypes().Count()));
        EXPECT_EQ(SelectedRows(c.lbTreeTypes), AllRows(TreeTypes().Count()));
        EXPECT_EQ(SelectedRows(c.lbFoliageTypes), AllRows(FoliageTypes().Count()));
        EXPECT_EQ(c.pcSettings.Page(), 0);
        EXPECT_EQ(c.cbRegionTheme.Rows(), ThemeNames());
        EXPECT_EQ(c.cbRegionTheme.SelectedRow(), ThemeRow(RegionTheme::Classic));
        EXPECT_EQ(region.Theme, RegionTheme::Classic);
        // Every theme keeps its own lists, the hidden ones included. After a reset each list must
        // again have all of its rows selected. Rock and tree lists are checked for their selection
        // only, and foliage lists for their texts as well.
        for (const RegionTheme theme : AllThemes) {
            const ThemeTypeLists lists = Form->TypesOf(theme);
            EXPECT_EQ(SelectedRows(*lists.Rocks), AllRows(RockTypes(theme).Count()));
            EXPECT_EQ(SelectedRows(*lists.Trees), AllRows(TreeTypes(theme).Count()));
            EXPECT_EQ(RowTexts(*lists.Foliage), FoliageTypes(theme).DisplayNames());
            EXPECT_EQ(SelectedRows(*lists.Foliage), AllRows(FoliageTypes(theme).Count()));
        }

        EXPECT_EQ(c.edtRelief.Text(), "0") << "the flat map";
        EXPECT_EQ(c.edtLevels.Text(), "1");
        EXPECT_EQ(c.edtRamps.Text(), "1");
        EXPECT_EQ(c.edtCliffHeight.Text(), "4");
        // The stored relief must equal a default-constructed ReliefSettings, matching the edits
        // checked just above.
        EXPECT_EQ(Form->Relief, ReliefSettings{});
    }

    // Declared first because members are initialised in declaration order, and Documents below is
    // built from it.
    TempFolder Temp;
    std::string Documents = Temp / "docs";
    MemorySettingsStore Settings;
    CountingGuidSource Guids;
    FixedClock Time;
    FaultyFileSystem Files; // the system's own until a test sets a fault
    RecordingHost Host;
    // Declared before Form, so Form is destroyed first and the controls outlive it;
    // ControlsOutlivingTheFormCallNothing depends on this order.
    MemoryFormControls Controls;
    // Null until Start(), so a test must start the form before it touches Form or calls Region().
    std::unique_ptr<TMainForm> Form;
};

using Calls = std::vector<std::string>;

// With nothing prepared, start-up must show the defaults and raise no box.
TEST_F(MainFormTest, StartUpShowsTheDefaultMap) {
    Start();
    ExpectDefaultState();
    EXPECT_EQ(Host.Calls, Calls{});
}

// One start-up case: whether the store may create the editor key, what it already holds, and the
// texts the two edits must then show.
struct EditorKeyCase {
    const char* Why;
    bool Writable;
    const char* StoredAuthor; // nothing stored when empty
    const char* StoredCopyright;
    const char* Author;
    const char* Copyright;
};
// Lets GoogleTest name a failing case by its Why text, not by a dump of the struct's bytes.
void PrintTo(const EditorKeyCase& row, std::ostream* out) {
    *out << row.Why;
}

class EditorKeyTest : public MainFormTest, public testing::WithParamInterface<EditorKeyCase> {};

TEST_P(EditorKeyTest, StartUpTextsComeFromTheEditorKey) {
    const EditorKeyCase& row = GetParam();
    Settings.Writable = row.Writable;
    // Both values are stored only when an author is given, so the empty rows start with nothing
    // stored at all.
    if (*row.StoredAuthor) {
        Settings.SetText(EditorSaveKeyPath, "Author", row.StoredAuthor);
        Settings.SetText(EditorSaveKeyPath, "Copyright", row.StoredCopyright);
    }
    Start();
    EXPECT_EQ(Controls.edtAuthor.Text(), row.Author);
    EXPECT_EQ(Controls.edtCopyright.Text(), row.Copyright);
    EXPECT_EQ(Host.Calls, Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditorKeyTest,
    testing::Values(EditorKeyCase{"saved values are taken as they are", true, "Ann Example",
                                  "(c) Ann", "Ann Example", "(c) Ann"},
                    EditorKeyCase{"a key that can be neither read nor made gives the fallbacks",
                                  false, "", "", "Your Name", "Copyright 2002"},
                    EditorKeyCase{"a new empty key gives empty texts", true, "", "", "", ""}));

TEST_F(MainFormTest, BrokenAuthorSettingIsReportedAndTheFormStillWorks) {
    // Stores four bytes typed as a DWord under Author, where start-up expects text, so reading the
    // value fails with a type error.
    Settings.SetRaw(EditorSaveKeyPath, "Author", SettingsType::DWord, std::string(4, '\x2a'));
    Start();
    // The failure is shown once at start-up, and the form still builds its default region.
    EXPECT_EQ(Host.Calls, Calls{"failure: Invalid data type for 'Author'"});
    EXPECT_EQ(Controls.lstRegions.RowCount(), 1);
    EXPECT_EQ(Controls.edtRegionName.Text(), "region_1");

    // A later Generate succeeds with the default summary, so the bad value does not stop
    // generation.
    Host.Calls.clear();
    WriteIntoTemporaryFolder();
    Controls.btnGenerate.Click();
    EXPECT_EQ(Host.Calls, (Calls{"busy", "idle", "info: " + Summary}));
}

TEST_F(MainFormTest, TypingAMapNameRewritesThePathAtEveryKey) {
    Start();
    // Clearing the name rewrites the path as well, down to the maps folder with an empty last
    // part.
    Controls.edtMapName.SetText("");
    EXPECT_EQ(Controls.edtPath.Text(), PathFor(""));
    std::string typed;
    // Each key is its own change, so after every key the path must match the name typed so far:
    // "f", then "fo", and so on up to "forest".
    for (const char key : std::string("forest")) {
        TypeKeys(Controls.edtMapName, std::string{key});
        typed += key;
        EXPECT_EQ(Controls.edtPath.Text(), PathFor(typed));
    }

    // A path typed by hand stays until the map name changes.
    Controls.edtPath.SetText("/srv/maps/by_hand");
    // A change to another edit leaves the hand-typed path alone.
    Controls.edtDisplayName.SetText("Forest");
    EXPECT_EQ(Controls.edtPath.Text(), "/srv/maps/by_hand");
    // One more key in the map name replaces the hand-typed path with the one for "forest2".
    TypeKeys(Controls.edtMapName, "2");
    EXPECT_EQ(Controls.edtPath.Text(), PathFor("forest2"));
}

TEST_F(MainFormTest, ResetReturnsEverythingToItsDefault) {
    Start();
    Controls.edtMapName.SetText("changed");
    Controls.edtDisplayName.SetText("Changed");
    Controls.edtDescription.SetText("Changed.");
    Controls.edtRegionName.SetText("north");
    Controls.edtRegionWidth.SetText("8");
    Controls.edtRegionDescription.SetText("Two\r\nlines");
    Controls.lbTreeTypes.SetSelected(0, false);
    Controls.edtRockCoverage.SetText("5");
    Controls.btnRocksSelectNone.Click();
    Controls.pcSettings.SetPage(3);
    Controls.edtRelief.SetText("60");
    Controls.edtLevels.SetText("3");
    Controls.edtRamps.SetText("2");
    // A cliff height that is no number must not stop the reset.
    Controls.edtCliffHeight.SetText("x");
    // Swamp's tree list is emptied while Swamp is shown, and then Forest is shown. The reset must
    // therefore restore a list that is no longer on screen.
    Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Swamp));
    Controls.btnTreesSelectNone.Click();
    Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Forest));
    // Sets the random state by hand so the reset must reseed it from the clock.
    Form->Random.State = 0;

    Controls.btnReset.Click();
    ExpectDefaultState();
    EXPECT_EQ(Host.Calls, Calls{});
}

// The map name does not change, so only the reset itself renews the path.
TEST_F(MainFormTest, ResetReplacesAHandEditedPathForTheSameMapName) {
    Start();
    Controls.edtPath.SetText("/srv/maps/by_hand");
    Controls.btnReset.Click();
    EXPECT_EQ(Controls.edtPath.Text(), PathFor("my_map"));
}

// Pairs a coverage edit with the region field it writes, as pointers to members, so one test body
// runs for trees, foliage and rocks.
struct CoverageCase {
    const char* Why;
    MemoryEdit MemoryFormControls::*Edit;
    std::int32_t TRegion::*Field;
};
void PrintTo(const CoverageCase& row, std::ostream* out) {
    *out << row.Why;
}

class CoverageTest : public MainFormTest, public testing::WithParamInterface<CoverageCase> {};

TEST_P(CoverageTest, EditsStoreWholeNumbersOnly) {
    const CoverageCase& row = GetParam();
    Start();
    MemoryEdit& coverage = Controls.*row.Edit;
    // Reads the field afresh on each call, since a handler may store into the region between two
    // reads.
    const auto field = [&] { return Region().*row.Field; };

    // Every key tries again; a text that is no number ends the handler
    // before it stores anything, and the edit keeps the text.
    coverage.SetText("");
    // "7O" arrives as "7" and then "7O". The empty start and "7O" fail, "7" stores 7, and the
    // field keeps 7 because a failure stores nothing.
    TypeKeys(coverage, "7O");
    EXPECT_EQ(Host.Calls, (Calls{"failure: '' is not a valid integer value",
                                 "failure: '7O' is not a valid integer value"}));
    EXPECT_EQ(coverage.Text(), "7O");
    EXPECT_EQ(field(), 7);

    Host.Calls.clear();
    coverage.SetText("");
    // A leading '$' marks a hexadecimal number. "" and "$" fail, "$1" stores 1, and "$1F" stores
    // 31.
    TypeKeys(coverage, "$1F");
    EXPECT_EQ(Host.Calls, (Calls{"failure: '' is not a valid integer value",
                                 "failure: '$' is not a valid integer value"}));
    EXPECT_EQ(field(), 31);
}

INSTANTIATE_TEST_SUITE_P(
    Coverages, CoverageTest,
    testing::Values(
        CoverageCase{"trees", &MemoryFormControls::edtTreeCoverage, &TRegion::TreeCoverage},
        CoverageCase{"foliage", &MemoryFormControls::edtFoliageCoverage, &TRegion::FoliageCoverage},
        CoverageCase{"rocks", &MemoryFormControls::edtRockCoverage, &TRegion::RockCoverage}));

TEST_F(MainFormTest, RegionPanelWritesIntoTheSelectedRegionOnly) {
    Start();
    // Clearing the name clears the list cell at once, without waiting for Generate.
    Controls.edtRegionName.SetText("");
    EXPECT_EQ(Controls.lstRegions.Cell(0, 0), "");
    std::string typed;
    for (const char key : std::string("north")) {
        TypeKeys(Controls.edtRegionName, std::string{key});
        typed += key;
        EXPECT_EQ(Controls.lstRegions.Cell(0, 0), typed);
    }
    EXPECT_EQ(Region().Name, "north");
    // The description is stored and shown with its CR LF line break as typed.
    Controls.edtRegionDescription.SetText("Hills\r\nand dales");
    EXPECT_EQ(Region().Description, "Hills\r\nand dales");
    EXPECT_EQ(Controls.lstRegions.Cell(0, 1), "Hills\r\nand dales");
    // Width and height reach the region only when Generate runs.
    Controls.edtRegionWidth.SetText("8");
    EXPECT_EQ(Region().Width, 32);

    // With no row selected the panel can be edited, but nothing is stored.
    Controls.lstRegions.SelectRow(-1);
    Controls.edtRegionName.SetText("south");
    // Not even a failure is raised for this text, which is no number: the host log is checked
    // empty at the end of the test.
    Controls.edtRockCoverage.SetText("lots");
    EXPECT_EQ(Region().Name, "north");
    EXPECT_EQ(Region().RockCoverage, 60);
    EXPECT_EQ(Controls.lstRegions.Cell(0, 0), "north");

    // Selecting the row again shows what the region holds.
    Controls.lstRegions.SelectRow(0);
    EXPECT_EQ(Controls.edtRegionName.Text(), "north");
    EXPECT_EQ(Controls.edtRockCoverage.Text(), "60");
    // Width shows 32 again, the region's own value, so the 8 typed earlier and never stored is
    // gone.
    EXPECT_EQ(Controls.edtRegionWidth.Text(), "32");
    EXPECT_EQ(Region().Description, "Hills\r\nand dales");
    EXPECT_EQ(Host.Calls, Calls{});
}

// A type list together with its three selection buttons, all as member pointers, so one test body
// runs for each page.
struct SelectionCase {
    const char* Why;
    MemoryListBox MemoryFormControls::*List;
    ButtonControl MemoryFormControls::*SelectAll;
    ButtonControl MemoryFormControls::*SelectNone;
    ButtonControl MemoryFormControls::*SelectInvert;
};
void PrintTo(const SelectionCase& row, std::ostream* out) {
    *out << row.Why;
}

class SelectionTest : public MainFormTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, ButtonsWorkOnTheirOwnList) {
    const SelectionCase& row = GetParam();
    Start();
    MemoryListBox& types = Controls.*row.List;
    const std::vector<int> all = AllRows(types.RowCount());
    std::vector<int> allButOne = all;
    // Each list must have at least two rows, since row 1 is cleared here and erased from the
    // expected rows.
    allButOne.erase(allButOne.begin() + 1);

    types.SetSelected(1, false);
    (Controls.*row.SelectInvert).Click();
    EXPECT_EQ(SelectedRows(types), std::vector<int>{1});
    (Controls.*row.SelectInvert).Click();
    EXPECT_EQ(SelectedRows(types), allButOne) << "inverting twice restores the selection";
    (Controls.*row.SelectNone).Click();
    EXPECT_EQ(SelectedRows(types), std::vector<int>{});
    (Controls.*row.SelectAll).Click();
    EXPECT_EQ(SelectedRows(types), all);

    // The other two lists must still be fully selected, as start-up left them.
    for (const MemoryListBox* other :
         {&Controls.lbTreeTypes, &Controls.lbFoliageTypes, &Controls.lbRockTypes})
        if (other != &types) {
            EXPECT_EQ(SelectedRows(*other), AllRows(other->RowCount()))
                << "another page's list is left alone";
        }
}

INSTANTIATE_TEST_SUITE_P(Pages, SelectionTest,
                         testing::Values(SelectionCase{"trees", &MemoryFormControls::lbTreeTypes,
                                                       &MemoryFormControls::btnTreesSelectAll,
                                                       &MemoryFormControls::btnTreesSelectNone,
                                                       &MemoryFormControls::btnTreesSelectInvert},
                                         SelectionCase{"foliage",
                                                       &MemoryFormControls::lbFoliageTypes,
                                                       &MemoryFormControls::btnFoilageSelectAll,
                                                       &MemoryFormControls::btnFoilageSelectNone,
                                                       &MemoryFormControls::btnFoilageSelectInvert},
                                         SelectionCase{"rocks", &MemoryFormControls::lbRockTypes,
                                                       &MemoryFormControls::btnRocksSelectAll,
                                                       &MemoryFormControls::btnRocksSelectNone,
                                                       &MemoryFormControls::btnRocksSelectInvert}));

TEST_F(MainFormTest, GenerateWritesTheTreeAndShowsTheSummary) {
    Start();
    const std::string folder = WriteIntoTemporaryFolder();
    // A two-line description must reach main.gas as a single quoted string with its CR LF kept.
    Controls.edtDescription.SetText("First line\r\nsecond line");

    Controls.btnGenerate.Click();
    EXPECT_EQ(Host.Calls, (Calls{"busy", "idle", "info: " + Summary}))
        << "busy until the summary box opens";
    // 4 map files, 10 region files, 13 object files and the node list.
    EXPECT_EQ(ListFiles(folder).size(), 28u);
    EXPECT_NE(ReadFile(fs::path(folder) / "main.gas").find("\"First line\r\nsecond line\""),
              std::string::npos);
}

// The region list follows the world's size as it is typed; each region
// keeps its own settings, and Generate writes one stitched world.
TEST_F(MainFormTest, WorldSizeRebuildsTheRegionListAndGenerateWritesTheWorld) {
    Start();
    EXPECT_EQ(Controls.edtWorldColumns.Text(), "1");
    EXPECT_EQ(Controls.edtWorldRows.Text(), "1");
    Controls.edtRegionName.SetText("home");
    Controls.edtRockCoverage.SetText("5");

    // An empty text is no number, so the world stays at one region.
    Controls.edtWorldColumns.SetText("");
    EXPECT_EQ(Controls.lstRegions.RowCount(), 1) << "no number yet: the list stays";
    // Typing "3" gives a 3 x 1 world, typing "" into rows fires nothing, and rows of 2 then give 3
    // x 2 = 6 rows.
    TypeKeys(Controls.edtWorldColumns, "3");
    TypeKeys(Controls.edtWorldRows, "");
    Controls.edtWorldRows.SetText("2");
    ASSERT_EQ(Controls.lstRegions.RowCount(), 6);
    // The existing region keeps its name, while new regions are named by their place, so the sixth
    // is region_6.
    EXPECT_EQ(Controls.lstRegions.Cell(0, 0), "home");
    EXPECT_EQ(Controls.lstRegions.Cell(5, 0), "region_6");
    EXPECT_EQ(Form->CurrentMap->WorldColumns, 3);
    EXPECT_EQ(Region().RockCoverage, 5) << "the first region keeps its settings";

    // Tree coverage 0 goes to the fifth region, at row 4. The panel then shows that region's name.
    Controls.lstRegions.SelectRow(4);
    Controls.edtTreeCoverage.SetText("0");
    EXPECT_EQ(Form->CurrentMap->Regions.GetRegion(4).TreeCoverage, 0);
    EXPECT_EQ(Controls.edtRegionName.Text(), "region_5");

    // Shrinking to 3 x 1 drops rows 3 to 5, so the selection on row 4 falls to row 2.
    Controls.edtWorldRows.SetText("1");
    EXPECT_EQ(Controls.lstRegions.RowCount(), 3);
    EXPECT_EQ(Controls.lstRegions.SelectedRow(), 2) << "the selection moves to the last row left";
    // Growing back makes the fifth region anew, with the default tree coverage of 40 rather than
    // the 0 set before.
    Controls.edtWorldRows.SetText("2");
    EXPECT_EQ(Form->CurrentMap->Regions.GetRegion(4).TreeCoverage, 40)
        << "a region dropped and made again is new";

    const std::string folder = WriteIntoTemporaryFolder();
    Controls.edtRegionWidth.SetText("4");
    Controls.edtRegionHeight.SetText("4");
    Controls.btnGenerate.Click();
    // Expects busy, idle and one box. On failure the last call, a failure message, is printed.
    ASSERT_EQ(Host.Calls.size(), 3u) << Host.Calls.back();
    EXPECT_NE(Host.Calls[2].find("Regions: 6\r"), std::string::npos) << Host.Calls[2];
    EXPECT_TRUE(fs::exists(fs::path(folder) / "regions/region_6/terrain_nodes/nodes.gas"));

    // 4096 x 2 = 8192 regions is over the 4095 allowed. Generate refuses, and the list keeps its
    // last size that fits, 6 rows.
    Controls.edtWorldColumns.SetText("4096");
    Controls.btnGenerate.Click();
    EXPECT_EQ(Host.Calls.back(),
              "failure: A world may hold at most 4095 regions; 4096 x 2 regions make 8192.");
    EXPECT_EQ(Controls.lstRegions.RowCount(), 6) << "the list kept the last size that fits";

    // The reset brings the world back to a single column, both in the edit and in the map.
    Controls.btnReset.Click();
    EXPECT_EQ(Controls.lstRegions.RowCount(), 1);
    EXPECT_EQ(Controls.edtWorldColumns.Text(), "1");
    EXPECT_EQ(Form->CurrentMap->WorldColumns, 1);
}

// The preview follows whatever changes the map, shows nothing while a text
// cannot be read, and Generate writes the map it shows.
TEST_F(MainFormTest, PreviewFollowsEveryChangeThatShapesTheMap) {
    Start();
    const PreviewImage& shown = Controls.imgPreview.Image;
    EXPECT_EQ(shown.Width, 248) << "32 nodes of 4 m fill the panel's 248 pixels";
    PreviewImage last = shown;
    // Compares the shown bytes with the last snapshot and then takes a new one, so each call tells
    // whether the latest step changed the picture.
    const auto changed = [&] {
        const bool differs = shown.Bytes != last.Bytes;
        last = shown;
        return differs;
    };
    // Steps build on each other, so their order matters. Blank marks a step after which the form
    // cannot plan a map and the preview must be empty. For example, selecting no rock types with
    // coverage 60 blanks the preview, and rock coverage 0 then leaves nothing that needs a rock
    // type.
    const struct {
        const char* Why;
        std::function<void()> Change;
        bool Blank;
    } steps[] = {
        {"a coverage", [&] { Controls.edtTreeCoverage.SetText("200"); }, false},
        {"the size", [&] { Controls.edtRegionWidth.SetText("40"); }, false},
        {"a click in a type list", [&] { Controls.lbTreeTypes.UserSelect(0, false); }, false},
        {"a selection button", [&] { Controls.btnRocksSelectNone.Click(); }, true},
        {"back to something to place", [&] { Controls.edtRockCoverage.SetText("0"); }, false},
        {"the clumping", [&] { Controls.edtClumping.SetText("80"); }, false},
        {"a spacing that is no number", [&] { Controls.edtSpacing.SetText("far"); }, true},
        {"a spacing again", [&] { Controls.edtSpacing.SetText("2.5"); }, false},
        {"the seed", [&] { Controls.edtSeed.SetText("7"); }, false},
        {"a new seed", [&] { Controls.btnNewSeed.Click(); }, false},
        {"a second region, whose rocks have no type to take",
         [&] { Controls.edtWorldColumns.SetText("2"); }, true},
        {"rock types again", [&] { Controls.btnRocksSelectAll.Click(); }, false},
        {"the relief", [&] { Controls.edtRelief.SetText("60"); }, false},
        {"a fourth level", [&] { Controls.edtLevels.SetText("4"); }, true},
        {"three levels", [&] { Controls.edtLevels.SetText("3"); }, false},
        {"two levels", [&] { Controls.edtLevels.SetText("2"); }, false},
        {"a cliff height the kit has no pieces for", [&] { Controls.edtCliffHeight.SetText("6"); },
         true},
        {"the cliff height again", [&] { Controls.edtCliffHeight.SetText("4"); }, false},
        {"back to the flat map", [&] { Controls.edtRelief.SetText("0"); }, false},
        {"a theme", [&] { Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Snow)); }, false},
        {"the theme's lists", [&] { Controls.lbTreeTypes.UserSelect(0, false); }, false},
    };
    // Every step must change the picture, including the steps that blank it and the ones that
    // bring it back.
    for (const auto& step : steps) {
        step.Change();
        EXPECT_TRUE(changed()) << step.Why;
        EXPECT_EQ(shown.Bytes.empty(), step.Blank) << step.Why;
    }
    // Texts that cannot be read only blank the preview; none of them may raise a box.
    EXPECT_EQ(Host.Calls, Calls{}) << "no text the preview cannot read reaches the error box";
}

// What Generate builds is what the preview planned: each object of each
// region where the preview lays it, of the type it picks, on its node; with
// pieces, each piece's node over the grid node of its first cell; and the
// summary's figures. Each step changes what the plan is drawn from.
TEST_F(MainFormTest, GenerateBuildsTheMapThePreviewPlans) {
    Start();
    WriteIntoTemporaryFolder();
    // Hills says whether the plan for that step must hold plateaus.
    const struct {
        const char* Why;
        std::function<void()> Change;
        bool Hills;
    } steps[] = {
        {"a Classic region scattered as maps always were", [] {}, false},
        {"a flat world on the kit for its themed region",
         [&] {
             Controls.edtRegionWidth.SetText("12");
             Controls.edtRegionHeight.SetText("12");
             Controls.edtWorldColumns.SetText("2");
             Controls.lstRegions.SelectRow(1);
             Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Snow));
         },
         false},
        {"two rows of regions with relief and a natural layout",
         [&] {
             Controls.edtWorldRows.SetText("2");
             Controls.edtRelief.SetText("60");
             Controls.edtLevels.SetText("2");
             Controls.edtClumping.SetText("70");
             Controls.edtSpacing.SetText("2");
             Controls.edtClearing.SetText("8");
             Controls.edtSizeVariation.SetText("20");
         },
         true},
    };
    for (const auto& step : steps) {
        step.Change();
        // The plan is drawn at 64 pixels before Generate runs, so Generate must then build that
        // same map.
        const FormPreview preview = DrawFormPreview(*Form, 64);
        Host.Calls.clear();
        Controls.btnGenerate.Click();
        ASSERT_EQ(Host.Calls.size(), 3u) << step.Why << ": " << Host.Calls.back();
        const std::string& summary = Host.Calls[2];
        // The summary's object count must equal the number of objects in the plan.
        EXPECT_NE(summary.find("\rObjects: " + std::to_string(preview.Plan.Objects) + "\r"),
                  std::string::npos)
            << step.Why << ": " << summary;

        const TRegionList& regions = Form->CurrentMap->Regions;
        const TerrainPlan& terrain = preview.Plan.Terrain;
        EXPECT_EQ(terrain.Plateaus > 0, step.Hills) << step.Why;
        ASSERT_EQ(preview.Plan.Layouts.size(), static_cast<std::size_t>(regions.Count()));
        std::size_t first = 0; // the region's first piece in the plan
        for (int r = 0; r < regions.Count(); ++r) {
            const TRegion& region = regions.GetRegion(r);
            const RegionLayout& layout = preview.Plan.Layouts[static_cast<std::size_t>(r)];
            const ThemeTypeLists lists = Form->TypesOf(region.Theme);
            // Indexed by laid.Kind, so the order here must match ObjectKind's values: rocks, then
            // trees, then foliage.
            const TypeList* byKind[] = {lists.Rocks, lists.Trees, lists.Foliage};
            const TCatalog* catalogs[] = {&RockTypes(region.Theme), &TreeTypes(region.Theme),
                                          &FoliageTypes(region.Theme)};
            // A region has a grid of nodes exactly when the terrain has no pieces.
            ASSERT_EQ(region.Nodes.IsGrid(), !terrain.HasPieces()) << step.Why;
            // The plan lists the pieces region by region; a region's grid
            // starts at its corner in world cells.
            const Cell corner = terrain.Shape.Corner(r);
            // On a grid the node is read directly. With pieces, the world cell's piece number
            // counts over all regions, so subtracting first gives this region's own index. For
            // example, if region 1 holds 10 pieces, the first piece of region 2 is number 10 and
            // sits at index 0.
            const auto nodeAt = [&](std::int32_t i, std::int32_t j) -> const TNode& {
                if (region.Nodes.IsGrid())
                    return region.Nodes(i, j);
                const auto piece = static_cast<std::size_t>(
                    terrain.PieceAt[terrain.Index({corner.I + i, corner.J + j})]);
                return region.Nodes.All()[piece - first];
            };
            ASSERT_EQ(region.Objects.size(), layout.Objects.size()) << step.Why << ", " << r;
            for (std::size_t k = 0; k < layout.Objects.size(); ++k) {
                const LaidObject& laid = layout.Objects[k];
                const TNodeObject& object = region.Objects[k];
                const auto kind = static_cast<std::size_t>(laid.Kind);
                // The template must be the theme catalog's one for the display name of the row
                // laid out, taken from that theme's list.
                EXPECT_EQ(object.TemplateName,
                          catalogs[kind]->TemplateFor(byKind[kind]->RowText(laid.Row)));
                EXPECT_EQ(object.NodeGuidText, NodeGuidText(nodeAt(laid.I, laid.J)))
                    << step.Why << ", region " << r + 1 << ", object " << k;
                EXPECT_EQ(object.X, laid.X);
                EXPECT_EQ(object.Z, laid.Z);
                EXPECT_EQ(object.Orientation, laid.Orientation);
                EXPECT_EQ(object.Scale, laid.Scale);
            }
            if (!region.Nodes.IsGrid())
                first += region.Nodes.All().size();
        }
        // After all regions the count must reach every piece in the plan, so no piece is left
        // over.
        EXPECT_EQ(first, terrain.Pieces.size()) << step.Why;
    }
}

// Generate starts from the seed shown and leaves the next one there, so the
// preview shows each next map and two runs give two maps.
TEST_F(MainFormTest, GenerateUsesTheSeedShownAndShowsTheNext) {
    Start();
    EXPECT_EQ(Controls.edtSeed.Text(), "12345") << "a reset seeds from the clock";
    WriteIntoTemporaryFolder();
    // "$1F" is hexadecimal for 31, so the run must use seed 31.
    Controls.edtSeed.SetText("$1F");
    Controls.btnGenerate.Click();
    ASSERT_EQ(Host.Calls.size(), 3u) << Host.Calls.back();
    EXPECT_NE(Host.Calls[2].find("\rSeed: 31\r"), std::string::npos) << Host.Calls[2];
    // Afterwards the edit shows the form's new random state, which must differ from the 31 just
    // used.
    EXPECT_EQ(Controls.edtSeed.Text(), std::to_string(Form->Random.State));
    EXPECT_NE(Form->Random.State, 31u);

    const struct {
        MemoryEdit MemoryFormControls::*Edit;
        const char* Text;
        const char* Message;
    } refused[] = {
        {&MemoryFormControls::edtSeed, "-1",
         "'-1' is not a valid seed: give a whole number from 0 to 4294967295"},
        {&MemoryFormControls::edtSizeVariation, "x",
         "'x' is not a valid size variation: give a whole number of percent from 0 to 50"},
        {&MemoryFormControls::edtClumping, "101", "The clumping must be from 0 to 100, not 101."},
        {&MemoryFormControls::edtRelief, "lots",
         "'lots' is not a valid relief: give a whole number from 0 to 100"},
        {&MemoryFormControls::edtRamps, "9", "The ramps must be from 1 to 8, not 9."},
        {&MemoryFormControls::edtCliffHeight, "6",
         "The cliff height must be 4, 8 or 12 metres, not 6."},
    };
    // Each bad value alone must stop Generate with only its message, with no busy or idle, so
    // these checks come before the busy state. The old text is put back so that the next case
    // fails only on its own edit.
    for (const auto& c : refused) {
        Host.Calls.clear();
        EditControl& edit = Controls.*c.Edit;
        const std::string before = edit.Text();
        edit.SetText(c.Text);
        Controls.btnGenerate.Click();
        EXPECT_EQ(Host.Calls, Calls{"failure: " + std::string(c.Message)});
        edit.SetText(before);
    }
}

// Each region row keeps its own theme; the drop-down and the type lists show
// the selected region's.
TEST_F(MainFormTest, EachRegionKeepsTheThemeChosenForIt) {
    Start();
    // Makes three regions; the first stays Classic.
    Controls.edtWorldColumns.SetText("3");
    Controls.lstRegions.SelectRow(1);
    Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Snow));
    Controls.lstRegions.SelectRow(2);
    Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::DryGrass));
    const TRegionList& regions = Form->CurrentMap->Regions;
    EXPECT_EQ(regions.GetRegion(0).Theme, RegionTheme::Classic);
    EXPECT_EQ(regions.GetRegion(1).Theme, RegionTheme::Snow);
    EXPECT_EQ(regions.GetRegion(2).Theme, RegionTheme::DryGrass);

    // The rows are visited in an order that returns to row 1, so every switch must reload the
    // theme and its lists.
    for (const int row : {1, 0, 2, 1}) {
        Controls.lstRegions.SelectRow(row);
        const RegionTheme theme = regions.GetRegion(row).Theme;
        EXPECT_EQ(Controls.cbRegionTheme.SelectedRow(), ThemeRow(theme)) << row;
        EXPECT_EQ(Form->ShownTheme(), theme) << row;
        EXPECT_EQ(RowTexts(Controls.lbRockTypes), RockTypes(theme).DisplayNames()) << row;
        EXPECT_EQ(RowTexts(Controls.lbTreeTypes), TreeTypes(theme).DisplayNames()) << row;
        EXPECT_EQ(RowTexts(Controls.lbFoliageTypes), FoliageTypes(theme).DisplayNames()) << row;
    }
    EXPECT_EQ(Host.Calls, Calls{});
}

// The form keeps one selection per theme, whichever way the theme shown
// changes, and a reset selects every row of every theme.
TEST_F(MainFormTest, EachThemeKeepsItsOwnTypeSelection) {
    Start();
    const RegionTheme snow = RegionTheme::Snow;
    Controls.edtWorldColumns.SetText("2");
    Controls.lstRegions.SelectRow(1);
    Controls.cbRegionTheme.SelectRow(ThemeRow(snow));
    Controls.lbRockTypes.UserSelect(2, false);
    Controls.btnTreesSelectNone.Click();

    Controls.lstRegions.SelectRow(0);
    // Going back to region 0 shows Classic's lists, untouched by the clicks made on Snow's.
    EXPECT_EQ(SelectedRows(Controls.lbTreeTypes), AllRows(TreeTypes().Count()))
        << "Classic's lists as they were";
    // Inverting Classic's foliage, which has all rows selected, leaves none.
    Controls.btnFoilageSelectInvert.Click();
    std::vector<int> allButTwo = AllRows(RockTypes(snow).Count());
    allButTwo.erase(allButTwo.begin() + 2);
    EXPECT_EQ(SelectedRows(*Form->TypesOf(snow).Rocks), allButTwo) << "kept while not shown";
    EXPECT_EQ(SelectedRows(*Form->TypesOf(snow).Trees), std::vector<int>{});

    // The same region given another theme and back.
    Controls.cbRegionTheme.SelectRow(ThemeRow(snow));
    EXPECT_EQ(SelectedRows(Controls.lbRockTypes), allButTwo);
    EXPECT_EQ(SelectedRows(Controls.lbTreeTypes), std::vector<int>{});
    // Classic is shown again: its foliage is still empty from the invert, and its rocks are still
    // full.
    Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Classic));
    EXPECT_EQ(SelectedRows(Controls.lbFoliageTypes), std::vector<int>{});
    EXPECT_EQ(SelectedRows(Controls.lbRockTypes), AllRows(RockTypes().Count()));

    // The selections Generate and the preview read are the same ones.
    EXPECT_EQ(Form->TypesOf(RegionTheme::Classic).Foliage, &Controls.lbFoliageTypes);
    EXPECT_EQ(SelectedRows(*Form->TypesOf(snow).Rocks), allButTwo);

    // SetTypeSelected writes into a theme's list whether it is shown or not; the change to Classic
    // shows on screen at once.
    Form->SetTypeSelected(snow, ObjectKind::Tree, 1, true);
    Form->SetTypeSelected(RegionTheme::Classic, ObjectKind::Tree, 0, false);
    EXPECT_EQ(SelectedRows(*Form->TypesOf(snow).Trees), std::vector<int>{1});
    EXPECT_FALSE(Controls.lbTreeTypes.IsSelected(0));
    // Row 99 and row -1 are both out of range for a rock list, and both throw.
    EXPECT_THROW(Form->SetTypeSelected(snow, ObjectKind::Rock, 99, true), std::out_of_range);
    EXPECT_THROW(Form->SetTypeSelected(RegionTheme::Classic, ObjectKind::Rock, -1, true),
                 std::out_of_range);
    EXPECT_EQ(Host.Calls, Calls{});
}

// Choosing a theme gives the region the theme's density for the size typed
// in; the user may change the coverages after, and showing the region again
// leaves them.
TEST_F(MainFormTest, ChoosingAThemeSetsTheCoveragesForTheSizeTypedIn) {
    const struct {
        const char* Why;
        const char* Width;
        const char* Height;
        RegionTheme Theme;
        ThemeCoverages Expected;
    } cases[] = {
        {"the region's size", "32", "32", RegionTheme::Snow,
         CoveragesFor(RegionTheme::Snow, 32, 32)},
        {"a size typed but not yet generated, in hexadecimal", "$10", "20", RegionTheme::Forest,
         CoveragesFor(RegionTheme::Forest, 16, 20)},
        {"Classic's own", "64", "64", RegionTheme::Classic, {60, 40, 70}},
        {"a size that is no number yet leaves the coverages",
         "",
         "32",
         RegionTheme::Desert,
         {1, 2, 3}},
        {"a size Generate refuses leaves them too", "0", "32", RegionTheme::Swamp, {1, 2, 3}},
    };
    Start();
    for (const auto& c : cases) {
        Controls.btnReset.Click();
        // A reset already shows Classic, so another theme is chosen first to make choosing Classic
        // a real change.
        if (c.Theme == RegionTheme::Classic)
            Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Grass));
        Controls.edtRockCoverage.SetText("1");
        Controls.edtTreeCoverage.SetText("2");
        Controls.edtFoliageCoverage.SetText("3");
        Controls.edtRegionWidth.SetText(c.Width);
        Controls.edtRegionHeight.SetText(c.Height);
        Controls.cbRegionTheme.SelectRow(ThemeRow(c.Theme));
        EXPECT_EQ(Region().Theme, c.Theme) << c.Why;
        const ThemeCoverages stored{Region().RockCoverage, Region().TreeCoverage,
                                    Region().FoliageCoverage};
        EXPECT_EQ(stored, c.Expected) << c.Why;
        EXPECT_EQ(Controls.edtTreeCoverage.Text(), std::to_string(c.Expected.Trees)) << c.Why;
    }
    EXPECT_GT(CoveragesFor(RegionTheme::Snow, 32, 32).Trees, 0) << "the first case shows a change";

    // Here the coverage is typed after the theme is chosen. Selecting another row and coming back
    // must keep the user's 7.
    Controls.cbRegionTheme.SelectRow(ThemeRow(RegionTheme::Snow));
    Controls.edtRegionWidth.SetText("32");
    Controls.edtTreeCoverage.SetText("7");
    Controls.edtWorldColumns.SetText("2");
    Controls.lstRegions.SelectRow(1);
    Controls.lstRegions.SelectRow(0);
    EXPECT_EQ(Region().TreeCoverage, 7) << "the user's, kept";
    EXPECT_EQ(Form->CurrentMap->Regions.GetRegion(1).TreeCoverage, 40) << "a new region's";
}

// Generate hands each theme's lists to the command: each region takes its
// types from its own theme's selection.
TEST_F(MainFormTest, GenerateTakesEachRegionsTypesFromItsThemesSelection) {
    Start();
    const std::string folder = WriteIntoTemporaryFolder();
    const RegionTheme snow = RegionTheme::Snow;
    // A small two-region world, so generation stays quick.
    Controls.edtRegionWidth.SetText("4");
    Controls.edtRegionHeight.SetText("4");
    Controls.edtWorldColumns.SetText("2");
    // Classic keeps only tree row 3. The second region gets Snow with only rock row 1 and tree row
    // 0, at coverages of 20 so both kinds get placed.
    Controls.btnTreesSelectNone.Click();
    Controls.lbTreeTypes.UserSelect(3, true);
    Controls.lstRegions.SelectRow(1);
    Controls.cbRegionTheme.SelectRow(ThemeRow(snow));
    Controls.btnRocksSelectNone.Click();
    Controls.lbRockTypes.UserSelect(1, true);
    Controls.btnTreesSelectNone.Click();
    Controls.lbTreeTypes.UserSelect(0, true);
    Controls.edtTreeCoverage.SetText("20");
    Controls.edtRockCoverage.SetText("20");
    // Back to region 0, so Classic's lists are the ones shown when Generate runs; the second
    // region must still use Snow's.
    Controls.lstRegions.SelectRow(0);

    Controls.btnGenerate.Click();
    ASSERT_EQ(Host.Calls.size(), 3u) << Host.Calls.back();
    // Collects the template name from each object header in a region's non-interactive objects
    // file, that is, the text after "t:" up to the first comma.
    const auto templates = [&](const char* region) {
        static const std::regex header(R"(\[t:([^,]+),)");
        const std::string objects =
            ReadFile(fs::path(folder) / "regions" / region / "objects/non_interactive.gas");
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(objects.begin(), objects.end(), header);
             it != std::sregex_iterator(); ++it)
            found.insert((*it)[1]);
        return found;
    };
    const std::set<std::string> classic = templates("region_1");
    const std::set<std::string> snowy = templates("region_2");
    EXPECT_TRUE(classic.contains(TreeTypes().TemplateFor(TreeTypes().DisplayName(3))));
    EXPECT_FALSE(classic.contains(TreeTypes().TemplateFor(TreeTypes().DisplayName(0))));
    EXPECT_TRUE(classic.contains(RockTypes().TemplateFor(RockTypes().DisplayName(0))))
        << "Classic's rocks, all selected";
    const TCatalog& snowTrees = TreeTypes(snow);
    const TCatalog& snowRocks = RockTypes(snow);
    std::set<std::string> allowed = {snowTrees.TemplateFor(snowTrees.DisplayName(0)),
                                     snowRocks.TemplateFor(snowRocks.DisplayName(1))};
    for (const std::string& name : FoliageTypes(snow).DisplayNames())
        allowed.insert(FoliageTypes(snow).TemplateFor(name));
    // Every Snow object must be one of the selected Snow types; any Snow foliage is allowed, since
    // all of it stays selected.
    for (const std::string& found : snowy)
        EXPECT_TRUE(allowed.contains(found)) << found;
    EXPECT_TRUE(snowy.contains(snowTrees.TemplateFor(snowTrees.DisplayName(0))));
    EXPECT_TRUE(snowy.contains(snowRocks.TemplateFor(snowRocks.DisplayName(1))));

    // A theme whose list is empty fails the preview, the variations and
    // Generate, though the lists shown are full.
    Host.Calls.clear();
    // Clears Snow's only selected rock row while Classic's lists are on screen.
    Form->SetTypeSelected(snow, ObjectKind::Rock, 1, false);
    EXPECT_THROW(DrawFormPreview(*Form, 248), std::invalid_argument);
    const std::uint32_t seeds[] = {1};
    EXPECT_THROW(DrawVariations(*Form, seeds, 64), std::invalid_argument);
    Controls.btnGenerate.Click();
    // This refusal comes after busy and idle, unlike the edit checks that fail before the form
    // goes busy.
    ASSERT_EQ(Host.Calls.size(), 3u);
    EXPECT_TRUE(Host.Calls[2].starts_with("failure: Select at least one rock type"))
        << Host.Calls[2];
}

TEST_F(MainFormTest, GenerateWithoutRockTypesFailsAndWritesNothing) {
    Start();
    const std::string folder = WriteIntoTemporaryFolder();
    Controls.btnRocksSelectNone.Click();

    Controls.btnGenerate.Click();
    EXPECT_EQ(Host.Calls, (Calls{"busy", "idle", "failure: Select at least one rock type."}));
    // The missing folder shows the check runs before any folder or file is made.
    EXPECT_FALSE(fs::exists(folder));
}

// A disk that fills up part-way through a run must not end in the summary box.
TEST_F(MainFormTest, FailedWriteShowsTheErrorBoxNotTheSummary) {
    Start();
    const std::string folder = WriteIntoTemporaryFolder();
    // Only writes to a path containing "nodes.gas" fail, and they fail with this reason.
    Files.FailOn = FaultyFileSystem::Operation::Write;
    Files.PathPart = "nodes.gas";
    Files.Reason = "No space left on device";

    Controls.btnGenerate.Click();
    const std::string failed = JoinPath(folder, "regions/region_1/terrain_nodes/nodes.gas");
    // One failure out of the 28 files is reported, and the failed file must not exist.
    EXPECT_EQ(Host.Calls, (Calls{"busy", "idle",
                                 "failure: 1 of 28 files could not be written. First failure: " +
                                     failed + ": No space left on device"}));
    EXPECT_FALSE(fs::exists(failed));

    // With the fault gone, the same Generate succeeds into the folder left by the failed run.
    Files.FailOn = FaultyFileSystem::Operation::None;
    Host.Calls.clear();
    Controls.btnGenerate.Click();
    EXPECT_EQ(Host.Calls, (Calls{"busy", "idle", "info: " + Summary}));
    EXPECT_TRUE(fs::exists(failed));
}

TEST_F(MainFormTest, TextsThatBreakAFileAndTooManyObjectsAreRefused) {
    Start();
    const std::string folder = WriteIntoTemporaryFolder();
    Controls.edtAuthor.SetText("Jane // Doe");
    Controls.btnGenerate.Click();
    Controls.edtAuthor.SetText("Jane");
    // 1048577 trees plus the default 60 rocks and 70 foliage add up to 1048707, which is over the
    // limit of 1048576.
    Controls.edtTreeCoverage.SetText("1048577");
    Controls.btnGenerate.Click();
    EXPECT_EQ(Host.Calls,
              (Calls{"busy", "idle",
                     "failure: The author cannot contain the characters //: the game would "
                     "misread the map's files.",
                     "busy", "idle",
                     "failure: A region can hold at most 1048576 objects, and the coverages of "
                     "region 'region_1' add up to 1048707: lower the tree coverage."}));
    // Neither refusal leaves a folder behind.
    EXPECT_FALSE(fs::exists(folder));
}

// In a world a region's name is also a block name in its neighbours' files;
// a map of one region keeps every name the game reads.
TEST_F(MainFormTest, AWorldRefusesARegionNameItsNeighboursCannotRead) {
    Start();
    const std::string folder = WriteIntoTemporaryFolder();
    Controls.edtRegionName.SetText("old mill");
    Controls.edtRegionWidth.SetText("2");
    Controls.edtRegionHeight.SetText("2");
    Controls.edtWorldColumns.SetText("2");
    Controls.btnGenerate.Click();
    EXPECT_EQ(Host.Calls,
              (Calls{"busy", "idle",
                     "failure: The region name 'old mill' cannot contain a space: in a world "
                     "each region's name is a block name in its neighbours' stitch helpers, "
                     "which may hold only the letters A to Z and a to z, the digits 0 to 9, "
                     "'_', '.' and '-'."}));
    EXPECT_FALSE(fs::exists(folder));

    // In a map of one region the same name is accepted, and its folder keeps the space.
    Controls.edtWorldColumns.SetText("1");
    Controls.btnGenerate.Click();
    EXPECT_TRUE(fs::exists(fs::path(folder) / "regions/old mill/terrain_nodes/nodes.gas"));
}

// A user who never typed the author must be told where the one that fails
// came from.
TEST_F(MainFormTest, RefusedAuthorFromTheSettingsSaysWhereItCameFrom) {
    const std::string refused =
        "failure: The author cannot contain the characters //: the game would misread the "
        "map's files.";
    const struct {
        const char* Reason;
        const char* TypedAuthor; // nothing typed when null
        const char* Description;
        std::string Failure;
    } cases[] = {
        {"the author as the settings gave it", nullptr, "Fine.",
         refused + " The author comes from the value " + EditorSaveKeyPath +
             "\\Author held in memory; change it there or type another author."},
        {"an author the user typed", "Ann // Bee", "Fine.", refused},
        {"another text fails first", nullptr, "a \"quote\"",
         "failure: The description cannot contain the character \": the game would misread "
         "the map's files."},
    };
    // The stored author contains "//", so start-up puts a text that Generate refuses into the
    // author edit.
    Settings.SetText(EditorSaveKeyPath, "Author", "Jane // Doe");
    Start();
    const std::string folder = WriteIntoTemporaryFolder();
    for (const auto& c : cases) {
        Controls.btnReset.Click();
        // The reset restores the default path, so the temporary folder is set again in each case.
        Controls.edtPath.SetText(folder);
        // With no typed author, the author stays as the reset leaves it.
        if (c.TypedAuthor)
            Controls.edtAuthor.SetText(c.TypedAuthor);
        Controls.edtDescription.SetText(c.Description);
        Host.Calls.clear();
        Controls.btnGenerate.Click();
        EXPECT_EQ(Host.Calls, (Calls{"busy", "idle", c.Failure})) << c.Reason;
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(MainFormTest, QuitClosesTheWindow) {
    Start();
    Controls.btnQuit.Click();
    EXPECT_EQ(Host.Calls, Calls{"close"});
}

// A toolkit may still deliver an event while it tears its controls down.
TEST_F(MainFormTest, ControlsOutlivingTheFormCallNothing) {
    Start();
    // Destroys the form while its controls live on. Events after that must reach no handler, so
    // the path stays as start-up set it even though the map name changes.
    Form.reset();
    Controls.btnQuit.Click();
    Controls.edtMapName.SetText("gone");
    Controls.lstRegions.SelectRow(-1);
    EXPECT_EQ(Host.Calls, Calls{});
    EXPECT_EQ(Controls.edtPath.Text(), PathFor("my_map"));
}

} // namespace
