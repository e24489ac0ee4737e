/*
 * Checks the registry-backed settings store against a private user hive set up for each test. The
 * tests cover how a value's place is described, the creation of a missing key along with every key
 * above it, and values of several types read back with their type, size and bytes. They also cover
 * a value deleted between the query and the read, a key name the registry refuses, and
 * UserSettingsStore handing out a store that reads the same registry.
 */
#include "platform/registry_settings_store.h"

#include "private_user_hive.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// The key lies several levels deep, and the creation test checks that its upper part is absent at
// first, so creating it has to make every intermediate key.
const std::string Key = "Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod";

// The hive is declared before the store, so it is built first and destroyed last, and it exists
// for the store's whole life.
class RegistrySettingsStoreTest : public testing::Test {
protected:
    PrivateUserHive hive;
    RegistrySettingsStore store;
};

TEST_F(RegistrySettingsStoreTest, DescribesAValueAsRegeditShowsTheWayToIt) {
    EXPECT_EQ(store.DescribeValue(Key, "Author"),
              "the registry value HKEY_CURRENT_USER\\" + Key + "\\Author");
}

TEST_F(RegistrySettingsStoreTest, MissingKeyIsCreatedWithEveryPartAbove) {
    ASSERT_FALSE(PrivateUserHive::HasKey("Software\\Gas Powered Games"));
    auto key = store.OpenOrCreateKey(Key);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(PrivateUserHive::HasKey(Key));
    // A freshly created key holds no values, so both the query and the read give nothing.
    EXPECT_FALSE(key->QueryValue("Author"));
    EXPECT_FALSE(key->ReadValue("Author"));
    EXPECT_NE(store.OpenOrCreateKey(Key), nullptr) << "and opens once it exists";
}

// Data is the value's raw bytes, including any closing zeros, and Reason names the case in gtest's
// output.
struct ValueCase {
    const char* Reason;
    std::string Name;
    DWORD Type;
    std::string Data;
};
// Lets gtest show a failing parameter by its Reason instead of dumping the struct's bytes.
void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.Reason;
}

class RegistryValues : public RegistrySettingsStoreTest,
                       public testing::WithParamInterface<ValueCase> {};

TEST_P(RegistryValues, ComeBackWithTypeSizeAndBytes) {
    const ValueCase& row = GetParam();
    PrivateUserHive::SetValue(Key, row.Name, row.Type, row.Data);
    auto key = store.OpenOrCreateKey(Key);
    ASSERT_NE(key, nullptr);
    const auto info = key->QueryValue(row.Name);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Type, row.Type);
    EXPECT_EQ(key->ReadValue(row.Name), row.Data);
    // The size from the query may be larger than the data, but it must never be smaller.
    EXPECT_GE(info->Size, row.Data.size()) << "the size asked first is enough to read it";
}

// The s suffix keeps the embedded zeros: "Jane\0Doe\0"s is 9 bytes, where a plain character
// pointer would stop after "Jane".
INSTANTIATE_TEST_SUITE_P(
    Values, RegistryValues,
    testing::Values(
        ValueCase{"text with its closing zero", "Author", REG_SZ, "Jane Doe\0"s},
        ValueCase{"expandable text keeps its references", "Author", REG_EXPAND_SZ, "%USERNAME%\0"s},
        ValueCase{"8-bit text in the system's code page", "Author", REG_SZ, "Ren\xE9\0"s},
        ValueCase{"text with a zero inside", "Author", REG_SZ, "Jane\0Doe\0"s},
        ValueCase{"a number is 4 bytes", "Author", REG_DWORD, "\x2a\0\0\0"s},
        ValueCase{"empty binary data", "Blob", REG_BINARY, ""},
        ValueCase{"the unnamed value", "", REG_SZ, "default\0"s}));

// After the value's size has been queried, the value is deleted through a second handle, so the
// read has to report nothing rather than stale data.
TEST_F(RegistrySettingsStoreTest, ValueGoneBeforeTheReadGivesNothing) {
    PrivateUserHive::SetValue(Key, "Author", REG_SZ, "Jane\0"s);
    auto key = store.OpenOrCreateKey(Key);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->QueryValue("Author"));
    HKEY raw = nullptr;
    // A handle with only KEY_SET_VALUE is enough to delete the value, and the store's own key
    // stays open meanwhile.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, Key.c_str(), 0, KEY_SET_VALUE, &raw), 0);
    RegDeleteValueA(raw, "Author");
    RegCloseKey(raw);
    EXPECT_FALSE(key->ReadValue("Author"));
}

TEST_F(RegistrySettingsStoreTest, KeyTheRegistryRefusesGivesNothing) {
    // 300 characters after the prefix is past the limit, so the store must return null instead of
    // a key.
    EXPECT_EQ(store.OpenOrCreateKey("Software\\" + std::string(300, 'k')), nullptr)
        << "a key name is at most 255 characters";
}

TEST(UserSettingsStore, IsTheRegistry) {
    PrivateUserHive hive;
    PrivateUserHive::SetValue(Key, "Author", REG_SZ, "Jane\0"s);
    auto key = UserSettingsStore()->OpenOrCreateKey(Key);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ReadValue("Author"), "Jane\0"s);
}

} // namespace
