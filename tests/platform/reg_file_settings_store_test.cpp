#include "platform/reg_file_settings_store.h"

#include "scoped_env.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

namespace fs = std::filesystem;

namespace {

const std::string EditorKey = "Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod";
const std::string EditorSection =
    "[HKEY_CURRENT_USER\\Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod]";
const std::string V5 = "Windows Registry Editor Version 5.00\n\n";
const std::string V4 = "REGEDIT4\n\n";

using namespace std::string_literals;

class RegFileSettingsStoreTest : public ::testing::Test {
protected:
    static void Write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }
    std::unique_ptr<SettingsKey> Open(const std::string& path = EditorKey) {
        return RegFileSettingsStore(File, SystemFiles()).OpenOrCreateKey(path);
    }

    TempFolder Temp;
    const fs::path& Dir = Temp.Path();
    const fs::path File = Dir / "terrasow" / "user.reg";
};

TEST_F(RegFileSettingsStoreTest, MissingFileAndFolderGetHeaderAndSection) {
    auto key = Open();
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->QueryValue("Author"));
    EXPECT_FALSE(key->ReadValue("Author"));
    const std::string expected = V5 + EditorSection + "\n";
    EXPECT_EQ(ReadFile(File), expected);

    ASSERT_NE(Open(), nullptr) << "the key now exists";
    EXPECT_EQ(ReadFile(File), expected) << "an existing key is not added twice";
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(RegFileSettingsStoreTest, ZeroByteFileIsAnEmptyStore) {
    Write(File, "");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ReadFile(File), V5 + EditorSection + "\n");
}

struct ValueCase {
    const char* Reason;
    std::string Body; // the lines below the editor's section
    std::string Name;
    std::uint32_t Type;
    std::string Data;
    std::string Header = V5;
};
void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.Reason;
}

class ValueParsing : public RegFileSettingsStoreTest,
                     public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueParsing, ReadsTypeSizeAndData) {
    const ValueCase& row = GetParam();
    const std::string before = row.Header + EditorSection + "\n" + row.Body;
    Write(File, before);
    auto key = Open();
    ASSERT_NE(key, nullptr);
    const auto info = key->QueryValue(row.Name);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Type, row.Type);
    EXPECT_EQ(info->Size, row.Data.size());
    EXPECT_EQ(key->ReadValue(row.Name), row.Data);
    EXPECT_EQ(ReadFile(File), before) << "reading an existing key writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueParsing,
    ::testing::Values(
        ValueCase{"text gets the closing zero", "\"Author\"=\"Jane Doe\"\n", "Author",
                  SettingsType::String, "Jane Doe\0"s},
        ValueCase{"only \\\" and \\\\ are escapes",
                  R"("Author"="say \"hi\" in C:\\maps")"
                  "\n",
                  "Author", SettingsType::String, "say \"hi\" in C:\\maps\0"s},
        ValueCase{"8-bit text stays as stored", "\"Author\"=\"Ren\xE9\"\n", "Author",
                  SettingsType::String, "Ren\xE9\0"s},
        ValueCase{"dword is 4 bytes little-endian", "\"Count\"=dword:0000012a\n", "Count",
                  SettingsType::DWord, "\x2a\x01\0\0"s},
        ValueCase{"binary bytes as listed", "\"Blob\"=hex:01,ff,80\n", "Blob", SettingsType::Binary,
                  "\x01\xff\x80"s},
        ValueCase{"empty binary", "\"Blob\"=hex:\n", "Blob", SettingsType::Binary, ""},
        ValueCase{"a trailing backslash continues the list",
                  "\"Blob\"=hex:01,02,\\\n  03,\\\n  04\n", "Blob", SettingsType::Binary,
                  "\x01\x02\x03\x04"s},
        ValueCase{"hex(b) keeps its type and bytes", "\"Big\"=hex(b):01,02,03,04,05,06,07,08\n",
                  "Big", SettingsType::QWord, "\x01\x02\x03\x04\x05\x06\x07\x08"s},
        ValueCase{"version 5 hex(2) is UTF-16LE",
                  "\"Author\"=hex(2):25,00,55,00,25,00,e9,00,00,00\n", "Author",
                  SettingsType::ExpandString, "%U%\xE9\0"s},
        ValueCase{"code units above 255 become '?'", "\"Author\"=hex(2):41,00,3a,04,00,00\n",
                  "Author", SettingsType::ExpandString, "A?\0"s},
        ValueCase{"version 5 hex(1) with an inner zero keeps it",
                  "\"Author\"=hex(1):41,00,00,00,42,00,00,00\n", "Author", SettingsType::String,
                  "A\0B\0"s},
        ValueCase{"version 5 hex(7) is UTF-16LE too", "\"List\"=hex(7):61,00,00,00,62,00,00,00\n",
                  "List", SettingsType::MultiString, "a\0b\0"s},
        ValueCase{"REGEDIT4 hex(2) is 8-bit already", "\"Author\"=hex(2):25,55,25,00\n", "Author",
                  SettingsType::ExpandString, "%U%\0"s, V4},
        ValueCase{"REGEDIT4 hex(2) with an inner zero keeps it", "\"Author\"=hex(2):41,00,42,00\n",
                  "Author", SettingsType::ExpandString, "A\0B\0"s, V4},
        ValueCase{"version 5 binary is not converted", "\"Blob\"=hex:41,00\n", "Blob",
                  SettingsType::Binary, "A\0"s},
        ValueCase{"the unnamed value", "@=\"default\"\n", "", SettingsType::String, "default\0"s},
        ValueCase{"the later line wins", "\"Author\"=\"one\"\n\"Author\"=\"two\"\n", "Author",
                  SettingsType::String, "two\0"s},
        ValueCase{"comments, blanks and indents are skipped",
                  "; who wrote it\n\n  \"Author\" = \"Jane\"  \n", "Author", SettingsType::String,
                  "Jane\0"s},
        ValueCase{"CR LF line ends", "\"Author\"=\"Jane\"\r\n\"Copyright\"=\"x\"\r\n", "Author",
                  SettingsType::String, "Jane\0"s},
        ValueCase{"a repeated section adds to the key",
                  "\"Author\"=\"Jane\"\n\n[HKEY_CURRENT_USER\\Other]\n\n" + EditorSection +
                      "\n\"Copyright\"=\"(c)\"\n",
                  "Copyright", SettingsType::String, "(c)\0"s}));

TEST_F(RegFileSettingsStoreTest, KeysAndNamesIgnoreCase) {
    Write(File, V5 + "[hkey_current_user\\SOFTWARE\\gas powered games\\SIEGEEDITOR\\dialogs\\"
                     "save_as_dsmod]\n\"AUTHOR\"=\"Jane\"\n");
    const std::string before = ReadFile(File);
    auto key = Open();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ReadValue("author"), "Jane\0"s);
    EXPECT_EQ(key->QueryValue("Author")->Size, 5u);
    EXPECT_EQ(ReadFile(File), before);
}

TEST_F(RegFileSettingsStoreTest, RemovedValuesAndKeysAreAbsent) {
    Write(File, V5 + EditorSection + "\n\"Author\"=\"Jane\"\n\"Author\"=-\n\"Copyright\"=\"c\"\n");
    auto key = Open();
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->QueryValue("Author"));
    EXPECT_TRUE(key->QueryValue("Copyright"));

    const std::string removed = V5 + EditorSection + "\n\"Author\"=\"Jane\"\n\n" +
                                "[-HKEY_CURRENT_USER\\Software\\Gas Powered Games]\n";
    Write(File, removed);
    key = Open();
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->QueryValue("Author")) << "removing a parent removes its subkeys";
    EXPECT_EQ(ReadFile(File), removed + "\n" + EditorSection + "\n");
}

TEST_F(RegFileSettingsStoreTest, ParentsOfAKeyExistWithoutTheirOwnSection) {
    const std::string before = V5 + EditorSection + "\n";
    Write(File, before);
    EXPECT_NE(Open("software\\Gas Powered Games"), nullptr);
    EXPECT_NE(Open(""), nullptr) << "the user's root";
    EXPECT_EQ(ReadFile(File), before);
}

struct BadFileCase {
    const char* Reason;
    std::string Bytes;
};
void PrintTo(const BadFileCase& row, std::ostream* out) {
    *out << row.Reason;
}

class UnparsableFile : public RegFileSettingsStoreTest,
                       public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(UnparsableFile, GivesNothingAndIsLeftAlone) {
    Write(File, GetParam().Bytes);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(ReadFile(File), GetParam().Bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnparsableFile,
    ::testing::Values(
        BadFileCase{"no header", EditorSection + "\n\"Author\"=\"Jane\"\n"},
        BadFileCase{"only a line end", "\n"}, BadFileCase{"UTF-16 file", "\xFF\xFEW\0i\0n\0"s},
        BadFileCase{"value before any section", V5 + "\"Author\"=\"Jane\"\n"},
        BadFileCase{"values under a removed key", V5 + "[-HKEY_CURRENT_USER\\X]\n\"A\"=\"b\"\n"},
        BadFileCase{"section without its bracket", V5 + "[HKEY_CURRENT_USER\\Software\n"},
        BadFileCase{"unterminated text", V5 + EditorSection + "\n\"Author\"=\"Jane\n"},
        BadFileCase{"unknown escape", V5 + EditorSection + "\n\"Author\"=\"C:\\maps\"\n"},
        BadFileCase{"text followed by more", V5 + EditorSection + "\n\"Author\"=\"a\"b\n"},
        BadFileCase{"dword too long", V5 + EditorSection + "\n\"N\"=dword:000000001\n"},
        BadFileCase{"dword not hex", V5 + EditorSection + "\n\"N\"=dword:0000000g\n"},
        BadFileCase{"byte not hex", V5 + EditorSection + "\n\"N\"=hex:01,0g\n"},
        BadFileCase{"byte too long", V5 + EditorSection + "\n\"N\"=hex:001\n"},
        BadFileCase{"empty byte", V5 + EditorSection + "\n\"N\"=hex:01,,02\n"},
        BadFileCase{"unclosed type", V5 + EditorSection + "\n\"N\"=hex(2:01\n"},
        BadFileCase{"continuation at the end", V5 + EditorSection + "\n\"N\"=hex:01,\\\n"},
        BadFileCase{"unknown data form", V5 + EditorSection + "\n\"N\"=qword:1\n"},
        BadFileCase{"missing equals sign", V5 + EditorSection + "\n\"N\" \"x\"\n"},
        BadFileCase{"stray line", V5 + EditorSection + "\nAuthor=Jane\n"}));

TEST_F(RegFileSettingsStoreTest, FileThatCannotBeReadGivesNothing) {
    fs::create_directories(File);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(fs::is_directory(File));
    EXPECT_TRUE(fs::is_empty(File));
}

TEST_F(RegFileSettingsStoreTest, AddedSectionFollowsTheOldBytes) {
    struct Case {
        const char* Reason;
        std::string Old;
        std::string Added;
    };
    const std::string other = "[HKEY_CURRENT_USER\\Software\\Other]";
    const Case cases[] = {
        {"LF, ends with a line end", V5 + other + "\n\"A\"=\"1\"\n", "\n" + EditorSection + "\n"},
        {"ends with a blank line", V5 + other + "\n\n", EditorSection + "\n"},
        {"no line end at the end", V5 + other + "\n; note", "\n\n" + EditorSection + "\n"},
        {"CR LF kept", "REGEDIT4\r\n\r\n" + other + "\r\n\"A\"=dword:1\r\n",
         "\r\n" + EditorSection + "\r\n"},
        {"header alone, no line end", "REGEDIT4", "\n\n" + EditorSection + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        Write(File, c.Old);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(ReadFile(File), c.Old + c.Added);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(ReadFile(File), c.Old + c.Added) << "the added section reads back";
    }
}

TEST_F(RegFileSettingsStoreTest, ReplacedFileKeepsItsPermissions) {
    Write(File, V5);
    fs::permissions(File, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RegFileSettingsStoreTest, LinkedFileStaysALink) {
    const fs::path target = Dir / "dotfiles" / "user.reg";
    Write(target, V5);
    fs::create_directories(File.parent_path());
    fs::create_symlink(target, File);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(File)));
    EXPECT_EQ(ReadFile(target), V5 + EditorSection + "\n");
}

TEST_F(RegFileSettingsStoreTest, FolderThatCannotBeMadeGivesNothing) {
    Write(Dir / "terrasow", "not a folder");
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(ReadFile(Dir / "terrasow"), "not a folder");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), {}), 1);
}

TEST_F(RegFileSettingsStoreTest, KeyPathsTheRegistryRefusesGiveNothing) {
    for (const std::string path : {"\\Software", "Software\\", "Software\\\\X", "Soft\nware"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Open(path), nullptr);
    }
    EXPECT_FALSE(fs::exists(File));
}

TEST_F(RegFileSettingsStoreTest, StoreWithoutAFileGivesNothing) {
    EXPECT_EQ(RegFileSettingsStore(fs::path(), SystemFiles()).OpenOrCreateKey(EditorKey), nullptr);
}

class DefaultPathTest : public RegFileSettingsStoreTest {
protected:
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME"};
    ScopedEnv Home{"HOME"};
};

TEST_F(DefaultPathTest, FollowsXdgConfigHomeThenHome) {
    struct Case {
        const char* Reason;
        std::optional<std::string> Xdg;
        std::optional<std::string> Home;
        std::string Expected;
    };
    const Case cases[] = {
        {"XDG first", "/x/cfg", "/home/u", "/x/cfg/terrasow/user.reg"},
        {"XDG alone", "/x/cfg", {}, "/x/cfg/terrasow/user.reg"},
        {"empty XDG is unset", "", "/home/u", "/home/u/.config/terrasow/user.reg"},
        {"relative XDG is ignored", "cfg", "/home/u", "/home/u/.config/terrasow/user.reg"},
        {"no XDG", {}, "/home/u", "/home/u/.config/terrasow/user.reg"},
        {"no home at all", {}, {}, ""},
        {"empty home", "", "", ""},
        {"relative home", {}, "u", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        ConfigHome.Set(c.Xdg);
        Home.Set(c.Home);
        EXPECT_EQ(DefaultSettingsFilePath(), fs::path(c.Expected));
    }
}

TEST_F(DefaultPathTest, DefaultStoreUsesThatPath) {
    ConfigHome.Set(Dir.string());
    ASSERT_NE(RegFileSettingsStore(DefaultSettingsFilePath(), SystemFiles()).OpenOrCreateKey(EditorKey), nullptr);
    EXPECT_EQ(ReadFile(File), V5 + EditorSection + "\n");

    ConfigHome.Set(std::nullopt);
    Home.Set(std::nullopt);
    RegFileSettingsStore homeless(DefaultSettingsFilePath(), SystemFiles());
    EXPECT_TRUE(homeless.File().empty());
    EXPECT_EQ(homeless.OpenOrCreateKey(EditorKey), nullptr);
}

} // namespace
