#include "command/output_path.h"
#include "platform/file_system.h"

#include <gtest/gtest.h>

namespace {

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
    for (const auto& c : cases)
        EXPECT_EQ(DefaultMapFolder(c.documents, c.name), c.expected) << c.why;
}

} // namespace
