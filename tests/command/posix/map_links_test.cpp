#include "generate_command_fixture.h"

namespace fs = std::filesystem;

namespace {

// The work folder and its backups are entered through no link: a link
// there is refused, named, and nothing behind it is removed or moved.
TEST_F(GenerateCommandTest, LinksInTheWorkFolderAreRefused) {
    const fs::path work = temp.Path() / ".terrasow";
    const fs::path elsewhere = temp.Path() / "elsewhere";
    const struct {
        fs::path Link;
        const char* Why;
    } cases[] = {
        {work / "backups", "the backups folder"},
        {work, "the work folder"},
    };
    for (const auto& c : cases) {
        fs::remove_all(temp.Path());
        fs::create_directories(temp.Path());
        Run();
        fs::remove_all(c.Link);
        fs::create_directories(c.Link.parent_path());
        // Backups of this version's names and an earlier one's, and a build.
        for (const char* name :
             {"my_map-1-2026-01-01-000000", "my_map-2-2026-01-01-000000",
              "my_map-3-2026-01-01-000000", "my_map-2026-01-01-000000", "my_map-2026-01-02-000000",
              "my_map-2026-01-03-000000", "my_map.new1"}) {
            fs::create_directories(elsewhere / name);
            WriteFile(elsewhere / name / "precious.txt", "years of work");
        }
        fs::create_directory_symlink(elsewhere, c.Link);
        const TreeSnapshot behind = Snapshot(elsewhere);
        ASSERT_EQ(behind.size(), 14u) << "seven folders, a file in each";
        const TreeSnapshot mapBefore = Snapshot(folder);

        EXPECT_EQ(Failure(), "The folder " + c.Link.string() +
                                 " is a symbolic link: Terrasow enters no link where it builds "
                                 "maps and keeps their backups, so that it never removes "
                                 "anything elsewhere. Remove the link and try again.")
            << c.Why;
        EXPECT_EQ(Snapshot(elsewhere), behind) << c.Why;
        EXPECT_EQ(Snapshot(folder), mapBefore) << c.Why;
    }
}

// A link a backup's or a build's name is taken by goes as a link.
TEST_F(GenerateCommandTest, LinksInsideTheWorkFolderAreRemovedNotFollowed) {
    const fs::path work = temp.Path() / ".terrasow";
    const fs::path elsewhere = temp.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    WriteFile(elsewhere / "precious.txt", "years of work");
    Run();
    fs::create_directories(work / "backups");
    fs::create_directory_symlink(elsewhere, work / "backups/my_map-1-2026-01-01-000000");
    fs::create_directory_symlink(elsewhere, work / "my_map.new1");
    for (int run = 0; run < 4; ++run)
        Run();
    EXPECT_FALSE(fs::is_symlink(work / "backups/my_map-1-2026-01-01-000000"));
    EXPECT_FALSE(fs::is_symlink(work / "my_map.new1"));
    EXPECT_EQ(ReadFile(elsewhere / "precious.txt"), "years of work");
}

} // namespace
