#include "platform/settings_store.h"

#include <gtest/gtest.h>

namespace {

// The memory store stands in for the registry and the settings file in tests,
// so it must match key paths and value names the way they do.
TEST(MemorySettingsStore, KeysAndValueNamesMatchWithoutRegardToCase) {
    MemorySettingsStore store;
    store.SetText("Software\\Editor", "Author", "Jane");
    const struct {
        const char* Path;
        const char* Name;
        const char* Why;
    } cases[] = {
        {"Software\\Editor", "Author", "as stored"},
        {"SOFTWARE\\editor", "Author", "the key in another case"},
        {"Software\\Editor", "author", "the value name in another case"},
        {"software\\EDITOR", "AUTHOR", "both"},
    };
    for (const auto& c : cases) {
        const auto key = store.OpenOrCreateKey(c.Path);
        ASSERT_NE(key, nullptr) << c.Why;
        const auto info = key->QueryValue(c.Name);
        ASSERT_TRUE(info) << c.Why;
        EXPECT_EQ(info->Type, SettingsType::String) << c.Why;
        EXPECT_EQ(key->ReadValue(c.Name), std::string("Jane", 5)) << c.Why;
    }
    EXPECT_FALSE(store.OpenOrCreateKey("Software\\Editor")->QueryValue("Autho"));
}

// A value set after the key was opened is seen through it, as in the registry.
TEST(MemorySettingsStore, OpenKeySeesLaterValues) {
    MemorySettingsStore store;
    const auto key = store.OpenOrCreateKey("K");
    store.SetText("k", "Copyright", "(c)");
    EXPECT_EQ(key->ReadValue("COPYRIGHT"), std::string("(c)", 4));
}

// Form messages name it when a value from it is refused.
TEST(MemorySettingsStore, DescribesAValueAsHeldInMemory) {
    EXPECT_EQ(MemorySettingsStore().DescribeValue("Software\\Editor", "Author"),
              "the value Software\\Editor\\Author held in memory");
}

} // namespace
