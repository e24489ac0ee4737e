#include "generate_command_fixture.h"

#include <array>
#include <set>
#include <sstream>

namespace {

// Maps with themed regions: every node a piece of the generic kit (floors
// without relief), objects of the region's own theme, worlds that mix
// themes stitched as one.
class ThemeMapTest : public GenerateCommandTest {
protected:
    std::array<std::array<TypeSelection, 3>, ThemeCount> themeLists;

    // Every type of the theme selected, the way a front end hands them on.
    void SelectAllOf(RegionTheme theme) {
        auto& lists = themeLists[static_cast<std::size_t>(theme)];
        lists = {TypeSelection(RockTypes(theme).DisplayNames()),
                 TypeSelection(TreeTypes(theme).DisplayNames()),
                 TypeSelection(FoliageTypes(theme).DisplayNames())};
        inputs.Types[static_cast<std::size_t>(theme)] = {&lists[0], &lists[1], &lists[2]};
    }
    void SetTheme(int region, RegionTheme theme) {
        Region(region).Theme = theme;
        SelectAllOf(theme);
    }

    // The local ids of the meshes the region's mesh index lists.
    std::set<std::uint32_t> IndexedMeshes(int region) {
        std::istringstream index(
            File("regions/region_" + std::to_string(region + 1) + "/index/node_mesh_index.gas"));
        std::set<std::uint32_t> listed;
        for (std::string line; std::getline(index, line);)
            if (line.starts_with("\t0x"))
                listed.insert(static_cast<std::uint32_t>(
                    std::stoul(line.substr(3, 8), nullptr, 16) & 0xFFFFF));
        return listed;
    }
};

bool IsFloor(std::uint32_t meshId) {
    return meshId >= 0x6a7 && meshId <= 0x6aa; // flr_04x04-v0 .. v3
}

std::set<std::string> TemplatesOf(RegionTheme theme) {
    std::set<std::string> names;
    for (const TCatalog* catalog : {&RockTypes(theme), &TreeTypes(theme), &FoliageTypes(theme)})
        for (int row = 0; row < catalog->Count(); ++row)
            names.insert(catalog->TemplateFor(catalog->DisplayName(row)));
    return names;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A flat snow region: one generic floor per node, every one in the mesh
// index, objects of snow templates only, and a map the check finds sound.
TEST_F(ThemeMapTest, AFlatThemedRegionIsAllGenericFloors) {
    SetTheme(0, RegionTheme::Snow);
    const GenerateSummary summary = Run();
    EXPECT_EQ(summary.Nodes, 32 * 32);
    EXPECT_FALSE(summary.Relief) << "no relief was asked for";
    EXPECT_NE(SummaryText(summary).find("\rRegions: 1\rTheme: Snow\rNodes: 1024\r"),
              std::string::npos);

    const TNodeList& nodes = Region().Nodes;
    ASSERT_FALSE(nodes.IsGrid()) << "the kit's pieces in place of the grid";
    ASSERT_EQ(nodes.All().size(), 32u * 32u);
    std::set<std::uint32_t> used;
    for (const TNode& node : nodes.All()) {
        const std::uint16_t mesh = nodes.Meshes[node.Mesh].Id;
        EXPECT_TRUE(IsFloor(mesh)) << std::hex << mesh;
        used.insert(mesh);
    }
    EXPECT_GT(used.size(), 1u) << "the floors' variants differ";
    EXPECT_EQ(IndexedMeshes(0), used);
    const std::string list = File("regions/region_1/terrain_nodes/nodes.gas");
    EXPECT_EQ(Count(list, "texsetabbr = sn02;"), 32u * 32u);
    EXPECT_EQ(list.find("0x00000c17"), std::string::npos) << "Classic's mesh";

    const std::set<std::string> snow = TemplatesOf(RegionTheme::Snow);
    ASSERT_FALSE(Region().Objects.empty());
    for (const TNodeObject& object : Region().Objects)
        EXPECT_EQ(snow.count(object.TemplateName), 1u) << object.TemplateName;
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Classic beside snow: both regions on the generic kit, each with its own
// plants, the border stitched node to node, and the summary names each.
TEST_F(ThemeMapTest, AWorldMixingClassicAndSnowIsOneSoundLandscape) {
    MakeWorld(2, 1, "16", "12");
    SelectAllOf(RegionTheme::Classic);
    SetTheme(1, RegionTheme::Snow);
    const GenerateSummary summary = Run();
    EXPECT_NE(SummaryText(summary).find("\rThemes: region_1 Classic, region_2 Snow\r"),
              std::string::npos);

    for (int r = 0; r < 2; ++r) {
        const std::set<std::uint32_t> meshes = IndexedMeshes(r);
        ASSERT_FALSE(meshes.empty());
        for (const std::uint32_t mesh : meshes)
            EXPECT_TRUE(IsFloor(mesh)) << "region " << r + 1 << ": " << std::hex << mesh;
    }
    const std::set<std::string> classic = TemplatesOf(RegionTheme::Classic);
    const std::set<std::string> snow = TemplatesOf(RegionTheme::Snow);
    for (const TNodeObject& object : Region(0).Objects)
        EXPECT_EQ(classic.count(object.TemplateName), 1u) << object.TemplateName;
    for (const TNodeObject& object : Region(1).Objects)
        EXPECT_EQ(snow.count(object.TemplateName), 1u) << object.TemplateName;
    EXPECT_EQ(Count(File("index/stitch_index.gas"), "\t\t* = "), 2u * 12u)
        << "one stitch per node along the border, listed from both sides";
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The example of the command line: snow with relief, over four regions.
TEST_F(ThemeMapTest, SnowWithReliefIsSound) {
    MakeWorld(2, 2, "32", "32");
    for (int r = 0; r < 4; ++r)
        SetTheme(r, RegionTheme::Snow);
    inputs.Relief = {40, 1, 1, 4};
    random.State = 3;
    const GenerateSummary summary = Run();
    ASSERT_TRUE(summary.Relief);
    EXPECT_NE(SummaryText(summary).find("\rTheme: Snow\r"), std::string::npos);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// A front end that hands no lists for a region's theme, or another theme's
// names, is told so before anything is drawn or written.
TEST_F(ThemeMapTest, ListsNotOfTheRegionsThemeAreRefused) {
    MakeWorld(2, 1, "8", "8");
    Region(1).Theme = RegionTheme::Desert;
    EXPECT_EQ(Failure(), "No type lists were given for the Desert theme of region 'region_2'");
    EXPECT_TRUE(NothingWritten());

    inputs.Types[static_cast<std::size_t>(RegionTheme::Desert)] = {&rocks, &trees, &foliage};
    EXPECT_EQ(Failure(), "Region 'region_2' (Desert) has no rock type 'Rock - Extra Small'");
    EXPECT_TRUE(NothingWritten());
    EXPECT_EQ(random.State, 1u) << "nothing was drawn";
}

} // namespace
