/*
 * Runs the settings Save and Open buttons against a form backed by in-memory controls, a temporary
 * folder, and a host that scripts the file dialog's answer and records every dialog, info and
 * failure it is asked for. Each test sets control texts, points Host.Answer at a file, clicks a
 * button, then checks the controls and the exact sequence in Host.Calls. Together the tests pin
 * down an order of steps: settings are checked before any dialog is asked, a cancelled dialog does
 * nothing, and a failed open or save leaves the map name and region rows as they were.
 */
#include "form/form_host.h"
#include "form/main_form.h"
#include "form/memory_controls.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"
#include "settings_file/settings_buttons.h"
#include "settings_file/settings_file.h"

#include "fixed_clock.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Answers the settings dialogs with Answer and keeps every call.
class RecordingHost final : public FormHost {
public:
    void ShowInfo(const std::string& text) override { Calls.push_back("info: " + text); }
    void ShowFailure(const std::string& message) override {
        Calls.push_back("failure: " + message);
    }
    void SetBusy(bool) override {}
    void Close() override {}
    // Records which dialog was asked for, then hands back the scripted path.
    std::string AskSettingsPath(SettingsDialog dialog) override {
        Calls.push_back(dialog == SettingsDialog::Save ? "save dialog" : "open dialog");
        return Answer;
    }

    std::string Answer; // empty: the user cancels
    std::vector<std::string> Calls;
};

class SettingsButtonsTest : public testing::Test {
protected:
    // Form is built from the fixture's other members, so it must be declared after all of them,
    // since members are initialised in declaration order. BindSettingsButtons runs once per test,
    // before any click.
    SettingsButtonsTest()
        : Form(Controls.Controls(), Host,
               MainFormServices{Settings, Guids, Time, SystemFiles(), [] { return "/docs"; }}) {
        BindSettingsButtons(Form, Host, SystemFiles());
    }

    TempFolder Temp;
    // Uses Temp, so Temp must stay declared above it.
    std::string File = Temp / "kept.toml";
    MemorySettingsStore Settings;
    CountingGuidSource Guids;
    FixedClock Time;
    RecordingHost Host;
    MemoryFormControls Controls;
    TMainForm Form;
};

using Calls = std::vector<std::string>;

TEST_F(SettingsButtonsTest, SavedSettingsOpenAgainAfterAReset) {
    Controls.edtMapName.SetText("kept_map");
    Controls.edtClumping.SetText("40");
    Controls.edtWorldColumns.SetText("2");
    Host.Answer = File;
    Controls.btnSaveSettings.Click();
    ASSERT_TRUE(std::filesystem::exists(File));

    // After the reset the map name is back to its default, so finding kept_map, 40 and two region
    // rows afterwards can only come from the file.
    Controls.btnReset.Click();
    ASSERT_EQ(Controls.edtMapName.Text(), "my_map");
    Controls.btnOpenSettings.Click();
    EXPECT_EQ(Controls.edtMapName.Text(), "kept_map");
    EXPECT_EQ(Controls.edtClumping.Text(), "40");
    EXPECT_EQ(Controls.lstRegions.RowCount(), 2);
    EXPECT_EQ(Host.Calls, (Calls{"save dialog", "open dialog"}));
}

TEST_F(SettingsButtonsTest, ACancelledDialogDoesNothing) {
    // Host.Answer is empty here, so both dialogs count as cancelled, and neither a failure nor an
    // info follows them.
    Controls.btnSaveSettings.Click();
    Controls.btnOpenSettings.Click();
    EXPECT_EQ(Host.Calls, (Calls{"save dialog", "open dialog"}));
    EXPECT_EQ(Controls.edtMapName.Text(), "my_map");
}

TEST_F(SettingsButtonsTest, WhatGoesWrongIsShownAndChangesNothing) {
    struct Case {
        const char* Why;
        std::string FileText; // written to the file first, when not empty
        std::string Answer;
        const ButtonControl& Button;
        Calls Expected;
    };
    // A path whose folders do not exist, so saving cannot create the file.
    const std::string folder = Temp / "no/such/folder.toml";
    const std::vector<Case> cases = {
        {"a file that cannot be read",
         "[world]\ncolumns = 0\n",
         File,
         Controls.btnOpenSettings,
         {"open dialog", "failure: " + File +
                             ":2: world.columns: must be a whole number from 1 "
                             "to 4095, not 0"}},
        {"a file that is not there",
         "",
         Temp / "missing.toml",
         Controls.btnOpenSettings,
         {"open dialog"}},
        {"a folder that is not there", "", folder, Controls.btnSaveSettings, {"save dialog"}},
    };
    for (const Case& c : cases) {
        // Only the unreadable-file case writes into File. The other cases answer with paths that
        // do not exist, so whatever File holds does not affect them.
        if (!c.FileText.empty())
            std::ofstream(File, std::ios::binary) << c.FileText;
        Host.Calls.clear();
        Host.Answer = c.Answer;
        c.Button.Click();
        // The comparison below slices Host.Calls to the expected length, so this must hold first
        // or the slice would run past the end.
        ASSERT_GE(Host.Calls.size(), c.Expected.size()) << c.Why;
        // Only the expected prefix is compared exactly. For the missing file and folder, the
        // failure text comes from the system, so only its start is checked below.
        EXPECT_EQ(Calls(Host.Calls.begin(), Host.Calls.begin() + std::ssize(c.Expected)),
                  c.Expected)
            << c.Why;
        ASSERT_EQ(Host.Calls.size(), 2u) << c.Why << ": one failure shown";
        EXPECT_TRUE(Host.Calls[1].starts_with("failure: ")) << c.Why;
        // Each case must leave the defaults in place: map name my_map and one region row.
        EXPECT_EQ(Controls.edtMapName.Text(), "my_map") << c.Why;
        EXPECT_EQ(Controls.lstRegions.RowCount(), 1) << c.Why;
    }
}

TEST_F(SettingsButtonsTest, KeysPassedOverAreNamedOnceTheRestIsIn) {
    // biome is not a known key under [map]. The name is still taken, and biome is reported once,
    // with its line, as an info rather than a failure.
    std::ofstream(File, std::ios::binary) << "[map]\nname = \"newer\"\nbiome = \"desert\"\n";
    Host.Answer = File;
    Controls.btnOpenSettings.Click();
    EXPECT_EQ(Controls.edtMapName.Text(), "newer");
    EXPECT_EQ(Host.Calls,
              (Calls{"open dialog", "info: " + File +
                                        ": passed over what this version does not know: "
                                        "map.biome (line 3)"}));
}

TEST_F(SettingsButtonsTest, SettingsThatCannotBeSavedAreSaidBeforeAFileIsAsked) {
    Controls.edtSeed.SetText("not a seed");
    Host.Answer = File;
    Controls.btnSaveSettings.Click();
    // The bad seed is caught before the save dialog, so the call list holds the failure alone and
    // no file is written.
    EXPECT_EQ(Host.Calls, (Calls{"failure: 'not a seed' is not a valid seed: give a whole number "
                                 "from 0 to 4294967295"}));
    EXPECT_FALSE(std::filesystem::exists(File));
}

// A file saved is a file that opens: settings it would refuse (a world's
// region name the stitches cannot hold) are not saved at all.
TEST_F(SettingsButtonsTest, SettingsThatWouldNotOpenAgainAreNotSaved) {
    Controls.edtWorldColumns.SetText("2");
    Controls.edtRegionName.SetText("my region");
    Host.Answer = File;
    Controls.btnSaveSettings.Click();
    // One call only: the check that the settings would open again fails before the save dialog is
    // asked.
    ASSERT_EQ(Host.Calls.size(), 1u);
    EXPECT_TRUE(Host.Calls[0].starts_with(
        "failure: These settings could not be opened again, so they are not saved: settings:"))
        << Host.Calls[0];
    // The message must name the offending region's field.
    EXPECT_NE(Host.Calls[0].find("region[1].name"), std::string::npos) << Host.Calls[0];
    EXPECT_FALSE(std::filesystem::exists(File));
}

} // namespace
