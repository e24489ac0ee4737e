/*
 * Tests the settings file layer on its own, without any form. A saved file must hold exactly
 * SettingsFileText and load back to equal settings. Every unusable file or folder must fail with a
 * message naming the path and a reason. The warning for unknown keys must name keys up to a cap
 * and count the rest.
 */
#include "map/catalog.h"
#include "platform/file_system.h"
#include "settings_file/settings_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Returns the message of whatever std::exception run throws, or "no failure", so failures from
// loading and saving compare as plain strings.
std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "no failure";
}

FormSettings Settings() {
    FormSettings s;
    s.MapName = "saved";
    // Trees alone: the other lists are empty.
    s.Regions = {{"region_1", "Mine.", 0, 2, 0}};
    // The first tree type's display name, set for the classic theme only.
    s.TypesOf(RegionTheme::Classic).Trees = {TreeTypes().DisplayName(0)};
    s.Seed = 99;
    return s;
}

TEST(SettingsFileTest, ASavedFileLoadsAsItWasSaved) {
    TempFolder temp;
    const std::string path = temp / "map.toml";
    SaveSettingsFile(path, SettingsFileText(Settings()), SystemFiles());
    // The bytes on disk must be the text itself, with nothing added or changed when written.
    EXPECT_EQ(ReadFile(path), SettingsFileText(Settings()));
    const SettingsFileContents read = LoadSettingsFile(path, FormSettings{}, SystemFiles());
    EXPECT_EQ(read.Settings, Settings());
}

TEST(SettingsFileTest, FilesThatCannotBeUsedAreNamedWithTheReason) {
    TempFolder temp;
    const std::string missing = temp / "missing.toml";
    const std::string large = temp / "large.toml";
    // The "# " prefix, the x's and the newline make the file MaxSettingsFileBytes + 3 bytes, just
    // over the limit.
    std::ofstream(large) << "# " << std::string(MaxSettingsFileBytes, 'x') << "\n";
    // Sparse, so it costs no disk; read whole, it would take a gigabyte.
    const std::string huge = temp / "huge.toml";
    std::ofstream(huge) << "# ";
    // << binds tighter than |, so the size is 2^30 + 1 = 1073741825 bytes, one byte past a
    // gigabyte.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30 | 1);
    const std::string bad = temp / "bad.toml";
    // The bad value sits on the file's second line, and that line number must appear in the
    // message, after the path.
    std::ofstream(bad) << "[layout]\nseed = \"x\"\n";
    struct Case {
        const char* Why;
        std::function<void()> Run;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {"a file that is not there", [&] { LoadSettingsFile(missing, {}, SystemFiles()); },
         "Could not read the settings file " + missing + ": "},
        {"a folder", [&] { LoadSettingsFile(temp.Path().string(), {}, SystemFiles()); },
         "Could not read the settings file " + temp.Path().string() + ": "},
        {"a file larger than any settings", [&] { LoadSettingsFile(large, {}, SystemFiles()); },
         "Could not read the settings file " + large + ": it is larger than 4 MB"},
        {"a file over a gigabyte, refused by its size",
         [&] { LoadSettingsFile(huge, {}, SystemFiles()); },
         "Could not read the settings file " + huge + ": it is larger than 4 MB"},
        {"a value that cannot be read, named by the file's path",
         [&] { LoadSettingsFile(bad, {}, SystemFiles()); },
         bad + ":2: layout.seed: '\"x\"' is not a valid seed"},
        {"a folder that is not there to save into",
         [&] {
             SaveSettingsFile(temp / "no/such/folder.toml", SettingsFileText(Settings()),
                              SystemFiles());
         },
         "Could not save the settings to " + (temp / "no/such/folder.toml") + ": "},
    };
    // Only the start of each message is fixed; the rest is the reason given by the system or the
    // parser, so it must be present but is not compared.
    for (const Case& c : cases) {
        const std::string message = FailureOf(c.Run);
        EXPECT_TRUE(message.starts_with(c.Message)) << c.Why << ": " << message;
        EXPECT_GT(message.size(), c.Message.size()) << c.Why << ": the reason follows";
    }
}

TEST(SettingsFileTest, TheWarningNamesTheKeysPassedOver) {
    EXPECT_EQ(IgnoredKeysWarning("my.toml", {"theme (line 1)", "map.language (line 4)"}),
              "my.toml: passed over what this version does not know: theme (line 1), "
              "map.language (line 4)");
}

// A file of many unknown keys gives a warning of a few lines, not a page.
TEST(SettingsFileTest, TheWarningNamesTwentyKeysAndCountsTheRest) {
    std::vector<std::string> keys;
    std::string named;
    // Builds 57 keys and joins the first 20 with ", ". The warning names those 20 and counts 57 -
    // 20 = 37 more.
    for (int line = 1; line <= 57; ++line) {
        keys.push_back("k" + std::to_string(line) + " (line " + std::to_string(line) + ")");
        if (line <= 20)
            named += (line == 1 ? "" : ", ") + keys.back();
    }
    EXPECT_EQ(IgnoredKeysWarning("my.toml", keys),
              "my.toml: passed over what this version does not know: " + named + " and 37 more");
    // With 21 keys, even the single key past twenty is counted rather than named.
    keys.resize(21);
    EXPECT_TRUE(IgnoredKeysWarning("my.toml", keys).ends_with("k20 (line 20) and 1 more"));
}

} // namespace
