/*
 * Checks the MainFormLayout table against what a toolkit needs to build the main window from it.
 * Rows must come in build order, each inside a parent already made and within its client size,
 * with unique names; a page control also makes every settings page at its own place. Within each
 * parent, only labels and pictures lack a tab stop, and the rest number from 0 without gaps. Every
 * control the form uses by name must have a row of the right kind.
 */
#include "form/main_form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Linear search by name that returns the first matching row, or nullptr when no row has that name.
const ControlLayout* Find(const std::string& name) {
    for (const ControlLayout& layout : MainFormLayout())
        if (name == layout.Name)
            return &layout;
    return nullptr;
}

// A toolkit makes the table's rows in order, each inside a parent it has
// already made.
TEST(MainFormLayout, EveryControlSitsInsideAParentMadeBeforeIt) {
    // Places of the controls made so far, keyed by name; the empty name stands for the window's
    // client area, the parent of top-level rows.
    std::map<std::string, ControlPlace> made{
        {"", {0, 0, MainFormClientWidth, MainFormClientHeight}}};
    for (const ControlLayout& layout : MainFormLayout()) {
        const auto parent = made.find(layout.Parent);
        ASSERT_NE(parent, made.end()) << layout.Name << " in " << layout.Parent;
        const ControlPlace& place = layout.Place;
        // Places are relative to the parent: a child starts at 0 or more and ends within the
        // parent's width and height, so Left 10 with Width 90 fits a parent 100 wide and Width 91
        // does not.
        EXPECT_TRUE(place.Left >= 0 && place.Top >= 0 && place.Width > 0 && place.Height > 0 &&
                    place.Left + place.Width <= parent->second.Width &&
                    place.Top + place.Height <= parent->second.Height)
            << layout.Name << " does not fit in " << layout.Parent;
        // emplace returns false for a name already present, so a second row with the same name
        // fails here.
        EXPECT_TRUE(made.emplace(layout.Name, place).second) << layout.Name << " twice";
        // Pages are made with the page control and take its place, so rows placed on a page are
        // checked against the page control's size.
        if (layout.Kind == ControlKind::PageControl) {
            for (const PageLayout& page : SettingsPages())
                EXPECT_TRUE(made.emplace(page.Name, place).second) << page.Name << " twice";
        }
    }
}

struct FocusCase {
    const char* Why;
    const char* Parent;
    std::vector<std::string> Order;
};
void PrintTo(const FocusCase& row, std::ostream* out) {
    *out << row.Why;
}

class FocusOrderTest : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusOrderTest, VisitsEveryControlButTheLabelsAndPicturesOnce) {
    const FocusCase& row = GetParam();
    std::vector<const ControlLayout*> stops;
    for (const ControlLayout& layout : MainFormLayout())
        if (row.Parent == std::string(layout.Parent)) {
            const bool shownOnly =
                layout.Kind == ControlKind::Label || layout.Kind == ControlKind::Picture;
            // The rule holds both ways: a label or picture with a tab stop fails, and so does any
            // other control without one.
            EXPECT_EQ(shownOnly, layout.TabOrder == NoTabStop) << layout.Name;
            if (layout.TabOrder != NoTabStop)
                stops.push_back(&layout);
        }
    // Sorted by TabOrder through a projection. A tie or gap leaves some stop at a position other
    // than its order, which the loop catches; orders 0, 1, 1 put a 1 at position 2.
    std::ranges::sort(stops, {}, &ControlLayout::TabOrder);
    std::vector<std::string> order;
    for (std::size_t stop = 0; stop < stops.size(); ++stop) {
        EXPECT_EQ(stops[stop]->TabOrder, static_cast<int>(stop)) << "no gap, no tie";
        order.push_back(stops[stop]->Name);
    }
    EXPECT_EQ(order, row.Order);
}

INSTANTIATE_TEST_SUITE_P(
    Parents, FocusOrderTest,
    testing::Values(
        FocusCase{"the window: the path first, then the regions, the layout last",
                  "",
                  {"edtPath", "edtMapName", "edtDisplayName", "edtDescription", "edtAuthor",
                   "edtCopyright", "btnGenerate", "btnReset", "btnQuit", "btnOpenSettings",
                   "btnSaveSettings", "GroupBox2", "GroupBox3"}},
        FocusCase{
            "the regions: the list, then the pages", "GroupBox2", {"lstRegions", "pcSettings"}},
        FocusCase{"the layout: the seed, then the settings, then the relief; the preview takes "
                  "no focus",
                  "GroupBox3",
                  {"edtSeed", "btnNewSeed", "btnVariations", "edtClumping", "edtSpacing",
                   "edtClearing", "edtSizeVariation", "GroupBox4"}},
        FocusCase{"the relief: top to bottom",
                  "GroupBox4",
                  {"edtRelief", "edtLevels", "edtRamps", "edtCliffHeight"}},
        FocusCase{"general settings: Height before Width, though it sits below; the world's "
                  "columns and rows beside them; the theme below them",
                  "tsGeneral",
                  {"edtRegionName", "edtRegionHeight", "edtRegionWidth", "edtWorldColumns",
                   "edtWorldRows", "cbRegionTheme", "edtRegionDescription"}},
        FocusCase{"trees: coverage, types, then the buttons",
                  "tsTrees",
                  {"edtTreeCoverage", "lbTreeTypes", "btnTreesSelectAll", "btnTreesSelectNone",
                   "btnTreesSelectInvert"}},
        FocusCase{"foliage: as trees",
                  "tsFoilage",
                  {"edtFoliageCoverage", "lbFoliageTypes", "btnFoilageSelectAll",
                   "btnFoilageSelectNone", "btnFoilageSelectInvert"}},
        FocusCase{"rocks: as trees",
                  "tsRocks",
                  {"edtRockCoverage", "lbRockTypes", "btnRocksSelectAll", "btnRocksSelectNone",
                   "btnRocksSelectInvert"}}));

// A toolkit adapts the controls the form names by their rows: each must be
// there, of a kind that fits its interface.
TEST(MainFormLayout, HoldsEveryControlOfTheFormWithItsKind) {
    // Names are grouped by the kind their interface expects. A name missing from the table ends
    // the test through ASSERT_NE, while a wrong kind is reported and checking goes on.
    const std::map<ControlKind, std::vector<std::string>> formControls{
        {ControlKind::Edit,
         {"edtPath",         "edtMapName",         "edtDisplayName",  "edtAuthor",
          "edtCopyright",    "edtRegionName",      "edtRegionWidth",  "edtRegionHeight",
          "edtTreeCoverage", "edtFoliageCoverage", "edtRockCoverage", "edtSeed",
          "edtClumping",     "edtSpacing",         "edtClearing",     "edtSizeVariation",
          "edtRelief",       "edtLevels",          "edtRamps",        "edtCliffHeight"}},
        {ControlKind::Memo, {"edtDescription", "edtRegionDescription"}},
        {ControlKind::Button,
         {"btnGenerate", "btnReset", "btnQuit", "btnOpenSettings", "btnSaveSettings",
          "btnTreesSelectAll", "btnTreesSelectNone", "btnTreesSelectInvert", "btnFoilageSelectAll",
          "btnFoilageSelectNone", "btnFoilageSelectInvert", "btnRocksSelectAll",
          "btnRocksSelectNone", "btnRocksSelectInvert"}},
        {ControlKind::ReportList, {"lstRegions"}},
        {ControlKind::PageControl, {"pcSettings"}},
        {ControlKind::ListBox, {"lbTreeTypes", "lbFoliageTypes", "lbRockTypes"}},
        {ControlKind::ComboBox, {"cbRegionTheme"}}};
    for (const auto& [kind, names] : formControls)
        for (const std::string& name : names) {
            const ControlLayout* layout = Find(name);
            ASSERT_NE(layout, nullptr) << name;
            EXPECT_EQ(layout->Kind, kind) << name;
        }
}

} // namespace
