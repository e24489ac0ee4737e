#pragma once

#include "cli/cli_app.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"

#include "cli_run.h"
#include "fixed_clock.h"
#include "run_cli.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The command line run in this process into a temporary folder, with the
// settings in memory, a clock that stands still and counting node GUIDs.
class CliFolderTest : public ::testing::Test {
protected:
    CliRun Run(std::vector<std::string> args) {
        CountingGuidSource guids;
        const std::string documents = Documents;
        return RunCliWith(std::move(args), {Settings, guids, Time, SystemFiles(),
                                            [documents] { return documents; }});
    }

    TempFolder Temp;
    std::string Documents = Temp / "docs"; // empty: the system has none
    std::string Map = Temp / "map";        // for --output
    MemorySettingsStore Settings;
    FixedClock Time;
};
