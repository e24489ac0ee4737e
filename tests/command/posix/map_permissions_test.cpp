#include "generate_command_fixture.h"

namespace fs = std::filesystem;

namespace {

using Perms = fs::perms;

// The new map replaces the old one whole, but what the user allowed whom
// stays as it was, file by file and for the folder itself.
TEST_F(GenerateCommandTest, ReplacedMapKeepsItsPermissions) {
    Run();
    const fs::path main = fs::path(folder) / "main.gas";
    const fs::path nodes = fs::path(folder) / "regions/region_1/terrain_nodes/nodes.gas";
    const Perms usual = fs::status(nodes).permissions();
    fs::permissions(main, Perms::owner_read | Perms::owner_write);
    fs::permissions(folder, Perms::owner_all);
    Run();
    EXPECT_EQ(fs::status(main).permissions(), Perms::owner_read | Perms::owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), Perms::owner_all);
    EXPECT_EQ(fs::status(nodes).permissions(), usual);
}

// An empty folder the map goes into keeps the permissions it had too.
TEST_F(GenerateCommandTest, EmptyMapFolderKeepsItsPermissions) {
    fs::create_directories(folder);
    fs::permissions(folder, Perms::owner_all);
    Run();
    EXPECT_EQ(fs::status(folder).permissions(), Perms::owner_all);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "main.gas"));
    EXPECT_EQ(
        std::distance(fs::directory_iterator(temp.Path() / ".terrasow"), fs::directory_iterator()),
        0)
        << "nothing of the empty folder is left aside";
}

// A map folder of mode 555 gives its permissions to the new map only once
// it is in place: a build the program cannot remove, left by a run that
// failed or was killed, would block every later run.
TEST_F(GenerateCommandTest, BuildFoldersStayWritableUntilInPlace) {
    Run();
    const fs::path regions = fs::path(folder) / "regions";
    const Perms readOnly = Perms::owner_read | Perms::owner_exec | Perms::group_read |
                           Perms::group_exec | Perms::others_read | Perms::others_exec;
    fs::permissions(regions, readOnly);
    fs::permissions(folder, readOnly);
    FaultyFileSystem killing;
    killing.MovesBeforeKill = 0;
    GenerateServices doomed{random, guidSource, clock, killing};
    EXPECT_THROW(RunGenerate(map, inputs, doomed), FaultyFileSystem::SimulatedKill);
    const fs::path build = temp.Path() / ".terrasow/my_map.new1";
    for (const fs::path& left : {build, build / "regions"})
        EXPECT_NE(fs::status(left).permissions() & Perms::owner_write, Perms::none) << left;

    const GenerateSummary summary = Run();
    EXPECT_FALSE(fs::exists(build));
    EXPECT_EQ(fs::status(folder).permissions(), readOnly);
    EXPECT_EQ(fs::status(regions).permissions(), readOnly);
    fs::permissions(folder, Perms::owner_all);
    fs::permissions(regions, Perms::owner_all);
    fs::permissions(summary.Backup, Perms::owner_all);
    fs::permissions(fs::path(summary.Backup) / "regions", Perms::owner_all);
}

} // namespace
