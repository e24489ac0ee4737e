/*
 * Exercises SystemFileSystem on Windows: path splitting and joining, the limits on path and name
 * lengths, removal of read-only files, folder making, and sharing while an OutputFile is open.
 * Each test works below the fixture's temporary folder. An OutputFile writes into a temporary file
 * whose name begins with "~" and sits beside its target, and the target gets the content at
 * Commit. The tests watch this through the folder's entries and by opening those files with the
 * system's own calls.
 */
#include "platform/file_system.h"

#include "split_path_cases.h"
#include "system_reasons.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace fs = std::filesystem;

namespace {

class WindowsFileSystemTest : public testing::Test {
protected:
    TempFolder temp;
    // Built after temp, which is declared first, so the path exists when it is read.
    std::string Root = temp.Path().string();
    SystemFileSystem files;

    // Makes file for path; the reason it could not, or the empty text.
    std::string Open(std::unique_ptr<OutputFile>& file, const std::string& path) {
        std::string reason;
        // On failure the file stays null and reason holds the system's text.
        file = files.Create(path, reason);
        return reason;
    }

    // A path below the temporary folder of exactly `length` characters,
    // ending in `name`, its folder made.
    std::string PathOfLength(std::size_t length, const std::string& name) {
        std::string folder = Root + '\\';
        // The count of 'f' is what remains of length after the root, both separators and the name.
        // With a root of "C:\T", a length of 20 and "a.gas", that is 20 − 5 − 5 − 1 = 9, and the
        // whole path is 5 + 9 + 1 + 5 = 20 characters.
        folder += std::string(length - folder.size() - name.size() - 1, 'f');
        fs::create_directories(folder);
        return folder + '\\' + name;
    }

    // The one file in the folder whose name starts with "~": the temporary
    // file of an open OutputFile.
    std::string Temporary(const std::string& folder) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("~"))
                return entry.path().string();
        // Empty text when no temporary file is there, which the callers assert against.
        return {};
    }
};

TEST(WindowsSplitPath, DrivesSharesAndBothSeparators) {
    // A parent keeps its separator only when it is a drive's root. Trailing separators are dropped
    // before splitting. A share's root "\\server\share" has no separator and no name.
    const SplitPathCase cases[] = {
        {"a folder on a drive", "C:\\maps\\my_map", "C:\\maps", "my_map"},
        {"a name in a drive's root keeps the root's separator", "C:\\my_map", "C:\\", "my_map"},
        {"a drive's root", "C:\\", "C:\\", ""},
        {"a drive's root with more separators", "C:/\\", "C:/", ""},
        {"a drive alone, its current folder", "C:", "C:", ""},
        {"a name in a drive's current folder", "C:my_map", "C:", "my_map"},
        {"forward slashes", "C:/maps/my_map/", "C:/maps", "my_map"},
        {"both separators", "maps/regions\\region_1", "maps/regions", "region_1"},
        {"a share", "\\\\server\\share", "\\\\server\\share", ""},
        {"a share and a separator", "\\\\server\\share\\", "\\\\server\\share", ""},
        {"a name on a share", "\\\\server\\share\\my_map", "\\\\server\\share", "my_map"},
    };
    ExpectSplits(cases);
}

TEST_F(WindowsFileSystemTest, PathsUseBackslashes) {
    EXPECT_EQ(PathSeparator, '\\');
    // The first part is kept as given, forward slash included, while the second part's slashes
    // become backslashes and the two are joined with one backslash.
    EXPECT_EQ(JoinPath("C:\\maps/mine", "regions/region_1/main.gas"),
              "C:\\maps/mine\\regions\\region_1\\main.gas");
}

// A file path holds at most 259 characters; a longer one is a failed write,
// and nothing of it reaches the disk.
TEST_F(WindowsFileSystemTest, FilePathsStopAt259Characters) {
    // The longest file path that is accepted; it is made, written and committed in full.
    const std::string longest = PathOfLength(259, "main.gas");
    std::unique_ptr<OutputFile> fits;
    ASSERT_EQ(Open(fits, longest), "");
    ASSERT_EQ(fits->Write("x", 1), "");
    ASSERT_EQ(fits->Commit(), "");
    EXPECT_EQ(ReadFile(longest), "x");

    EXPECT_EQ(files.CheckPathLength(longest, false), "") << "the check agrees";

    const std::string tooLong = longest + "s";
    // One character more is refused both by the check and by Create, and it leaves no file and no
    // temporary file behind.
    EXPECT_EQ(files.CheckPathLength(tooLong, false), NameTooLongReason) << "the check agrees";
    std::unique_ptr<OutputFile> refused;
    EXPECT_EQ(Open(refused, tooLong), NameTooLongReason);
    EXPECT_EQ(refused, nullptr);
    EXPECT_FALSE(fs::exists(tooLong));
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(longest).parent_path()), {}), 1);
}

TEST_F(WindowsFileSystemTest, FolderPathsLeaveRoomForAShortName) {
    // Folders are accepted up to 247 characters, and one more character is refused before anything
    // is made.
    const std::string longest = PathOfLength(247, "folder");
    EXPECT_EQ(files.MakeFolders(longest), "");
    EXPECT_TRUE(fs::is_directory(longest));
    EXPECT_EQ(files.MakeFolders(longest + "s"), NameTooLongReason);
    EXPECT_FALSE(fs::exists(longest + "s"));
    EXPECT_EQ(files.CheckPathLength(longest, true), "") << "the check agrees";
    EXPECT_EQ(files.CheckPathLength(longest + "s", true), NameTooLongReason) << "the check agrees";
}

// Within a path short enough, one name may still be too long.
TEST_F(WindowsFileSystemTest, CheckPathLengthCountsEachName) {
    // Folder marks the path as a folder. The third row has no drive at all, so only its name's
    // length can cause the refusal.
    const struct {
        const char* Reason;
        std::string Path;
        bool Folder;
        std::string Expected;
    } cases[] = {
        {"a name of 255 characters", "C:\\" + std::string(255, 'n'), false, ""},
        {"a name of 256", "C:\\" + std::string(256, 'n'), false, NameTooLongReason},
        {"a folder's name of 256", std::string(256, 'n'), true, NameTooLongReason},
        {"a name of 256 between the others", "a\\" + std::string(256, 'n') + "/b", false,
         NameTooLongReason},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.CheckPathLength(c.Path, c.Folder), c.Expected) << c.Reason;
}

// Wine takes paths that Windows' 8-bit functions refuse; the refusal comes
// first, so that both systems do the same.
TEST_F(WindowsFileSystemTest, OperationsRefuseAPathPast259Characters) {
    // The test's own helper makes this file, so the refusals below concern SystemFileSystem alone.
    // The content is checked afterwards to show that no call touched it.
    const std::string tooLong = PathOfLength(260, "main.gas");
    WriteFile(tooLong, "stays");
    ASSERT_TRUE(fs::exists(tooLong));
    std::string reason;
    // An over-long path is reported as missing, with the reason set as well.
    EXPECT_EQ(files.KindOf(tooLong, reason), PathKind::Missing);
    EXPECT_EQ(reason, NameTooLongReason) << "KindOf";
    EXPECT_EQ(files.Move(tooLong, Root + "\\moved.gas"), NameTooLongReason) << "Move from";
    EXPECT_EQ(files.Move(Root + "\\moved.gas", tooLong), NameTooLongReason) << "Move to";
    EXPECT_EQ(files.RemoveAll(tooLong), NameTooLongReason) << "RemoveAll";
    EXPECT_EQ(ReadFile(tooLong), "stays");
    EXPECT_EQ(files.TryLock(tooLong + "k", reason), nullptr);
    EXPECT_EQ(reason, NameTooLongReason) << "TryLock";
    EXPECT_FALSE(fs::exists(tooLong + "k"));
}

// The system refuses to delete a read-only file; removing a map removes
// every file of it all the same.
TEST_F(WindowsFileSystemTest, RemoveAllRemovesReadOnlyFiles) {
    fs::create_directories(Root + "\\my_map\\regions");
    // Read-only files sit in nested folders and on their own, so both kinds of RemoveAll call must
    // clear the attribute.
    for (const std::string& path : {Root + "\\my_map\\main.gas",
                                    Root + "\\my_map\\regions\\main.gas", Root + "\\alone.gas"}) {
        WriteFile(path, "");
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
    }
    EXPECT_EQ(files.RemoveAll(Root + "\\my_map"), "");
    EXPECT_EQ(files.RemoveAll(Root + "\\alone.gas"), "");
    EXPECT_TRUE(fs::is_empty(Root));
}

TEST_F(WindowsFileSystemTest, DriveRootsAndRelativeFoldersAreMade) {
    // The first three characters of Root name its drive's root, which already exists, so
    // MakeFolders must succeed without making anything.
    EXPECT_EQ(files.MakeFolders(Root.substr(0, 3)), "") << "the drive's root exists";
    const fs::path before = fs::current_path();
    // The current folder is set back before any assertion, so a failure does not leave the process
    // inside the temporary folder.
    fs::current_path(temp.Path());
    const std::string made = files.MakeFolders("maps\\relative/below");
    fs::current_path(before);
    EXPECT_EQ(made, "");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "maps" / "relative" / "below"));
}

TEST_F(WindowsFileSystemTest, ReadOnlyFileIsLeftAlone) {
    const std::string path = Root + "\\main.gas";
    WriteFile(path, "mine");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    std::unique_ptr<OutputFile> file;
    // The attribute is cleared afterwards so the temporary folder can be removed.
    EXPECT_EQ(Open(file, path), SystemReason(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadFile(path), "mine");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// While a file is written, other programs may read it but not write it.
TEST_F(WindowsFileSystemTest, OpenFileIsSharedForReadingOnly) {
    std::unique_ptr<OutputFile> file;
    ASSERT_EQ(Open(file, Root + "\\main.gas"), "");
    ASSERT_EQ(file->Write("abc", 3), "");
    const std::string temporary = Temporary(Root);
    ASSERT_NE(temporary, "");

    // Both share flags are given so that this handle's own share mode cannot be the reason for a
    // failure; the open succeeds only if the writer's handle shares reading.
    const HANDLE reader =
        CreateFileA(temporary.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    const HANDLE writer =
        CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // Closed only when it did open, so the temporary file can still be moved into place at Commit.
    if (writer != INVALID_HANDLE_VALUE)
        CloseHandle(writer);
    EXPECT_EQ(file->Commit(), "");
    EXPECT_EQ(ReadFile(Root + "\\main.gas"), "abc");
}

// A file another program holds open without letting it be replaced keeps its
// content; the failure is reported and no temporary file stays behind.
TEST_F(WindowsFileSystemTest, LockedFileKeepsItsContent) {
    const std::string path = Root + "\\main.gas";
    WriteFile(path, "locked");
    // This handle shares reading only, so the target can be neither written nor replaced while it
    // is open.
    const HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    std::unique_ptr<OutputFile> file;
    ASSERT_EQ(Open(file, path), "");
    ASSERT_EQ(file->Write("new", 3), "");
    EXPECT_NE(file->Commit(), "");
    CloseHandle(holder);
    EXPECT_EQ(ReadFile(path), "locked");
    // The failed Commit removed its temporary file, so only the original file remains.
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{"main.gas"});
}

} // namespace
