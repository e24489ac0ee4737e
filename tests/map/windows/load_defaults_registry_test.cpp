/*
 * Runs LoadDefaults through RegistrySettingsStore on the editor's key, holding a PrivateUserHive
 * for each run. A missing key is created and the map keeps its defaults. An Author value of either
 * string type is read as text. A value of another type fails with a message naming it, and the map
 * still keeps its default region.
 */
#include "failure_of.h"
#include "map/map.h"
#include "platform/registry_settings_store.h"

#include "private_user_hive.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// LoadDefaults on the editor's key in the registry itself.
TEST(LoadDefaultsFromRegistry, MissingKeyIsCreatedEmpty) {
    PrivateUserHive hive;
    ASSERT_FALSE(PrivateUserHive::HasKey(EditorSaveKeyPath));
    RegistrySettingsStore store;
    TMap map;
    LoadDefaults(map, store);
    EXPECT_TRUE(PrivateUserHive::HasKey(EditorSaveKeyPath));
    EXPECT_EQ(map.Author, "");
    EXPECT_EQ(map.Copyright, "");
    ASSERT_EQ(map.Regions.Count(), 1);
    EXPECT_EQ(map.Regions.GetRegion(0).Name, "region_1");
}

TEST(LoadDefaultsFromRegistry, ReadsTheEditorsValues) {
    const struct {
        const char* Reason;
        DWORD AuthorType;
        // The value's raw bytes, built with the s suffix so that zeros survive: "Ja\0ne\0"s is six
        // bytes.
        std::string Author;
        std::string ExpectedAuthor;
        std::string Failure;
    } cases[] = {
        {"text", REG_SZ, "Jane Doe\0"s, "Jane Doe", ""},
        {"expandable text, not expanded", REG_EXPAND_SZ, "%USERNAME%\0"s, "%USERNAME%", ""},
        {"text cut at its first zero", REG_SZ, "Ja\0ne\0"s, "Ja", ""},
        {"a number is refused", REG_DWORD, "\x2a\0\0\0"s, "", "Invalid data type for 'Author'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reason);
        // Made inside the loop, so each case sets its value in a hive of its own.
        PrivateUserHive hive;
        PrivateUserHive::SetValue(EditorSaveKeyPath, "Author", c.AuthorType, c.Author);
        RegistrySettingsStore store;
        TMap map;
        // FailureOf gives the empty string when nothing is thrown.
        EXPECT_EQ(FailureOf([&] { LoadDefaults(map, store); }), c.Failure);
        EXPECT_EQ(map.Author, c.ExpectedAuthor);
        EXPECT_EQ(map.Copyright, "") << "no Copyright value";
        ASSERT_EQ(map.Regions.Count(), 1) << "the map keeps its region";
        EXPECT_EQ(map.Regions.GetRegion(0).Width, 32);
    }
}

} // namespace
