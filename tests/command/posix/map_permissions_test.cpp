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

} // namespace
