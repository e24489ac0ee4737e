#include "generate_command_fixture.h"

#include <cstdlib>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Maps with relief, written whole: the plan's pieces as nodes with the kit's
// meshes, objects on floors only, and a world the map check finds sound.
class ReliefTest : public GenerateCommandTest {};

// Every file of one region of 12 x 12 cells: a plateau 4 m high with its
// cliff and one ramp. Set TERRASOW_UPDATE_GOLDEN=1 to write the files afresh
// after a deliberate change, then review the diff against the kit's rules.
TEST_F(ReliefTest, SmallReliefRegionMatchesTheGoldenTree) {
    MakeWorld(1, 1, "12", "12");
    Region().RockCoverage = 2;
    Region().TreeCoverage = 1;
    Region().FoliageCoverage = 1;
    inputs.Relief = {100, 1, 1, 4};
    const GenerateSummary summary = Run();
    ASSERT_TRUE(summary.Relief);
    EXPECT_EQ(summary.Relief->Plateaus, 1);
    EXPECT_EQ(summary.Relief->Ramps, 1);

    const fs::path golden = fs::path(TERRASOW_TEST_DATA) / "golden_relief_12x12";
    if (std::getenv("TERRASOW_UPDATE_GOLDEN")) {
        fs::remove_all(golden);
        fs::copy(folder, golden, fs::copy_options::recursive);
    }
    const auto files = ListFiles(folder);
    ASSERT_EQ(files, ListFiles(golden));
    for (const std::string& file : files)
        EXPECT_EQ(File(file), ReadFile(golden / file)) << file;
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The world of the command line's example: hills across the borders of four
// regions, every door and stitch consistent.
TEST_F(ReliefTest, AWorldWithReliefIsSound) {
    MakeWorld(2, 2, "32", "32");
    inputs.Relief = {60, 3, 2, 4};
    random.State = 5;
    const GenerateSummary summary = Run();
    ASSERT_TRUE(summary.Relief);
    EXPECT_GT(summary.Relief->Plateaus, 0);
    EXPECT_GE(summary.Relief->Ramps, summary.Relief->Plateaus);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    // Some link crosses a border between two pieces of the kit, not floors.
    const std::string index = File("index/stitch_index.gas");
    EXPECT_NE(index.find("\t[t:stitch_index,n:0x00000004]"), std::string::npos);
}

// Tall cliffs make mesas: no ramp climbs them, and the start is never on one.
TEST_F(ReliefTest, TallCliffsMakeMesasWithoutRamps) {
    MakeWorld(1, 1, "48", "48");
    inputs.Relief = {70, 1, 3, 12};
    const GenerateSummary summary = Run();
    ASSERT_TRUE(summary.Relief);
    EXPECT_GT(summary.Relief->Mesas, 0);
    EXPECT_EQ(summary.Relief->Plateaus, 0);
    EXPECT_EQ(summary.Relief->Ramps, 0);
    EXPECT_NE(
        File("regions/region_1/index/node_mesh_index.gas").find("0x00100A49 = t_xxx_wal_12-thin;"),
        std::string::npos);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Objects stand on floor nodes only, and the mesh index lists exactly the
// meshes the nodes use, each node's mesh_guid in the region's range.
TEST_F(ReliefTest, ObjectsStandOnFloorsAndTheMeshIndexListsWhatIsUsed) {
    MakeWorld(1, 1, "40", "40");
    Region().RockCoverage = 200;
    Region().TreeCoverage = 200;
    Region().FoliageCoverage = 200;
    inputs.Relief = {60, 2, 2, 4};
    inputs.Layout.Clumping = 40;
    Run();
    const TNodeList& relief = Region().Nodes;
    std::set<std::uint32_t> floors;
    std::set<std::uint16_t> used;
    for (const TNode& node : relief.All()) {
        const std::uint16_t mesh = relief.Meshes[node.Mesh].Id;
        used.insert(mesh);
        if (mesh >= 0x6a7 && mesh <= 0x6aa)
            floors.insert(node.Guid.Data1);
    }
    ASSERT_FALSE(Region().Objects.empty());
    for (const TNodeObject& object : Region().Objects)
        EXPECT_EQ(floors.count(static_cast<std::uint32_t>(
                      std::stoul(object.NodeGuidText.substr(2), nullptr, 16))),
                  1u)
            << object.NodeGuidText;

    std::istringstream index(File("regions/region_1/index/node_mesh_index.gas"));
    std::set<std::uint16_t> listed;
    for (std::string line; std::getline(index, line);)
        if (line.starts_with("\t0x")) {
            const auto guid = std::stoul(line.substr(3, 8), nullptr, 16);
            EXPECT_EQ(guid >> 20, 1u) << line;
            listed.insert(static_cast<std::uint16_t>(guid & 0xFFFFF));
        }
    EXPECT_EQ(listed, used);
    EXPECT_NE(File("regions/region_1/main.gas").find("\tx mesh_range = 0x00000001;\r\n\tnotes"),
              std::string::npos);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(ReliefTest, ASettingOutOfRangeIsRefusedBeforeAnythingIsWritten) {
    inputs.Relief = {60, 4, 1, 4};
    EXPECT_EQ(Failure(), "The levels must be from 1 to 3, not 4.");
    EXPECT_TRUE(NothingWritten());
}

} // namespace
