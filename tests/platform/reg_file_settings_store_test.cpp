/*
 * Checks RegFileSettingsStore, which treats a registry export text file as a settings store and
 * opens keys in it. Each test places bytes at the fixture's file path below a temporary folder and
 * opens a key through OpenOrCreateKey. It then checks both the key's values and the file's bytes
 * afterwards, since an existing file must come out unchanged and only a path with nothing at all
 * gets a new one. The table suites cover what lies on disk, how each value form is parsed, and
 * files that fail to parse. A last group checks the default path taken from XDG_CONFIG_HOME or
 * HOME.
 */
#include "platform/reg_file_settings_store.h"

#include "scoped_env.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The key's path below the current-user root, without the root's name. EditorSection is the same
// key as a section line in the file, with the root's name and brackets.
const std::string EditorKey = "Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod";
const std::string EditorSection =
    "[HKEY_CURRENT_USER\\Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod]";
// The two header lines the tests write. The header also decides how hex(1), hex(2) and hex(7) data
// is read: under V5 as UTF-16LE, under V4 as 8-bit text already.
const std::string V5 = "Windows Registry Editor Version 5.00\n\n";
const std::string V4 = "REGEDIT4\n\n";

using namespace std::string_literals;

class RegFileSettingsStoreTest : public ::testing::Test {
protected:
    // Makes the parent folders first, because the fixture's file lies one folder below the
    // temporary folder and that folder does not exist at the start.
    static void Write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }
    // Builds a fresh store on every call, so each Open reads the file from disk again and a second
    // call sees what the first one wrote.
    std::unique_ptr<SettingsKey> Open(const std::string& path = EditorKey) {
        return RegFileSettingsStore(File, SystemFiles()).OpenOrCreateKey(path);
    }

    // Declared before Dir and File, which are built from Temp.Path() in declaration order.
    TempFolder Temp;
    const fs::path& Dir = Temp.Path();
    // One folder deep, so the tests can check what happens when that folder is missing, is blocked
    // by a file, or holds a leftover temporary file.
    const fs::path File = Dir / "terrasow" / "user.reg";
};

// What lies at the settings file's path, and what opening the editor's key
// must do to it: only a path with nothing at all gets a new file.
struct DiskCase {
    const char* Reason;
    std::optional<std::string> Bytes; // nothing: no file
    // ReadOnly leaves the file with the owner's read permission alone. The two link kinds make
    // File a symbolic link to Target, with bytes there or with nothing there.
    enum { Plain, ReadOnly, LinkToFile, LinkToNothing } Kind = Plain;
    // Whether OpenOrCreateKey returns a key.
    bool Opens = false;
    std::optional<std::string> After; // the file's bytes afterwards; nothing: still no file
};
void PrintTo(const DiskCase& row, std::ostream* out) {
    *out << row.Reason;
}

class FileOnDisk : public RegFileSettingsStoreTest, public ::testing::WithParamInterface<DiskCase> {
protected:
    // Where the bytes live: the file itself, or the file its link names.
    const fs::path Target = Dir / "dotfiles" / "user.reg";
};

TEST_P(FileOnDisk, IsMadeOnlyWhenNothingIsThere) {
    const DiskCase& row = GetParam();
    // For links, the bytes and permissions checked belong to the link's target, while File itself
    // is the link.
    const bool linked = row.Kind == DiskCase::LinkToFile || row.Kind == DiskCase::LinkToNothing;
    const fs::path bytesAt = linked ? Target : File;
    if (row.Bytes)
        Write(bytesAt, *row.Bytes);
    if (linked) {
        fs::create_directories(File.parent_path());
        fs::create_symlink(Target, File);
    }
    // Permissions are narrowed only after Write, which would fail on a file that is already
    // read-only.
    if (row.Kind == DiskCase::ReadOnly)
        fs::permissions(File, fs::perms::owner_read);
    // Taken before opening, so a rewrite that changes the file's mode is caught. When nothing is
    // there, this is only a not-found status, which is compared only for rows that wrote bytes.
    const fs::perms permsBefore = fs::status(bytesAt).permissions();

    const auto key = Open();

    // An assert, so that a row that opens unexpectedly stops before any use of a null key.
    ASSERT_EQ(key != nullptr, row.Opens);
    if (key) {
        // The stored text comes back with its closing zero. A key that was just made has no
        // values, so its read gives nullopt.
        EXPECT_EQ(key->ReadValue("Author"), row.Bytes ? std::optional("Jane\0"s) : std::nullopt);
    }
    // The link must still be a link to the same target; writing by replacing the path would have
    // turned it into a plain file.
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(File)), linked);
    if (linked) {
        EXPECT_EQ(fs::read_symlink(File), Target);
    }
    // An unset After means nothing may exist at bytesAt afterwards: the link that leads nowhere
    // must not get a file made behind it.
    ASSERT_EQ(fs::exists(bytesAt), row.After.has_value());
    if (row.After) {
        EXPECT_EQ(ReadFile(bytesAt), *row.After);
        // Checked only for files the row wrote, since a new file gets whatever mode creation gives
        // it.
        if (row.Bytes) {
            EXPECT_EQ(fs::status(bytesAt).permissions(), permsBefore);
        }
    }
    // The folder must hold only the file or the link. The link's target lies in a separate folder,
    // so it is not counted.
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), {}), 1)
        << "no temporary file is left behind";
}

const std::string WithAuthor = V5 + EditorSection + "\n\"Author\"=\"Jane\"\n";
const std::string OtherKeyOnly = V5 + "[HKEY_CURRENT_USER\\Software\\Other]\n\"A\"=\"1\"\n";

// Only a missing path that is not a link gets created, with the header and the empty key section.
// A zero-byte file, a read-only file, or a link's target that lacks the key is left exactly as it
// was, and the open gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, FileOnDisk,
    ::testing::Values(
        DiskCase{"missing file and folder: made with the empty key", std::nullopt, DiskCase::Plain,
                 true, V5 + EditorSection + "\n"},
        DiskCase{"the key is there: its values", WithAuthor, DiskCase::Plain, true, WithAuthor},
        DiskCase{"the key is missing: not added", OtherKeyOnly, DiskCase::Plain, false,
                 OtherKeyOnly},
        DiskCase{"a zero-byte file is the user's too", "", DiskCase::Plain, false, ""},
        DiskCase{"read-only without the key: not written", OtherKeyOnly, DiskCase::ReadOnly, false,
                 OtherKeyOnly},
        DiskCase{"read-only with the key: read", WithAuthor, DiskCase::ReadOnly, true, WithAuthor},
        DiskCase{"a link that leads nowhere is not replaced", std::nullopt, DiskCase::LinkToNothing,
                 false, std::nullopt},
        DiskCase{"a link to a file with the key is read through", WithAuthor, DiskCase::LinkToFile,
                 true, WithAuthor},
        DiskCase{"a link to a file without the key: neither written", OtherKeyOnly,
                 DiskCase::LinkToFile, false, OtherKeyOnly}));

// The second open parses the file the first one made and finds the key, so it must write nothing.
TEST_F(RegFileSettingsStoreTest, MadeFileOpensAgainUnchanged) {
    ASSERT_NE(Open(), nullptr);
    const std::string made = ReadFile(File);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ReadFile(File), made);
}

// Data is the bytes ReadValue should return, including a text value's closing zero. Header
// defaults to V5, and V4 rows override it.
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

// Size from QueryValue must equal the byte count of the data, so a text value's size counts its
// closing zero.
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

// Worked examples: "dword:0000012a" is 0x12a, stored low byte first as 2a 01 00 00. Under V5,
// hex(2) bytes pair into UTF-16 code units, low byte first, so 41,00,3a,04,00,00 gives the units
// 0x0041, 0x043a and 0; the unit above 255 becomes '?', which yields "A?" and the zero. Under V4
// the same form keeps each byte as it is.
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

// Section path and value name match in any letter case. The size of 5 is four letters plus the
// closing zero.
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

// "=-" deletes the value named before it, so a later line reads as absent. A section line starting
// with "[-" removes that key and every key below it, even though the editor's section came earlier
// in the file.
TEST_F(RegFileSettingsStoreTest, RemovedValuesAndKeysAreAbsent) {
    Write(File, V5 + EditorSection + "\n\"Author\"=\"Jane\"\n\"Author\"=-\n\"Copyright\"=\"c\"\n");
    auto key = Open();
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->QueryValue("Author"));
    EXPECT_TRUE(key->QueryValue("Copyright"));

    const std::string removed = V5 + EditorSection + "\n\"Author\"=\"Jane\"\n\n" +
                                "[-HKEY_CURRENT_USER\\Software\\Gas Powered Games]\n";
    Write(File, removed);
    // The file exists, so the removed key is not made again and the bytes stay as written.
    EXPECT_EQ(Open(), nullptr) << "removing a parent removes its subkeys";
    EXPECT_EQ(ReadFile(File), removed);
}

// A section for a deep key makes each of its ancestors exist, matched in any case. The empty path
// is the root.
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

// A file that does not parse gives no key, and it keeps its bytes with nothing left beside it.
TEST_P(UnparsableFile, GivesNothingAndIsLeftAlone) {
    Write(File, GetParam().Bytes);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(ReadFile(File), GetParam().Bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), {}), 1);
}

// Each row is a usable file but for one spot. For example, "dword:000000001" has nine digits where
// at most eight fit, and "hex:01,\" ends the file while still asking for another line.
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

// A folder at the file's path cannot be read as a file. It must stay an empty folder rather than
// be removed or filled.
TEST_F(RegFileSettingsStoreTest, FileThatCannotBeReadGivesNothing) {
    fs::create_directories(File);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(fs::is_directory(File));
    EXPECT_TRUE(fs::is_empty(File));
}

// A plain file where the store's folder belongs blocks the folder from being made. The file keeps
// its content and nothing is added next to it.
TEST_F(RegFileSettingsStoreTest, FolderThatCannotBeMadeGivesNothing) {
    Write(Dir / "terrasow", "not a folder");
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(ReadFile(Dir / "terrasow"), "not a folder");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), {}), 1);
}

TEST_F(RegFileSettingsStoreTest, KeyPathsTheRegistryRefusesGiveNothing) {
    // Leading, trailing and doubled separators and an embedded line end are each refused. Since no
    // key opens, the file is never made.
    for (const std::string path : {"\\Software", "Software\\", "Software\\\\X", "Soft\nware"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Open(path), nullptr);
    }
    EXPECT_FALSE(fs::exists(File));
}

TEST_F(RegFileSettingsStoreTest, DescribesAValueByItsFile) {
    // The description names the file alone, whatever the key or value.
    EXPECT_EQ(RegFileSettingsStore(File, SystemFiles()).DescribeValue(EditorKey, "Author"),
              "the settings file " + File.string());
}

// An empty path gives no key instead of a file made in the current folder.
TEST_F(RegFileSettingsStoreTest, StoreWithoutAFileGivesNothing) {
    EXPECT_EQ(RegFileSettingsStore(fs::path(), SystemFiles()).OpenOrCreateKey(EditorKey), nullptr);
}

// Adds wrappers for the two variables the default path reads.
class DefaultPathTest : public RegFileSettingsStoreTest {
protected:
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME"};
    ScopedEnv Home{"HOME"};
};

// The path is XDG_CONFIG_HOME when it is absolute, else HOME with ".config", and in both cases
// followed by the store's folder and "user.reg". Without an absolute home the result is the empty
// path.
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
    // With Dir as the config folder, the default path is exactly the fixture's File, so the
    // fixture's ReadFile sees the file that was made.
    ConfigHome.Set(Dir.string());
    ASSERT_NE(
        RegFileSettingsStore(DefaultSettingsFilePath(), SystemFiles()).OpenOrCreateKey(EditorKey),
        nullptr);
    EXPECT_EQ(ReadFile(File), V5 + EditorSection + "\n");

    ConfigHome.Set(std::nullopt);
    Home.Set(std::nullopt);
    RegFileSettingsStore homeless(DefaultSettingsFilePath(), SystemFiles());
    // With both variables unset, the store holds the empty path and opens nothing.
    EXPECT_TRUE(homeless.File().empty());
    EXPECT_EQ(homeless.OpenOrCreateKey(EditorKey), nullptr);
}

} // namespace
