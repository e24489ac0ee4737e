#include "platform/file_system.h"

#include "system_reasons.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {

const std::string Sep(1, PathSeparator);

TEST(JoinPath, TailPartsGetTheSystemsSeparatorAndTheBaseStaysAsGiven) {
    const struct {
        const char* Reason;
        std::string Base;
        std::string Tail;
        std::string Expected;
    } cases[] = {
        {"one part", "map", "main.gas", "map" + Sep + "main.gas"},
        {"every part of the tail", "map", "regions/r/main.gas",
         "map" + Sep + "regions" + Sep + "r" + Sep + "main.gas"},
        {"the base is not touched", "a/b", "c", "a/b" + Sep + "c"},
        {"an empty base", "", "index", Sep + "index"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.Base, c.Tail), c.Expected) << c.Reason;
}

class FileSystemTest : public testing::Test {
protected:
    TempFolder temp;
    SystemFileSystem files;
    std::string Path(const std::string& tail) const { return JoinPath(temp.Path().string(), tail); }

    // A file made for path; the test stops when it cannot be made.
    std::unique_ptr<OutputFile> Create(const std::string& path) {
        std::string reason;
        std::unique_ptr<OutputFile> file = files.Create(path, reason);
        EXPECT_NE(file, nullptr) << path << ": " << reason;
        return file;
    }
};

TEST_F(FileSystemTest, MakeFoldersMakesEveryMissingFolder) {
    EXPECT_EQ(files.MakeFolders(Path("a/b/c")), "");
    EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
    EXPECT_EQ(files.MakeFolders(Path("a/b/c")), "") << "an existing folder is no error";
    EXPECT_EQ(files.MakeFolders(Path("a/b/c") + Sep), "") << "nor a trailing separator";
}

TEST_F(FileSystemTest, MakeFoldersReportsWhatIsInTheWay) {
    WriteFile(Path("file"), "in the way");
    EXPECT_EQ(files.MakeFolders(Path("file")), NotAFolderReason) << "the folder itself is a file";
    EXPECT_EQ(files.MakeFolders(Path("file/below")), NotAFolderReason)
        << "a folder above is a file";
    EXPECT_EQ(ReadFile(Path("file")), "in the way");
    EXPECT_NE(files.MakeFolders(""), "") << "no path";
}

TEST_F(FileSystemTest, CommittedFileReplacesTheOldOneWhole) {
    WriteFile(Path("main.gas"), std::string(1000, 'x'));
    const auto file = Create(Path("main.gas"));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Write("new\r\n", 5), "");
    ASSERT_EQ(file->Write("", 0), "");
    EXPECT_EQ(ReadFile(Path("main.gas")), std::string(1000, 'x')) << "untouched until Commit";
    ASSERT_EQ(file->Commit(), "");
    EXPECT_EQ(ReadFile(Path("main.gas")), "new\r\n");
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{"main.gas"}) << "nothing left over";
}

TEST_F(FileSystemTest, UncommittedFileLeavesTheOldOneAndNothingElse) {
    WriteFile(Path("main.gas"), "old");
    ASSERT_EQ(Create(Path("main.gas"))->Write("new", 3), "");
    ASSERT_TRUE(Create(Path("other.gas")));
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{"main.gas"});
    EXPECT_EQ(ReadFile(Path("main.gas")), "old");
}

TEST_F(FileSystemTest, FileThatCannotBeMadeIsReportedAndLeavesNothing) {
    fs::create_directory(Path("folder"));
    const struct {
        const char* Why;
        std::string Path;
        std::string Expected;
    } cases[] = {
        {"a folder where the file goes", Path("folder"), IsAFolderReason},
        {"a folder that does not exist", Path("missing/main.gas"), MissingFolderReason},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(files.Create(c.Path, reason), nullptr) << c.Why;
        EXPECT_EQ(reason, c.Expected) << c.Why;
    }
    EXPECT_TRUE(fs::is_empty(Path("folder")));
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{});
}

TEST_F(FileSystemTest, EachFileCanBeCommittedOnce) {
    const auto file = Create(Path("a.gas"));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Commit(), "");
    EXPECT_NE(file->Commit(), "");
    EXPECT_NE(file->Write("x", 1), "");
    EXPECT_EQ(ReadFile(Path("a.gas")), "") << "an empty file is still a file";
}

// Bytes that a text-mode read would change: CR LF, a NUL, the old end-of-file
// mark; and a file of many pages.
TEST_F(FileSystemTest, ReadGivesEveryByte) {
    const std::string bytes = std::string("[a]\r\n{\0\x1a}\n", 10) + std::string(300000, 'x');
    WriteFile(Path("nodes.gas"), bytes);
    WriteFile(Path("empty.gas"), "");
    std::string reason = "left over";
    const std::unique_ptr<InputFile> file = files.Read(Path("nodes.gas"), reason);
    ASSERT_TRUE(file) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(file->Bytes(), bytes);
    const std::unique_ptr<InputFile> empty = files.Read(Path("empty.gas"), reason);
    ASSERT_TRUE(empty) << reason;
    EXPECT_EQ(empty->Bytes(), "");
}

TEST_F(FileSystemTest, ReadReportsWhatIsNoFile) {
    fs::create_directory(Path("folder"));
    const struct {
        const char* Why;
        std::string Path;
        std::string Expected;
    } cases[] = {
        {"no file of that name", Path("main.gas"), MissingFileReason},
        {"no folder of that name", Path("missing/main.gas"), MissingFolderReason},
        {"a folder", Path("folder"), IsAFolderReason},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(files.Read(c.Path, reason), nullptr) << c.Why;
        EXPECT_EQ(reason, c.Expected) << c.Why;
    }
}

TEST_F(FileSystemTest, ListFolderGivesFilesAndFoldersByName) {
    fs::create_directories(Path("map/regions/region_1"));
    WriteFile(Path("map/main.gas"), "");
    WriteFile(Path("map/regions/region_1/main.gas"), "");
    std::vector<FolderEntry> entries = {{"left over", false}};
    ASSERT_EQ(files.ListFolder(Path("map"), entries), "");
    std::ranges::sort(entries, {}, &FolderEntry::Name);
    EXPECT_EQ(entries, (std::vector<FolderEntry>{{"main.gas", false}, {"regions", true}}))
        << "only what is directly inside, without . and ..";
    fs::create_directory(Path("empty"));
    EXPECT_EQ(files.ListFolder(Path("empty"), entries), "");
    EXPECT_EQ(entries, std::vector<FolderEntry>{});
}

TEST_F(FileSystemTest, ListFolderReportsWhatIsNoFolder) {
    WriteFile(Path("main.gas"), "");
    std::vector<FolderEntry> entries = {{"left over", false}};
    EXPECT_EQ(files.ListFolder(Path("missing"), entries), MissingFolderReason);
    EXPECT_EQ(entries, std::vector<FolderEntry>{});
    entries = {{"left over", false}};
    EXPECT_NE(files.ListFolder(Path("main.gas"), entries), "") << "a file is no folder";
    EXPECT_EQ(entries, std::vector<FolderEntry>{});
}

} // namespace
