/*
 * Checks VariationPicker and its helpers on a real TMainForm built over in-memory controls and
 * settings, a counting GUID source and a fixed clock. The picker draws VariationCount small
 * previews, each from a seed taken from the GUID source in the same way New seed takes its own.
 * Take copies a chosen seed into the seed edit, the form's Random state and the main preview, and
 * More draws the next batch. DrawVariations renders given seeds, and VariationSheet lays the
 * results out as a contact sheet with each picture's seed as its label.
 */
#include "form/variations.h"

#include "form/form_host.h"
#include "form/form_preview.h"
#include "form/main_form.h"
#include "form/memory_controls.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"
#include "preview/contact_sheet.h"
#include "preview/preview_font.h"

#include "fixed_clock.h"
#include "quiet_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class VariationsTest : public testing::Test {
protected:
    // Form is built from references to the other members, so it must be declared after them;
    // members are constructed in declaration order, not in initializer order.
    VariationsTest()
        : Form(Controls.Controls(), Host,
               MainFormServices{Settings, Guids, Time, SystemFiles(), [] { return "/docs"; }}) {
        // A small world of two regions with relief, so that seeds differ
        // in more than the objects.
        Controls.edtRegionWidth.SetText("12");
        Controls.edtRegionHeight.SetText("10");
        Controls.edtWorldColumns.SetText("2");
        Controls.edtRelief.SetText("60");
    }

    MemorySettingsStore Settings;
    // The source hands out 1000, 1001 and so on, which is why the first picker's seeds are
    // expected to be 1000 to 1008 and the next draw to start at 1009.
    CountingGuidSource Guids{1000};
    FixedClock Time;
    QuietHost Host;
    MemoryFormControls Controls;
    TMainForm Form;
};

// Each variation is the very map its seed gives: taken into the form, the
// main preview shows its picture, and the seeds come from where New seed
// takes its own.
TEST_F(VariationsTest, EachPictureIsTheMapItsSeedGives) {
    // State and seed text are recorded first, to show that drawing the variations changes neither
    // of them.
    const std::uint32_t before = Form.Random.State;
    const std::string typed = Controls.edtSeed.Text();
    VariationPicker picker(Form, Guids, Controls.imgPreview.Side());
    ASSERT_EQ(picker.Shown().size(), static_cast<std::size_t>(VariationCount));
    EXPECT_EQ(Form.Random.State, before) << "drawing them leaves the form's seed alone";
    EXPECT_EQ(Controls.edtSeed.Text(), typed);
    for (std::size_t k = 0; k < picker.Shown().size(); ++k)
        EXPECT_EQ(picker.Shown()[k].Seed, 1000 + k) << "one GUID each, as New seed draws";
    EXPECT_NE(picker.Shown()[0].Image.Bytes, picker.Shown()[1].Image.Bytes)
        << "two seeds, two maps";

    // Indices 0, 4 and 8 are the first, middle and last of the nine; seeds 1009 to 1017 in the
    // next test show VariationCount is 9.
    for (const std::size_t k : {std::size_t{0}, std::size_t{4}, std::size_t{8}}) {
        picker.Take(k);
        EXPECT_EQ(Controls.edtSeed.Text(), std::to_string(1000 + k));
        EXPECT_EQ(Form.Random.State, 1000 + k) << "the next Generate starts from it";
        EXPECT_EQ(Controls.imgPreview.Image.Bytes, picker.Shown()[k].Image.Bytes)
            << "the main preview shows the variation chosen";
    }
    // The picker used GUIDs 1000 to 1008, so New seed takes 1009, which shows both draw from one
    // source.
    Controls.btnNewSeed.Click();
    EXPECT_EQ(Controls.edtSeed.Text(), "1009");
}

TEST_F(VariationsTest, MoreDrawsNineOthersAndKeepsThemWhereItFails) {
    // The constructor has already used 1000 to 1008, so More draws 1009 to 1017, each picture
    // fitted within a side of 100.
    VariationPicker picker(Form, Guids, 100);
    picker.More();
    ASSERT_EQ(picker.Shown().size(), static_cast<std::size_t>(VariationCount));
    EXPECT_EQ(picker.Shown().front().Seed, 1009u);
    EXPECT_EQ(picker.Shown().back().Seed, 1017u);
    for (const Variation& variation : picker.Shown()) {
        EXPECT_LE(variation.Image.Width, 100) << "fits the side asked for";
        EXPECT_LE(variation.Image.Height, 100);
    }
    // VariationCount is one past the last index; the state still equals the clock's milliseconds
    // of day, the value the form started with.
    picker.Take(VariationCount);
    EXPECT_EQ(Form.Random.State, FixedClock().UtcMillisecondsOfDay())
        << "a click beside the nine takes nothing";

    // "wide" cannot be read as a width, so More throws, and the nine already shown are left in
    // place.
    Controls.edtRegionWidth.SetText("wide");
    EXPECT_ANY_THROW(picker.More());
    EXPECT_EQ(picker.Shown().front().Seed, 1009u) << "the nine shown stay";
}

// The sheet holds the nine in rows of three, each over its seed.
TEST_F(VariationsTest, TheSheetLabelsEachPictureWithItsSeed) {
    // 4000000000 lies above the signed 32-bit maximum, so this seed checks that it is carried
    // unsigned both into the drawing and into its label.
    const std::vector<std::uint32_t> seeds{7, 4000000000u, 12};
    const std::vector<Variation> variations = DrawVariations(Form, seeds, 60);
    ASSERT_EQ(variations.size(), 3u);
    EXPECT_EQ(variations[1].Image.Bytes, DrawFormPreview(Form, 4000000000u, 60).Image.Bytes);
    const PreviewImage sheet = VariationSheet(variations, 60);
    const std::vector<SheetPicture> pictures{{&variations[0].Image, "7"},
                                             {&variations[1].Image, "4000000000"},
                                             {&variations[2].Image, "12"}};
    // The sheet must equal a plain ContactSheet of three pictures a row at side 60, each labelled
    // with its seed in decimal.
    EXPECT_EQ(sheet.Bytes, ContactSheet(pictures, 3, 60).Bytes);
}

} // namespace
