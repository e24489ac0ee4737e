/*
 * Checks the path helpers and SystemFileSystem against the real file system, each fixture test
 * inside a TempFolder of its own. Every operation reports failure as a reason string, which is
 * empty on success, and the expected reasons are constants from system_reasons.h. A file from
 * Create replaces the old one only at Commit. CreateNew refuses any path already taken. A file
 * dropped without Commit is removed.
 */
#include "platform/file_system.h"

#include "split_path_cases.h"
#include "system_reasons.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The separator as a one-character string, so expected paths can be built with +.
const std::string Sep(1, PathSeparator);

// Only the tail is split on '/' and rejoined with PathSeparator; the base is copied as it is. An
// empty base still gets the separator, so "" and "index" give Sep + "index".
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

// Each system's own forms (drives, a second separator) are tested beside
// its implementation.
TEST(SplitPath, GivesTheFolderAndTheLastName) {
    // Trailing and doubled separators are dropped before the split, so "a/b//" names b in a. A
    // lone name lies in ".", and the root is its own folder with an empty name.
    const SplitPathCase cases[] = {
        {"a path of three names", "a" + Sep + "b" + Sep + "my_map", "a" + Sep + "b", "my_map"},
        {"one name", "my_map", ".", "my_map"},
        {"separators at the end", "a" + Sep + "b" + Sep + Sep, "a", "b"},
        {"one name and a separator", "my_map" + Sep, ".", "my_map"},
        {"doubled separators between", "a" + Sep + Sep + "b", "a", "b"},
        {"a name below the root", Sep + "my_map", Sep, "my_map"},
        {"the root", Sep, Sep, ""},
    };
    ExpectSplits(cases);
}

// Every test gets a fresh TempFolder. Path puts a tail under it through JoinPath, so tails can be
// written with '/' on every system.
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

// One call makes all three levels. The empty string comes back both when the folders were made and
// when they were already there.
TEST_F(FileSystemTest, MakeFoldersMakesEveryMissingFolder) {
    EXPECT_EQ(files.MakeFolders(Path("a/b/c")), "");
    EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
    EXPECT_EQ(files.MakeFolders(Path("a/b/c")), "") << "an existing folder is no error";
    EXPECT_EQ(files.MakeFolders(Path("a/b/c") + Sep), "") << "nor a trailing separator";
}

TEST_F(FileSystemTest, MakeFoldersReportsWhatIsInTheWay) {
    // The file is read back afterwards to show that neither failure truncated or replaced it.
    WriteFile(Path("file"), "in the way");
    EXPECT_EQ(files.MakeFolders(Path("file")), NotAFolderReason) << "the folder itself is a file";
    EXPECT_EQ(files.MakeFolders(Path("file/below")), NotAFolderReason)
        << "a folder above is a file";
    EXPECT_EQ(ReadFile(Path("file")), "in the way");
    EXPECT_NE(files.MakeFolders(""), "") << "no path";
}

TEST_F(FileSystemTest, CommittedFileReplacesTheOldOneWhole) {
    // The old file is far longer than the new bytes, so writing over it in place would leave its
    // tail behind and fail the comparison.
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
    // The file from Create is a temporary, destroyed at the end of this statement without Commit.
    // other.gas is made and dropped the same way and must not appear.
    ASSERT_EQ(Create(Path("main.gas"))->Write("new", 3), "");
    ASSERT_TRUE(Create(Path("other.gas")));
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{"main.gas"});
    EXPECT_EQ(ReadFile(Path("main.gas")), "old");
}

// A map is built in a folder of its own: each file is written where it
// belongs, must never take the place of one that is there, and must not stay
// when it was not finished.
TEST_F(FileSystemTest, NewFileIsWrittenInPlaceAndNeverReplacesOne) {
    std::string reason;
    const auto file = files.CreateNew(Path("nodes.gas"), reason);
    ASSERT_NE(file, nullptr) << reason;
    ASSERT_EQ(file->Write("abc", 3), "");
    ASSERT_EQ(file->Commit(), "");
    EXPECT_EQ(ReadFile(Path("nodes.gas")), "abc");

    WriteFile(Path("main.gas"), "old");
    EXPECT_EQ(files.CreateNew(Path("main.gas"), reason), nullptr);
    EXPECT_NE(reason, "") << "something at the path";
    EXPECT_EQ(ReadFile(Path("main.gas")), "old");

    {
        // The inner block ends this file's life without Commit, which must remove what was
        // written.
        const auto unfinished = files.CreateNew(Path("half.gas"), reason);
        ASSERT_NE(unfinished, nullptr) << reason;
        ASSERT_EQ(unfinished->Write("x", 1), "");
    }
    EXPECT_EQ(ListFiles(temp.Path()), (std::vector<std::string>{"main.gas", "nodes.gas"}))
        << "the unfinished file is removed";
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
    // Neither failure may leave a half-made file, inside the folder or beside it.
    EXPECT_TRUE(fs::is_empty(Path("folder")));
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{});
}

TEST_F(FileSystemTest, EachFileCanBeCommittedOnce) {
    const auto file = Create(Path("a.gas"));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Commit(), "");
    // After Commit the file accepts neither Commit nor Write; each then returns some non-empty
    // reason.
    EXPECT_NE(file->Commit(), "");
    EXPECT_NE(file->Write("x", 1), "");
    EXPECT_EQ(ReadFile(Path("a.gas")), "") << "an empty file is still a file";
}

// Bytes that a text-mode read would change: CR LF, a NUL, the old end-of-file
// mark; and a file of many pages.
TEST_F(FileSystemTest, ReadGivesEveryByte) {
    // Built with an explicit length of 10 so the NUL and what follows it are kept, then followed
    // by 300,000 bytes so the file spans many pages.
    const std::string bytes = std::string("[a]\r\n{\0\x1a}\n", 10) + std::string(300000, 'x');
    WriteFile(Path("nodes.gas"), bytes);
    WriteFile(Path("empty.gas"), "");
    // Preset so that a successful Read is seen to clear it.
    std::string reason = "left over";
    // The limit equals the file's size exactly, which Read accepts; the empty file is read with a
    // limit of zero.
    const std::unique_ptr<InputFile> file = files.Read(Path("nodes.gas"), reason, bytes.size());
    ASSERT_TRUE(file) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(file->Bytes(), bytes);
    const std::unique_ptr<InputFile> empty = files.Read(Path("empty.gas"), reason, 0);
    ASSERT_TRUE(empty) << reason;
    EXPECT_EQ(empty->Bytes(), "");
}

// Told by the file's size before anything is read: a file of a gigabyte
// costs nothing to refuse.
TEST_F(FileSystemTest, ReadRefusesAFileLargerThanTheLimit) {
    WriteFile(Path("small.toml"), "12345");
    WriteFile(Path("large.toml"), std::string(300000, 'x'));
    const struct {
        const char* Why;
        const char* Name;
        std::uint64_t Limit;
        std::string Reason;
    } cases[] = {
        {"a byte over, copied as small files are", "small.toml", 4,
         "larger than 4 bytes, the most this file may hold"},
        {"a file of many pages, which would be mapped", "large.toml", 256 * 1024,
         "larger than 256 KiB, the most this file may hold"},
        {"at the limit exactly", "small.toml", 5, ""},
    };
    // A file comes back exactly when no reason is given. The limit is worded by its size: 4 shows
    // as "4 bytes" and 262,144 as "256 KiB".
    for (const auto& c : cases) {
        std::string reason;
        const std::unique_ptr<InputFile> file = files.Read(Path(c.Name), reason, c.Limit);
        EXPECT_EQ(reason, c.Reason) << c.Why;
        EXPECT_EQ(file == nullptr, !c.Reason.empty()) << c.Why;
    }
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
    // A missing file, a missing folder above it and a folder in the file's place are each checked
    // against a reason constant of their own.
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(files.Read(c.Path, reason, 1024), nullptr) << c.Why;
        EXPECT_EQ(reason, c.Expected) << c.Why;
    }
}

TEST_F(FileSystemTest, ListFolderGivesFilesAndFoldersByName) {
    fs::create_directories(Path("map/regions/region_1"));
    WriteFile(Path("map/main.gas"), "");
    WriteFile(Path("map/regions/region_1/main.gas"), "");
    // Preset with an entry, so ListFolder is seen to replace the vector's contents rather than add
    // to them.
    std::vector<FolderEntry> entries = {{"left over", false}};
    ASSERT_EQ(files.ListFolder(Path("map"), entries), "");
    // The listing's order is not relied on, so it is sorted by name first. The bool marks a
    // folder, and regions/region_1 is absent because only direct children are listed.
    std::ranges::sort(entries, {}, &FolderEntry::Name);
    EXPECT_EQ(entries, (std::vector<FolderEntry>{{"main.gas", false}, {"regions", true}}))
        << "only what is directly inside, without . and ..";
    fs::create_directory(Path("empty"));
    EXPECT_EQ(files.ListFolder(Path("empty"), entries), "");
    EXPECT_EQ(entries, std::vector<FolderEntry>{});
}

TEST_F(FileSystemTest, ListFolderReportsWhatIsNoFolder) {
    WriteFile(Path("main.gas"), "");
    // Each failure must still leave the vector empty, so stale entries never outlive a failed
    // listing.
    std::vector<FolderEntry> entries = {{"left over", false}};
    EXPECT_EQ(files.ListFolder(Path("missing"), entries), MissingFolderReason);
    EXPECT_EQ(entries, std::vector<FolderEntry>{});
    entries = {{"left over", false}};
    EXPECT_NE(files.ListFolder(Path("main.gas"), entries), "") << "a file is no folder";
    EXPECT_EQ(entries, std::vector<FolderEntry>{});
}

TEST_F(FileSystemTest, KindOfTellsFilesFromFoldersAndWhatIsMissing) {
    WriteFile(Path("main.gas"), "");
    fs::create_directory(Path("regions"));
    const struct {
        const char* Reason;
        std::string Path;
        PathKind Expected;
    } cases[] = {
        {"a file", Path("main.gas"), PathKind::File},
        {"a folder", Path("regions"), PathKind::Folder},
        {"nothing of that name", Path("missing"), PathKind::Missing},
        {"a folder above is missing", Path("missing/main.gas"), PathKind::Missing},
        {"a folder above is a file", Path("main.gas/below"), PathKind::Missing},
    };
    // KindOf must clear the reason preset to "left over" in every case, including a path that runs
    // through a file.
    for (const auto& c : cases) {
        std::string reason = "left over";
        EXPECT_EQ(files.KindOf(c.Path, reason), c.Expected) << c.Reason;
        EXPECT_EQ(reason, "") << c.Reason << ": what is missing is no failure";
    }
}

TEST_F(FileSystemTest, MoveRenamesAFileOrAFolderWithWhatItHolds) {
    WriteFile(Path("new.gas"), "file");
    fs::create_directories(Path("staging/regions"));
    WriteFile(Path("staging/regions/main.gas"), "inside");
    ASSERT_EQ(files.Move(Path("new.gas"), Path("main.gas")), "");
    ASSERT_EQ(files.Move(Path("staging"), Path("my_map")), "");
    EXPECT_EQ(ListFiles(temp.Path()),
              (std::vector<std::string>{"main.gas", "my_map/regions/main.gas"}));
    EXPECT_EQ(ReadFile(Path("main.gas")), "file");
    EXPECT_EQ(ReadFile(Path("my_map/regions/main.gas")), "inside");
    // staging was moved away, so moving it again finds no source and gives MissingFileReason, even
    // though it was a folder.
    EXPECT_EQ(files.Move(Path("staging"), Path("again")), MissingFileReason);
}

// A map folder changes all at once or not at all: moving the new one into
// place must never put it over, or into, what is already there.
TEST_F(FileSystemTest, MoveReplacesNothing) {
    const struct {
        const char* Reason;
        bool FromIsFolder;
        bool ToIsFolder;
    } cases[] = {
        {"a file onto a file", false, false},
        {"a folder onto an empty folder, which rename(2) would replace", true, true},
        {"a file onto an empty folder", false, true},
        {"a folder onto a file", true, false},
    };
    // A file holds its own path; a folder holds nothing.
    const auto make = [](const std::string& path, bool folder) {
        if (folder)
            fs::create_directory(path);
        else
            WriteFile(path, path);
    };
    // A folder must still be empty and a file must still hold its own path. A folder moved into
    // the target, or one file written over the other, would break these.
    const auto unchanged = [](const std::string& path, bool folder) {
        return folder ? fs::is_directory(path) && fs::is_empty(path)
                      : fs::is_regular_file(path) && ReadFile(path) == path;
    };
    for (const auto& c : cases) {
        // A scratch folder for each case, so each case's from and to start absent and nothing of
        // one case reaches the next.
        const TempFolder scratch;
        const std::string from = scratch / "from";
        const std::string to = scratch / "to";
        make(from, c.FromIsFolder);
        make(to, c.ToIsFolder);
        EXPECT_NE(files.Move(from, to), "") << c.Reason;
        EXPECT_TRUE(unchanged(from, c.FromIsFolder)) << c.Reason;
        EXPECT_TRUE(unchanged(to, c.ToIsFolder)) << c.Reason;
    }
}

TEST_F(FileSystemTest, RemoveAllRemovesATreeAndAMissingPathIsNoError) {
    fs::create_directories(Path("my_map/regions/region_1/index"));
    fs::create_directories(Path("my_map/info"));
    WriteFile(Path("my_map/main.gas"), "");
    WriteFile(Path("my_map/regions/region_1/main.gas"), "");
    WriteFile(Path("other.gas"), "stays");
    EXPECT_EQ(files.RemoveAll(Path("my_map")), "");
    EXPECT_EQ(files.RemoveAll(Path("other.gas")), "") << "a file alone";
    // The temp folder is empty, so both removals were whole. The later calls on paths that no
    // longer exist must still return the empty string.
    EXPECT_TRUE(fs::is_empty(temp.Path()));
    EXPECT_EQ(files.RemoveAll(Path("my_map")), "") << "already gone";
    EXPECT_EQ(files.RemoveAll(Path("missing/below")), "") << "a folder above is missing";
}

TEST_F(FileSystemTest, LockIsHeldByOneHolderAndItsFileGoesWithTheHold) {
    const std::string path = Path("my_map.lock");
    std::string reason = "left over";
    // TryLock returns an owning holder, and the lock lasts as long as that holder lives.
    auto first = files.TryLock(path, reason);
    ASSERT_TRUE(first) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_TRUE(fs::exists(path)) << "others see the lock";

    reason = "left over";
    // While the lock is held, a second TryLock gets no holder but an empty reason, which is how a
    // busy lock is told from a real failure.
    EXPECT_EQ(files.TryLock(path, reason), nullptr) << "one holder at a time";
    EXPECT_EQ(reason, "") << "a lock held elsewhere is no failure";

    first.reset();
    EXPECT_FALSE(fs::exists(path));
    const auto second = files.TryLock(path, reason);
    EXPECT_TRUE(second) << "free again once let go: " << reason;
}

TEST_F(FileSystemTest, LockThatCannotBeMadeGivesTheReason) {
    fs::create_directory(Path("folder"));
    const struct {
        const char* Why;
        std::string Path;
        std::string Expected;
    } cases[] = {
        {"a folder that does not exist", Path("missing/my_map.lock"), MissingFolderReason},
        {"a folder where the lock goes", Path("folder"), IsAFolderReason},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(files.TryLock(c.Path, reason), nullptr) << c.Why;
        EXPECT_EQ(reason, c.Expected) << c.Why;
    }
    // A folder in the lock's place survives the failed attempt; TryLock leaves what it finds
    // there.
    EXPECT_TRUE(fs::is_directory(Path("folder")));
}

} // namespace
