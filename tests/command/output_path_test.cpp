/*
 * These tests check two things about map folders. DefaultMapFolder must join a documents folder
 * and a map name under the fixed Dungeon Siege, Bits, world, maps path with the platform's
 * PathSeparator. CheckMapFolderName must refuse any name that does not name exactly one folder
 * directly inside the maps folder. Both tests are table-driven, and each case is reported with its
 * reason or its name when it fails.
 */
#include "command/output_path.h"
#include "failure_of.h"
#include "platform/file_system.h"

#include <gtest/gtest.h>

namespace {

// Building the separator from PathSeparator lets the same expectations hold on every platform.
TEST(DefaultMapFolder, JoinsWithTheSystemsSeparatorAndKeepsTheNameAsItIs) {
    const std::string s(1, PathSeparator);
    const struct {
        const char* documents;
        const char* name;
        std::string expected;
        const char* why;
    } cases[] = {
        {"docs", "my_map",
         "docs" + s + "Dungeon Siege" + s + "Bits" + s + "world" + s + "maps" + s + "my_map",
         "usual"},
        {"", "my_map", s + "Dungeon Siege" + s + "Bits" + s + "world" + s + "maps" + s + "my_map",
         "no documents folder"},
        {"docs", "", "docs" + s + "Dungeon Siege" + s + "Bits" + s + "world" + s + "maps" + s,
         "empty name"},
        {"docs", "a b/c",
         "docs" + s + "Dungeon Siege" + s + "Bits" + s + "world" + s + "maps" + s + "a b/c",
         "name unchanged"},
    };
    // An empty documents folder leaves the path starting with the separator, and an empty name
    // leaves it ending with one; a name like 'a b/c' is joined exactly as given.
    for (const auto& c : cases)
        EXPECT_EQ(DefaultMapFolder(c.documents, c.name), c.expected) << c.why;
}

// Where the map name names the map folder, it names one folder of its own
// inside the maps folder: never one outside it, nor one nested deeper.
TEST(CheckMapFolderName, RefusesNamesThatLeaveTheMapsFolder) {
    // An empty Message expects the check to pass; '..x' passes because only the exact names '.'
    // and '..' are refused.
    const struct {
        std::string Name;
        const char* Message; // empty: accepted
    } cases[] = {
        {"my_map", ""},
        {"My Map (2)", ""},
        {"..x", ""},
        {"", "The map name cannot be empty: it names the map's folder inside the maps folder."},
        {".", "The map name cannot be '.': it must name a folder of its own inside the maps "
              "folder."},
        {"..", "The map name cannot be '..': it must name a folder of its own inside the maps "
               "folder."},
        {"../../../../../escaped", "The map name cannot contain the character /: it must name "
                                   "one folder inside the maps folder."},
        {"a/b", "The map name cannot contain the character /: it must name one folder inside "
                "the maps folder."},
        {"a\\b", "The map name cannot contain the character \\: it must name one folder inside "
                 "the maps folder."},
    };
    // Both '/' and '\\' are refused on every platform, and a path climbing out of the folder is
    // caught by its slash.
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf([&] { CheckMapFolderName(c.Name); }), c.Message) << c.Name;
}

} // namespace
