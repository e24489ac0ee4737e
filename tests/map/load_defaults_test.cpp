#include "failure_of.h"
#include "map/map.h"
#include "platform/reg_file_settings_store.h"
#include "platform/settings_store.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

class LoadDefaultsTest : public testing::Test {
protected:
    MemorySettingsStore store;
    TMap map;

    // Writes under EditorSaveKeyPath, as a plain string unless another type is given.
    void SetText(const std::string& name, const std::string& text,
                 std::uint32_t type = SettingsType::String) {
        store.SetText(EditorSaveKeyPath, name, text, type);
    }

    std::string Failure() {
        return FailureOf([&] { LoadDefaults(map, store); });
    }
};

TEST_F(LoadDefaultsTest, MissingKeyIsCreatedEmpty) {
    LoadDefaults(map, store);
    EXPECT_NE(store.FindKey(EditorSaveKeyPath), nullptr);
    EXPECT_EQ(map.Name, "my_map");
    EXPECT_EQ(map.ScreenName, "My Map");
    EXPECT_EQ(map.Description, "This is my map.");
    EXPECT_EQ(map.Author, "");
    EXPECT_EQ(map.Copyright, "");
    ASSERT_EQ(map.Regions.Count(), 1);
    EXPECT_EQ(map.Regions.GetRegion(0).Name, "region_1");
}

TEST_F(LoadDefaultsTest, KeyThatCannotBeMadeGivesFallbacks) {
    store.Writable = false;
    LoadDefaults(map, store);
    EXPECT_EQ(map.Author, "Your Name");
    EXPECT_EQ(map.Copyright, "Copyright 2002");
    EXPECT_EQ(map.Regions.Count(), 1);
}

TEST_F(LoadDefaultsTest, ReadsTextValues) {
    // The stored text is built with an explicit length of 8, so the zero and what follows it are
    // kept for LoadDefaults to cut.
    const struct {
        std::string stored;
        std::uint32_t type;
        std::string read;
        const char* why;
    } cases[] = {
        {"Jane Doe", SettingsType::String, "Jane Doe", "plain text"},
        {"%USERNAME%", SettingsType::ExpandString, "%USERNAME%", "expandable text not expanded"},
        {std::string("Jane\0Doe", 8), SettingsType::String, "Jane", "cut at the first zero"},
    };
    for (const auto& c : cases) {
        SetText("Author", c.stored, c.type);
        LoadDefaults(map, store);
        EXPECT_EQ(map.Author, c.read) << c.why;
        EXPECT_EQ(map.Copyright, "") << "no Copyright value";
    }
}

TEST_F(LoadDefaultsTest, ZeroLengthValueOfAnyTypeIsEmpty) {
    store.SetRaw(EditorSaveKeyPath, "Author", SettingsType::DWord, "");
    SetText("Copyright", "(c) me");
    LoadDefaults(map, store);
    EXPECT_EQ(map.Author, "");
    EXPECT_EQ(map.Copyright, "(c) me");
}

TEST_F(LoadDefaultsTest, WrongTypeFailsButTheMapKeepsItsRegion) {
    store.SetRaw(EditorSaveKeyPath, "Author", SettingsType::DWord, std::string("\x2a\0\0\0", 4));
    SetText("Copyright", "(c) me");
    EXPECT_EQ(Failure(), "Invalid data type for 'Author'");
    EXPECT_EQ(map.Name, "my_map");
    EXPECT_EQ(map.Author, "");
    EXPECT_EQ(map.Copyright, "") << "reading stops at the failing value";
    ASSERT_EQ(map.Regions.Count(), 1);
    EXPECT_EQ(map.Regions.GetRegion(0).Width, 32);
}

TEST_F(LoadDefaultsTest, WrongTypeCopyrightKeepsTheAuthor) {
    SetText("Author", "Jane");
    // The failure comes after Author, so the Author read earlier is kept.
    store.SetRaw(EditorSaveKeyPath, "Copyright", SettingsType::Binary, "xy");
    EXPECT_EQ(Failure(), "Invalid data type for 'Copyright'");
    EXPECT_EQ(map.Author, "Jane");
    EXPECT_EQ(map.Regions.Count(), 1);
}

// A second call discards the renamed region and the added one, leaving a single region_1.
TEST_F(LoadDefaultsTest, SecondCallLeavesOneNewRegion) {
    LoadDefaults(map, store);
    map.Regions.GetRegion(0).Name = "changed";
    map.Regions.Add();
    LoadDefaults(map, store);
    ASSERT_EQ(map.Regions.Count(), 1);
    EXPECT_EQ(map.Regions.GetRegion(0).Name, "region_1");
}

// The user's settings file as the program reads it: what the registry would
// give for each kind of value, through the same rules.
TEST(LoadDefaultsFromSettingsFile, ReadsTheEditorsKey) {
    const std::string section =
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod]\n";
    const struct {
        std::string values;
        const char* author;
        const char* copyright;
        const char* failure;
    } cases[] = {
        {"\"Author\"=\"Jane\"\n", "Jane", "", ""},
        {"\"Author\"=\"Jane\"\n\"Copyright\"=\"(c) 2026\"\n", "Jane", "(c) 2026", ""},
        // %USERNAME% as UTF-16, as regedit exports expandable text.
        {"\"Author\"=hex(2):25,00,55,00,53,00,45,00,52,00,4e,00,41,00,4d,00,45,00,25,00,00,00\n",
         "%USERNAME%", "", ""},
        {"\"Author\"=hex(1):4a,00,61,00,00,00,6e,00,00,00\n", "Ja", "", ""},
        {"\"Author\"=dword:0000002a\n\"Copyright\"=\"(c)\"\n", "", "",
         "Invalid data type for 'Author'"},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, file, store and map, so no case sees another's values.
        TempFolder temp;
        const auto file = temp.Path() / "user.reg";
        WriteFile(file, section + c.values);
        RegFileSettingsStore store(file, SystemFiles());
        TMap map;
        EXPECT_EQ(FailureOf([&] { LoadDefaults(map, store); }), c.failure) << c.values;
        EXPECT_EQ(map.Author, c.author) << c.values;
        EXPECT_EQ(map.Copyright, c.copyright) << c.values;
        EXPECT_EQ(map.Regions.Count(), 1) << c.values;
    }
}

TEST(LoadDefaultsFromSettingsFile, MissingFileGetsTheKeyAndOneWithoutItTheFallbacks) {
    TempFolder temp;
    // The file and its folder do not exist yet. Loading creates them and writes the key into the
    // file.
    RegFileSettingsStore fresh(temp.Path() / "terrasow" / "user.reg", SystemFiles());
    TMap map;
    LoadDefaults(map, fresh);
    EXPECT_EQ(map.Author, "");
    EXPECT_NE(ReadFile(temp.Path() / "terrasow" / "user.reg").find("Save_As_DSMod]"),
              std::string::npos);

    const auto broken = temp.Path() / "broken.reg";
    WriteFile(broken, "this is not a settings file\n");
    RegFileSettingsStore unreadable(broken, SystemFiles());
    LoadDefaults(map, unreadable);
    EXPECT_EQ(map.Author, "Your Name");
    EXPECT_EQ(map.Copyright, "Copyright 2002");
    EXPECT_EQ(ReadFile(broken), "this is not a settings file\n") << "left untouched";

    // The user's own file is never written, so the key cannot be added.
    const auto other = temp.Path() / "other.reg";
    const std::string otherKey = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n";
    WriteFile(other, otherKey);
    RegFileSettingsStore withoutKey(other, SystemFiles());
    // The map is reset so the fallbacks from the broken file cannot pass this check on their own.
    map = TMap();
    LoadDefaults(map, withoutKey);
    EXPECT_EQ(map.Author, "Your Name");
    EXPECT_EQ(map.Copyright, "Copyright 2002");
    EXPECT_EQ(ReadFile(other), otherKey) << "left untouched";
}

// A value that is gone between the size query and the read.
TEST(LoadDefaultsVanishing, ValueGoneWhileReadFails) {
    // QueryValue reports a 5-byte string, but ReadValue finds nothing. Author is the first value
    // read, so the failure names it, and one region remains.
    class VanishingKey final : public SettingsKey {
    public:
        std::optional<SettingsValueInfo> QueryValue(const std::string&) override {
            return SettingsValueInfo{SettingsType::String, 5};
        }
        std::optional<std::string> ReadValue(const std::string&) override { return std::nullopt; }
    };
    class Store final : public SettingsStore {
    public:
        std::unique_ptr<SettingsKey> OpenOrCreateKey(const std::string&) override {
            return std::make_unique<VanishingKey>();
        }
        std::string DescribeValue(const std::string&, const std::string&) const override {
            return "a vanishing value";
        }
    } store;
    TMap map;
    EXPECT_EQ(FailureOf([&] { LoadDefaults(map, store); }), "Failed to get data for 'Author'");
    EXPECT_EQ(map.Regions.Count(), 1);
}

} // namespace
