#include "generate_command_fixture.h"
#include "map/world.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Regions joined edge to edge: every border stitched from both sides, each
// region with its own identity, and a world the map check finds sound.
class WorldTest : public GenerateCommandTest {
protected:
    // A world whose regions hold a few objects each, so its files stay small.
    void MakeWorld(int columns, int rows, const char* width, const char* height) {
        GenerateCommandTest::MakeWorld(columns, rows, width, height);
        for (int k = 0; k < columns * rows; ++k) {
            Region(k).RockCoverage = 2;
            Region(k).TreeCoverage = 1;
            Region(k).FoliageCoverage = 1;
        }
    }
};

// Every file of a small world, byte for byte. Set TERRASOW_UPDATE_GOLDEN=1 to
// write the files afresh after a deliberate change, then review the diff.
TEST_F(WorldTest, SmallWorldMatchesTheGoldenTree) {
    MakeWorld(2, 2, "2", "3");
    Run();

    const fs::path golden = fs::path(TERRASOW_TEST_DATA) / "golden_world_2x2";
    if (std::getenv("TERRASOW_UPDATE_GOLDEN")) {
        fs::remove_all(golden);
        fs::copy(folder, golden, fs::copy_options::recursive);
    }
    const auto files = ListFiles(folder);
    ASSERT_EQ(files, ListFiles(golden));
    for (const std::string& file : files)
        EXPECT_EQ(File(file), ReadFile(golden / file)) << file;
}

// Three columns of two rows, each region 4 wide and 3 high: seven borders,
// every facing pair of edge doors listed once from each side.
TEST_F(WorldTest, EveryBorderIsStitchedBothWaysAndTheCheckFindsItSound) {
    MakeWorld(3, 2, "4", "3");
    Run();
    const int sideBySide = 2 * 2 * 3; // two borders in each row, 3 doors each
    const int aboveBelow = 3 * 4;     // one border in each column, 4 doors each
    const std::string index = File("index/stitch_index.gas");
    EXPECT_EQ(CountLines(index), 3 + 6 * 3 + 2 * (sideBySide + aboveBelow))
        << "a block of three lines for each region, every stitch from both sides";
    EXPECT_NE(index.find("\t[t:stitch_index,n:0x00000006]\r\n\t{\r\n"), std::string::npos);

    // Region 5 sits in the middle of the lower row: left, right and above.
    const std::string helper = File("regions/region_5/editor/stitch_helper.gas");
    for (const char* neighbour : {"region_2", "region_4", "region_6"})
        EXPECT_NE(helper.find(std::string("\t[t:stitch_editor,n:") + neighbour +
                              "]\r\n\t{\r\n\t\t" + "dest_region = " + neighbour + ";\r\n"),
                  std::string::npos)
            << neighbour;
    EXPECT_EQ(helper.find("n:region_1]"), std::string::npos) << "a corner is no border";
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Each region numbers its own objects; nodes are unique across the world.
TEST_F(WorldTest, RegionsHaveTheirOwnGuidAndObjectRange) {
    MakeWorld(2, 1, "2", "2");
    Run();
    const std::string second = File("regions/region_2/objects/non_interactive.gas");
    EXPECT_NE(second.find(",n:0x00200000]"), std::string::npos);
    EXPECT_EQ(second.find(",n:0x001"), std::string::npos);
    EXPECT_NE(File("regions/region_2/main.gas").find("\ti scid_range = 2;\r\n"), std::string::npos);
}

// A stitch the far side does not list back, and one that leads nowhere.
TEST_F(WorldTest, TheCheckFindsBrokenStitches) {
    MakeWorld(2, 1, "2", "2");
    Run();
    const std::string path = (fs::path(folder) / "index/stitch_index.gas").string();
    std::string index = ReadFile(path);
    const std::size_t first = index.find("\t\t* = ");
    const std::size_t firstEnd = index.find("\r\n", first) + 2;
    const std::string removed = index.substr(first, firstEnd - first);
    index.erase(first, firstEnd - first);
    WriteFile(path, index);
    const std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("which the stitch index does not list"), std::string::npos)
        << problems[0];
}

TEST_F(WorldTest, MoreRegionsThanIdentifiersCanNumberAreRefused) {
    map.WorldColumns = 64;
    for (int k = 2; k <= 4096; ++k)
        map.Regions.Add().Name = std::to_string(k);
    EXPECT_EQ(Failure(), "A world may hold at most 4095 regions; 64 x 64 regions make 4096.");
    EXPECT_TRUE(NothingWritten());
}

} // namespace
