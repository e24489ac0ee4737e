#include "map/object_kind.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Messages tell the kinds apart by their names, and a settings file finds a
// kind's lists and coverages by its key, written bare ("rocks = 60"): two
// kinds of one name or key, or a key TOML reads otherwise, would lose one.
TEST(ObjectKinds, NamesAndKeysAreEachKindsOwn) {
    std::set<std::string_view> names;
    std::set<std::string_view> keys;
    for (const ObjectKindRow& kind : ObjectKinds()) {
        EXPECT_FALSE(kind.Name.empty());
        EXPECT_TRUE(names.insert(kind.Name).second) << kind.Name << " twice";
        EXPECT_TRUE(keys.insert(kind.Key).second) << kind.Key << " twice";
        EXPECT_FALSE(kind.Key.empty());
        EXPECT_EQ(kind.Key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string_view::npos)
            << kind.Key;
    }
}

} // namespace
