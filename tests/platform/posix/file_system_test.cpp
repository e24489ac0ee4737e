#include "platform/file_system.h"

#include "split_path_cases.h"
#include "system_reasons.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::perms Permissions(const std::string& path) {
    return fs::status(path).permissions();
}

// Replacing a file must not widen or narrow who may read it: the settings
// file may be private, a map may be shared with a group.
TEST(PosixFileSystem, ReplacedFileKeepsItsPermissions) {
    TempFolder temp;
    const std::string path = temp / "user.reg";
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_all | fs::perms::group_read}) {
        WriteFile(path, "old");
        fs::permissions(path, mode);
        std::string reason;
        const auto file = SystemFiles().Create(path, reason);
        ASSERT_TRUE(file) << reason;
        ASSERT_EQ(file->Write("new", 3), "");
        ASSERT_EQ(file->Commit(), "");
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(Permissions(path), mode);
    }
}

// The system's own refusal of a write (here a file size limit, as a full disk
// would) is reported with its reason, and the target keeps its content.
TEST(PosixFileSystem, WriteTheSystemRefusesKeepsTheOldFile) {
    TempFolder temp;
    const std::string path = temp / "nodes.gas";
    WriteFile(path, "old");
    std::string reason;
    const auto file = SystemFiles().Create(path, reason);
    ASSERT_TRUE(file) << reason;

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string block(8192, 'x');
    const std::string failure = file->Write(block.data(), block.size());
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(failure, "File too large");
    EXPECT_EQ(ReadFile(path), "old");
}

TEST(PosixSplitPath, RootsAndBackslashes) {
    const SplitPathCase cases[] = {
        {"the root written twice", "//", "/", ""},
        {"a name below a doubled root", "//my_map", "/", "my_map"},
        {"a backslash is part of a name", "maps\\my_map", ".", "maps\\my_map"},
        {"a name of dots", "a/..", "a", ".."},
    };
    ExpectSplits(cases);
}

TEST(PosixFileSystem, KindOfFollowsLinks) {
    TempFolder temp;
    fs::create_directory(temp / "target");
    fs::create_directory_symlink(temp / "target", temp / "to folder");
    fs::create_symlink(temp / "missing", temp / "to nothing");
    fs::create_symlink(temp / "loop", temp / "loop");
    const struct {
        const char* Reason;
        std::string Path;
        PathKind Expected;
        std::string ExpectedReason;
    } cases[] = {
        {"a link to a folder is a folder", temp / "to folder", PathKind::Folder, ""},
        {"a link to nothing is missing", temp / "to nothing", PathKind::Missing, ""},
        {"a link to itself cannot be told", temp / "loop", PathKind::Missing,
         "Too many levels of symbolic links"},
        {"nor a name past the system's limit", temp / std::string(NAME_MAX + 1, 'n'),
         PathKind::Missing, NameTooLongReason},
    };
    for (const auto& c : cases) {
        std::string reason = "left over";
        EXPECT_EQ(SystemFiles().KindOf(c.Path, reason), c.Expected) << c.Reason;
        EXPECT_EQ(reason, c.ExpectedReason) << c.Reason;
    }
}

// Removing a map that holds a link, or a link to a map, must never remove
// what the link leads to: that may be the user's own folder.
TEST(PosixFileSystem, RemoveAllRemovesLinksNotWhatTheyLeadTo) {
    const struct {
        const char* Reason;
        std::string Removed; // below the temporary folder
        std::string Gone;
    } cases[] = {
        {"the link itself", "link", "link"},
        {"the link written as a folder", "link/", "link"},
        {"a link inside the tree", "tree", "tree"},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        fs::create_directories(temp / "target/inner");
        WriteFile(temp / "target/inner/mine.txt", "mine");
        fs::create_directory_symlink(temp / "target", temp / "link");
        fs::create_directory(temp / "tree");
        fs::create_directory_symlink(temp / "target", temp / "tree/link");
        EXPECT_EQ(SystemFiles().RemoveAll(temp / c.Removed), "") << c.Reason;
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp / c.Gone))) << c.Reason;
        EXPECT_EQ(ReadFile(temp / "target/inner/mine.txt"), "mine") << c.Reason;
    }
}

// The system's refusal of one file in the tree is what RemoveAll reports.
// An immutable file is refused even to root; only root may mark one.
TEST(PosixFileSystem, RemoveAllReportsAFileTheSystemKeeps) {
    TempFolder temp;
    fs::create_directory(temp / "my_map");
    const std::string kept = temp / "my_map/main.gas";
    WriteFile(kept, "");
    const auto setFlags = [&](int flags) {
        const int file = ::open(kept.c_str(), O_RDONLY);
        const bool done = file >= 0 && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        if (file >= 0)
            ::close(file);
        return done;
    };
    if (!setFlags(FS_IMMUTABLE_FL))
        GTEST_SKIP() << "this user or file system cannot make a file immutable";
    const std::string reason = SystemFiles().RemoveAll(temp / "my_map");
    setFlags(0);
    EXPECT_EQ(reason, "Operation not permitted");
    EXPECT_TRUE(fs::exists(kept));
}

TEST(PosixFileSystem, CopyPermissionsGivesTheModeBits) {
    TempFolder temp;
    const struct {
        const char* Reason;
        bool Folder;
        fs::perms From;
        fs::perms To;
    } cases[] = {
        {"a private file", false, fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read},
        {"a folder shared with a group", true, fs::perms::owner_all | fs::perms::group_all,
         fs::perms::owner_all},
    };
    for (const auto& c : cases) {
        const std::string from = temp / (std::string(c.Reason) + " from");
        const std::string to = temp / (std::string(c.Reason) + " to");
        for (const auto& [path, mode] : {std::pair{from, c.From}, {to, c.To}}) {
            if (c.Folder)
                fs::create_directory(path);
            else
                WriteFile(path, "");
            fs::permissions(path, mode);
        }
        EXPECT_EQ(SystemFiles().CopyPermissions(from, to), "") << c.Reason;
        EXPECT_EQ(Permissions(to), c.From) << c.Reason;
    }
    EXPECT_EQ(SystemFiles().CopyPermissions(temp / "missing", temp / "also missing"),
              MissingFileReason);
}

// The check before anything is made must agree with the system, which
// counts bytes: a name of up to NAME_MAX, a path shorter than PATH_MAX (that
// counts the closing NUL).
TEST(PosixFileSystem, CheckPathLengthAgreesWithTheSystem) {
    TempFolder temp;
    // A path below the temporary folder of exactly `length` bytes, in names
    // of at most 200 bytes.
    const auto pathOfLength = [&](std::size_t length) {
        std::string path = temp.Path().string();
        while (path.size() < length) {
            const std::size_t left = length - path.size();
            const std::size_t part = left > 400 ? 201 : left > 201 ? left / 2 : left;
            path += '/' + std::string(part - 1, 'p');
        }
        return path;
    };
    const struct {
        const char* Reason;
        std::string Path;
        bool TooLong;
    } cases[] = {
        {"a name of NAME_MAX bytes", temp / std::string(NAME_MAX, 'n'), false},
        {"a name of one byte more", temp / std::string(NAME_MAX + 1, 'n'), true},
        {"a path of PATH_MAX - 1 bytes", pathOfLength(PATH_MAX - 1), false},
        {"a path of PATH_MAX bytes", pathOfLength(PATH_MAX), true},
    };
    for (const auto& c : cases) {
        const std::string expected = c.TooLong ? NameTooLongReason : "";
        EXPECT_EQ(SystemFiles().CheckPathLength(c.Path, false), expected) << c.Reason;
        EXPECT_EQ(SystemFiles().CheckPathLength(c.Path, true), expected) << c.Reason;
        EXPECT_EQ(SystemFiles().MakeFolders(c.Path), expected) << c.Reason << ", made";
    }
}

// A holder that is killed cannot let go itself; the system must.
TEST(PosixFileSystem, LockOfAKilledProcessIsFree) {
    TempFolder temp;
    const std::string path = temp / "my_map.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        std::string reason;
        const auto lock = SystemFiles().TryLock(path, reason);
        const char held = lock ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(held, 'y');

    std::string reason = "left over";
    EXPECT_EQ(SystemFiles().TryLock(path, reason), nullptr) << "held by the other process";
    EXPECT_EQ(reason, "");
    ::kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_TRUE(fs::exists(path)) << "nothing of the dead holder's ran";
    const auto lock = SystemFiles().TryLock(path, reason);
    EXPECT_TRUE(lock) << reason;
}

// Only a regular file is replaced: a device or a pipe stays as it was, a
// link is written through to the file it leads to, and an empty path is
// refused without leaving a temporary file behind.
TEST(PosixFileSystem, CreateReplacesRegularFilesOnly) {
    TempFolder temp;
    const std::string pipe = temp / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string reason;
    for (const std::string& path : {pipe, std::string("/dev/null")}) {
        EXPECT_EQ(SystemFiles().Create(path, reason), nullptr) << path;
        EXPECT_EQ(reason, "Not a regular file") << path;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    WriteFile(temp / "real.png", "old");
    fs::permissions(temp / "real.png", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(temp / "real.png", temp / "link.png");
    const auto file = SystemFiles().Create(temp / "link.png", reason);
    ASSERT_TRUE(file) << reason;
    ASSERT_EQ(file->Write("new", 3), "");
    ASSERT_EQ(file->Commit(), "");
    EXPECT_TRUE(fs::is_symlink(temp / "link.png"));
    EXPECT_EQ(ReadFile(temp / "real.png"), "new");
    EXPECT_EQ(Permissions(temp / "real.png"), fs::perms::owner_read | fs::perms::owner_write);

    const fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    EXPECT_EQ(SystemFiles().Create("", reason), nullptr);
    EXPECT_EQ(reason, MissingFileReason);
    fs::current_path(before);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 3);
}

// What the program made read-only (a permission copied onto a folder it
// built) it can still remove, as the user who made it; the folder above
// keeps its own permissions. Run as an ordinary user, root being allowed
// everything.
TEST(PosixFileSystem, RemoveAllRemovesReadOnlyFoldersOfTheUsersOwn) {
    TempFolder temp;
    const uid_t nobody = 65534;
    if (::geteuid() == 0)
        fs::permissions(temp.Path(), fs::perms::all); // for the ordinary user below
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        const fs::path tree = temp.Path() / "my_map.new1";
        std::error_code error;
        fs::create_directories(tree / "regions/region_1", error);
        WriteFile(tree / "regions/region_1/main.gas", "");
        const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
        fs::permissions(tree / "regions/region_1", readOnly, error);
        fs::permissions(tree / "regions", fs::perms::none, error);
        fs::permissions(tree, readOnly, error);
        const bool removed = SystemFiles().RemoveAll(tree.string()).empty() && !fs::exists(tree);
        ::_exit(removed && !error ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(temp.Path() / "my_map.new1"));
}

// RemoveWithin follows no link on its way: a link there is refused and
// nothing behind it goes; a link at the end goes itself.
TEST(PosixFileSystem, RemoveWithinFollowsNoLink) {
    TempFolder temp;
    fs::create_directories(temp / "target/backups/old");
    WriteFile(temp / "target/backups/old/mine.txt", "mine");
    fs::create_directories(temp / "maps/.terrasow");
    fs::create_directory_symlink(temp / "target/backups", temp / "maps/.terrasow/backups");
    fs::create_directory_symlink(temp / "target", temp / "maps/.terrasow/my_map.new1");
    const std::string maps = temp / "maps";
    EXPECT_TRUE(SystemFiles().IsLink(temp / "maps/.terrasow/backups"));
    EXPECT_TRUE(SystemFiles().IsLink(temp / "maps/.terrasow/backups/"));
    EXPECT_FALSE(SystemFiles().IsLink(temp / "maps/.terrasow"));
    EXPECT_FALSE(SystemFiles().IsLink(temp / "missing"));

    EXPECT_NE(SystemFiles().RemoveWithin(maps, ".terrasow/backups/old"), "");
    EXPECT_EQ(ReadFile(temp / "target/backups/old/mine.txt"), "mine");
    EXPECT_EQ(SystemFiles().RemoveWithin(maps, ".terrasow/my_map.new1"), "");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "maps/.terrasow/my_map.new1")));
    EXPECT_EQ(ReadFile(temp / "target/backups/old/mine.txt"), "mine");
    EXPECT_EQ(SystemFiles().RemoveWithin(maps, ".terrasow/missing/below"), "");
}

TEST(PosixFileSystem, FlushFolderAndFreeSpaceAskTheSystem) {
    TempFolder temp;
    std::string reason;
    EXPECT_EQ(SystemFiles().FlushFolder(temp.Path().string()), "");
    EXPECT_EQ(SystemFiles().FlushFolder(temp / "missing"), MissingFileReason);
    EXPECT_GT(SystemFiles().FreeSpace(temp.Path().string(), reason), 0u);
    EXPECT_EQ(reason, "");
    EXPECT_EQ(SystemFiles().FreeSpace(temp / "missing", reason), 0u);
    EXPECT_EQ(reason, MissingFileReason);
}

// The tree's own files and folders, however deep, and nothing else: a link
// is not followed and a pipe is not opened (it would wait for a writer).
TEST(PosixFileSystem, FlushTreeFlushesTheTreeAlone) {
    TempFolder temp;
    const std::string tree = temp / "tree";
    std::string deep = tree;
    for (int level = 0; level < 40; ++level)
        deep = JoinPath(deep, "d");
    ASSERT_EQ(SystemFiles().MakeFolders(deep), "");
    std::string reason;
    for (const std::string& path : {JoinPath(tree, "main.gas"), JoinPath(deep, "nodes.gas")}) {
        const std::unique_ptr<OutputFile> file = SystemFiles().CreateNew(path, reason);
        ASSERT_TRUE(file) << reason;
        ASSERT_EQ(file->Write("[t:map,n:map]\r\n", 15), "");
        ASSERT_EQ(file->Commit(), "");
    }
    ASSERT_EQ(::mkfifo((tree + "/pipe").c_str(), 0600), 0);
    fs::create_directories(temp / "elsewhere");
    fs::create_directory_symlink(temp / "elsewhere", temp / "tree/link");

    EXPECT_EQ(SystemFiles().FlushTree(tree), "");
    EXPECT_EQ(ReadFile(JoinPath(deep, "nodes.gas")), "[t:map,n:map]\r\n");
    EXPECT_EQ(SystemFiles().FlushTree(temp / "missing"), MissingFileReason);
}

} // namespace
