#include "platform/file_system.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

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

} // namespace
