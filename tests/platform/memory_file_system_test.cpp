/*
 * Checks that MemoryFileSystem gives the same answers as SystemFileSystem. Small helpers turn each
 * operation into a short string, such as "ok", "fails", the text read, a folder listing or a path
 * kind, so that one table of steps can run against both systems and the strings can be compared.
 * The steps share state and run in order, each building on the tree the earlier ones left. A
 * second test checks that a lock file is held until its handle is released.
 */
#include "memory_file_system.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// What one step gave: "ok" or "fails", and what it read.
using Step = std::function<std::string(FileSystem&, const std::string& root)>;

// Only whether the reason is empty counts, so the two systems need only agree on success or
// failure, not on wording.
std::string Outcome(const std::string& reason) {
    return reason.empty() ? "ok" : "fails";
}

// isNew chooses CreateNew over Create. With commit false the file is dropped without Commit, which
// gives "dropped".
std::string Write(FileSystem& files, const std::string& path, const std::string& text, bool isNew,
                  bool commit) {
    std::string reason;
    std::unique_ptr<OutputFile> file =
        isNew ? files.CreateNew(path, reason) : files.Create(path, reason);
    if (!file)
        return "fails";
    file->Write(text.data(), text.size());
    return commit ? Outcome(file->Commit()) : "dropped";
}

std::string Read(FileSystem& files, const std::string& path) {
    std::string reason;
    const std::unique_ptr<InputFile> file = files.Read(path, reason, 1024);
    // The content is quoted so that an empty file, "''", differs from a step that gives nothing.
    return file ? "'" + std::string(file->Bytes()) + "'" : "fails";
}

std::string List(FileSystem& files, const std::string& path) {
    std::vector<FolderEntry> entries;
    if (!files.ListFolder(path, entries).empty())
        return "fails";
    // Sorting by name keeps the string independent of each system's listing order, and the
    // trailing "/" tells a folder from a file of the same name.
    std::ranges::sort(entries, {}, &FolderEntry::Name);
    std::string text;
    for (const FolderEntry& entry : entries)
        text += entry.Name + (entry.IsFolder ? "/ " : " ");
    return text;
}

std::string Kind(FileSystem& files, const std::string& path) {
    std::string reason;
    switch (files.KindOf(path, reason)) {
    case PathKind::File:
        return "file";
    case PathKind::Folder:
        return "folder";
    // Any other kind, failures included, reads as "missing".
    default:
        return "missing";
    }
}

// The memory file system answers as the system's does, so that what a test
// or a fuzz target finds through it holds on a disk too.
TEST(MemoryFileSystem, AnswersAsTheSystemDoes) {
    const struct {
        const char* Why;
        Step Do;
    } steps[] = {
        {"folders with their parents",
         [](FileSystem& f, const std::string& r) { return Outcome(f.MakeFolders(r + "/a/b")); }},
        {"a file committed",
         [](FileSystem& f, const std::string& r) {
             return Write(f, r + "/a/b/f", "one", false, true) + Read(f, r + "/a/b/f");
         }},
        {"a file replaced only on commit",
         [](FileSystem& f, const std::string& r) {
             // The file is never committed, so the old "one" should still be read, giving
             // "dropped'one'".
             return Write(f, r + "/a/b/f", "two", false, false) + Read(f, r + "/a/b/f");
         }},
        {"no file in a missing folder",
         [](FileSystem& f, const std::string& r) {
             return Write(f, r + "/x/f", "one", false, true);
         }},
        {"a new file never over an old one",
         [](FileSystem& f, const std::string& r) {
             // Here f already exists, so CreateNew returning null gives "fails", and the read that
             // follows shows which content survived.
             return Write(f, r + "/a/b/f", "new", true, true) + Read(f, r + "/a/b/f");
         }},
        {"a new file dropped is gone",
         [](FileSystem& f, const std::string& r) {
             return Write(f, r + "/a/b/g", "new", true, false) + Kind(f, r + "/a/b/g");
         }},
        {"a folder or nothing is not read",
         [](FileSystem& f, const std::string& r) {
             return Read(f, r + "/a") + Read(f, r + "/a/none");
         }},
        {"a folder's entries",
         [](FileSystem& f, const std::string& r) {
             f.MakeFolders(r + "/a/b/c");
             // After this step b holds folder c and file f, giving "c/ f ". Listing a file or a
             // missing path should each give "fails".
             return List(f, r + "/a/b") + List(f, r + "/a/b/f") + List(f, r + "/none");
         }},
        {"a move never over something",
         [](FileSystem& f, const std::string& r) {
             // Step 8 made c, so this move targets an existing path.
             return Outcome(f.Move(r + "/a/b/f", r + "/a/b/c")) + Kind(f, r + "/a/b/f");
         }},
        {"a folder moved with what it holds",
         [](FileSystem& f, const std::string& r) {
             return Outcome(f.Move(r + "/a/b", r + "/a/e")) + List(f, r + "/a") +
                    Read(f, r + "/a/e/f") + Kind(f, r + "/a/e/c");
         }},
        {"no folder through a file",
         [](FileSystem& f, const std::string& r) {
             // f moved into e together with b, so this path runs through a file.
             return Outcome(f.MakeFolders(r + "/a/e/f/x"));
         }},
        {"removed whole, and nothing to remove is no error",
         [](FileSystem& f, const std::string& r) {
             // The second call targets a folder that is already gone and should still give "ok".
             return Outcome(f.RemoveAll(r + "/a/e")) + List(f, r + "/a") +
                    Outcome(f.RemoveAll(r + "/a/e"));
         }},
    };
    TempFolder temp;
    SystemFileSystem disk;
    MemoryFileSystem memory;
    // The result strings hold no paths, so "m" and the temporary folder can serve as different
    // roots.
    const std::string root = temp.Path().string();
    for (const auto& step : steps)
        EXPECT_EQ(step.Do(memory, "m"), step.Do(disk, root)) << step.Why;
}

TEST(MemoryFileSystem, LocksHoldUntilReleased) {
    MemoryFileSystem files;
    files.MakeFolders("m");
    std::string reason;
    auto lock = files.TryLock("m/lock", reason);
    ASSERT_NE(lock, nullptr) << reason;
    EXPECT_EQ(files.TryLock("m/lock", reason), nullptr);
    // An empty reason marks a lock held elsewhere, as opposed to an attempt that failed.
    EXPECT_EQ(reason, "") << "held, not broken";
    lock.reset();
    // Releasing the lock removes its file, not only the hold.
    EXPECT_EQ(Kind(files, "m/lock"), "missing");
    EXPECT_NE(files.TryLock("m/lock", reason), nullptr);
}

} // namespace
