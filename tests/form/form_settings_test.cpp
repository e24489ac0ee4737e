/*
 * Round-trips FormSettings through a TMainForm built on in-memory controls, settings store, clock
 * and GUID source: ApplySettings types values into the controls, and CollectSettings reads them
 * back. Unusual moves every setting away from its reset default, so a field that one side drops or
 * mixes up shows as a difference. The tests also check what applying sets off, such as the path,
 * the region list and the preview. They also check that collecting throws std::invalid_argument,
 * with Generate's message, when a control holds text that cannot be read.
 */
#include "form/form_host.h"
#include "form/form_preview.h"
#include "form/form_settings.h"
#include "form/main_form.h"
#include "form/memory_controls.h"
#include "map/catalog.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"

#include "fixed_clock.h"
#include "quiet_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every setting away from a reset's.
FormSettings Unusual() {
    FormSettings s;
    s.MapName = "old_mill";
    s.DisplayName = "Old Mill";
    s.Description = "Line one\r\nline two";
    s.Author = "Jane Doe";
    s.Copyright = "Copyright 2026 Jane Doe";
    s.WorldColumns = 2;
    s.WorldRows = 2;
    s.RegionWidth = 20;
    s.RegionHeight = 12;
    for (int r = 1; r <= 4; ++r) {
        const std::string number = std::to_string(r);
        // Region r gets the numbers r, 2r and 3r, so each region differs; for region 2 the middle
        // one, 4, is the tree coverage checked below.
        s.Regions.push_back({std::string("part_").append(number),
                             std::string("Quarter ").append(number), r, 2 * r, 3 * r});
    }
    // Regions 2 and 4 take Snow and Desert, so the four regions mix themes while the other two
    // keep their default.
    s.Regions[1].Theme = RegionTheme::Snow;
    s.Regions[3].Theme = RegionTheme::Desert;
    // Every theme's selections, as the form keeps them whether or not a
    // region has the theme.
    for (const RegionTheme theme : AllThemes)
        s.TypesOf(theme) = {RockTypes(theme).DisplayNames(), TreeTypes(theme).DisplayNames(),
                            FoliageTypes(theme).DisplayNames()};
    // Classic narrows to a few rows per list, Snow to one tree and Swamp to no rocks, so the round
    // trip must keep partial and empty selections of each theme apart.
    s.TypesOf(RegionTheme::Classic) = {
        {RockTypes().DisplayName(1)},
        {TreeTypes().DisplayName(2)},
        {FoliageTypes().DisplayName(0), FoliageTypes().DisplayName(2)}};
    const RegionTheme snow = RegionTheme::Snow;
    s.TypesOf(snow).Trees = {TreeTypes(snow).DisplayName(1)};
    s.TypesOf(RegionTheme::Swamp).Rocks = {};
    // 4000000000 lies above 2147483647, the largest signed 32-bit value, yet within the 0 to
    // 4294967295 a seed may take.
    s.Seed = 4000000000u;
    s.Layout = {35, 2.5, 0.1, 20};
    s.Relief = {40, 2, 2, 8};
    return s;
}

class FormSettingsTest : public testing::Test {
protected:
    // Form is declared last, so the controls, host and services passed to it are constructed
    // before it; the documents folder is fixed at "/docs", where the expected path below starts.
    FormSettingsTest()
        : Form(Controls.Controls(), Host,
               MainFormServices{Settings, Guids, Time, SystemFiles(), [] { return "/docs"; }}) {}

    MemorySettingsStore Settings;
    CountingGuidSource Guids;
    FixedClock Time;
    QuietHost Host;
    MemoryFormControls Controls;
    TMainForm Form;
};

TEST_F(FormSettingsTest, AResetFormHoldsTheDefaults) {
    const FormSettings s = CollectSettings(Form);
    EXPECT_EQ(s.MapName, "my_map");
    EXPECT_EQ(s.Regions,
              (std::vector<RegionSettings>{{"region_1", "This is my region.", 60, 40, 70}}));
    for (const RegionTheme theme : AllThemes) {
        EXPECT_EQ(s.TypesOf(theme).Rocks, RockTypes(theme).DisplayNames()) << ThemeName(theme);
        EXPECT_EQ(s.TypesOf(theme).Foliage, FoliageTypes(theme).DisplayNames()) << ThemeName(theme);
    }
    // A reset form's seed is whatever its random source holds, so the expected value is read from
    // there.
    EXPECT_EQ(s.Seed, Form.Random.State);
    EXPECT_EQ(s.Layout, LayoutSettings{});
}

TEST_F(FormSettingsTest, SettingsTypedInAreTheFormsAsIfTypedByHand) {
    ApplySettings(Form, Unusual());
    EXPECT_EQ(CollectSettings(Form), Unusual());
    EXPECT_EQ(Host.Failures, std::vector<std::string>{});
    // The handlers ran: the path followed the name, the list shows the
    // regions, the state and the layout follow their edits.
    EXPECT_EQ(Controls.edtPath.Text(), JoinPath("/docs", "Dungeon Siege/Bits/world/maps/old_mill"));
    ASSERT_EQ(Controls.lstRegions.RowCount(), 4);
    EXPECT_EQ(Controls.lstRegions.Cell(3, 0), "part_4");
    EXPECT_EQ(Controls.lstRegions.Cell(3, 1), "Quarter 4");
    EXPECT_EQ(Controls.lstRegions.SelectedRow(), 0);
    EXPECT_EQ(Form.Random.State, 4000000000u);
    EXPECT_EQ(Form.Layout, Unusual().Layout);
    EXPECT_EQ(Form.Relief, Unusual().Relief);
    EXPECT_EQ(Controls.edtSpacing.Text(), "2.5");
    EXPECT_EQ(Controls.edtClearing.Text(), "0.1");
    // Each region shows its own theme, with the region's coverages rather
    // than the theme's.
    Controls.lstRegions.SelectRow(1);
    EXPECT_EQ(Controls.cbRegionTheme.SelectedRow(), ThemeRow(RegionTheme::Snow));
    EXPECT_EQ(Controls.lbTreeTypes.RowText(0), TreeTypes(RegionTheme::Snow).DisplayName(0));
    // Region 2's tree coverage is 2 * 2 = 4 from Unusual, not a value belonging to the Snow theme.
    EXPECT_EQ(Controls.edtTreeCoverage.Text(), "4");
    // Selecting another region keeps the size typed in.
    Controls.lstRegions.SelectRow(2);
    EXPECT_EQ(Controls.edtRegionWidth.Text(), "20");
    EXPECT_EQ(Controls.edtRegionHeight.Text(), "12");
    // The preview shows what the next Generate makes.
    EXPECT_EQ(Controls.imgPreview.Image.Bytes, DrawFormPreview(Form, 248).Image.Bytes);
}

TEST_F(FormSettingsTest, ASmallerWorldAfterALargerOne) {
    ApplySettings(Form, Unusual());
    FormSettings one = Unusual();
    one.WorldColumns = 1;
    one.WorldRows = 1;
    one.Regions.resize(1);
    // Applying a 1 by 1 world over the 2 by 2 one must drop the three extra regions from both the
    // settings and the list.
    ApplySettings(Form, one);
    EXPECT_EQ(CollectSettings(Form), one);
    EXPECT_EQ(Controls.lstRegions.RowCount(), 1);
}

TEST_F(FormSettingsTest, ATextGenerateCouldNotReadCannotBeCollected) {
    struct Case {
        const char* Why;
        MemoryEdit& Edit;
        std::string Text;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {"a width", Controls.edtRegionWidth, "wide", "'wide' is not a valid integer value"},
        {"a world", Controls.edtWorldColumns, "99999",
         "A world may hold at most 4095 regions; 99999 x 1 regions make 99999."},
        {"a seed", Controls.edtSeed, "-1",
         "'-1' is not a valid seed: give a whole number from 0 to 4294967295"},
        {"a layout setting", Controls.edtClumping, "150",
         "The clumping must be from 0 to 100, not 150."},
    };
    // Each case spoils one control, expects CollectSettings to throw with Generate's message, then
    // restores the text so the next case meets a readable form. ADD_FAILURE does not end the loop,
    // so the restore still runs. For example, 99999 columns by 1 row make 99999 regions, over the
    // 4095 limit.
    for (const Case& c : cases) {
        const std::string kept = c.Edit.Text();
        c.Edit.SetText(c.Text);
        try {
            CollectSettings(Form);
            ADD_FAILURE() << c.Why << ": collected";
        } catch (const std::invalid_argument& failure) {
            EXPECT_EQ(std::string(failure.what()), c.Message) << c.Why;
        }
        c.Edit.SetText(kept);
    }
}

} // namespace
