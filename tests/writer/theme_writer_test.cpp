#include "map/catalog.h"
#include "map/generate.h"
#include "temp_folder.h"
#include "terrain/kit.h"
#include "writer/light_file.h"
#include "writer/node_list.h"
#include "writer/object_files.h"
#include "writer/region_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace fs = std::filesystem;

namespace {

// The kit's piece of the given kind, turned and raised as a plan has it.
TerrainPiece Piece(PieceKind kind, std::uint8_t variant = 0) {
    TerrainPiece piece;
    piece.Kind = kind;
    piece.Variant = variant;
    piece.Rise = kind == PieceKind::Floor ? 0 : 4;
    return piece;
}

// A 4 x 4 region generated with predictable GUIDs and laid on the kit by
// hand as a flat world on the kit lays it: every cell a 4 m floor, its
// variant taken from its cell, linked as the grid is, the meshes listed by
// local id; the target is the centre cell's node. The region is the map's second, so that its
// number shows in the mesh range and the lights' names.
class ThemeWriterTest : public testing::Test {
protected:
    static constexpr int Number = 2;
    TempFolder temp;
    MapTexts texts{temp / "map", "d", "n", "Jane"};
    TRegion region;
    WriteLog log;

    void Build(RegionTheme theme) {
        region.Theme = theme;
        region.Width = 4;
        region.Height = 4;
        region.RockCoverage = 2;
        region.TreeCoverage = 1;
        region.FoliageCoverage = 1;
        CountingGuidSource source(0x40);
        NodeGuids guids(source);
        RandomSource random(5);
        TypeSelection rocks({RockTypes(theme).DisplayName(0)}),
            trees({TreeTypes(theme).DisplayName(0)}), foliage({FoliageTypes(theme).DisplayName(0)});
        GenerateSources sources{random, guids, rocks, trees, foliage};
        Generate(region, sources);

        // Each node a floor of the kit, variant by variant, in place of the grid.
        std::vector<TNode> nodes;
        std::vector<TNodeMesh> meshes;
        for (std::uint8_t v = 0; v < 4; ++v) {
            const KitPiece& kit = KitOf(Piece(PieceKind::Floor, v));
            meshes.push_back({kit.LocalId, kit.Mesh, true});
        }
        for (int i = 0; i < region.Width; ++i)
            for (int j = 0; j < region.Height; ++j) {
                TNode node = region.Nodes(i, j);
                node.Mesh = static_cast<std::uint8_t>((i + 2 * j) % 4);
                nodes.push_back(node);
            }
        region.Nodes.Assign(std::move(nodes));
        region.Nodes.Meshes = std::move(meshes);
        region.Nodes.Target = 2 * 4 + 2;
    }

    void WriteAll() {
        WriteQueue out(SystemFiles(), log);
        WriteRegionFiles(texts, region, Number, {}, out);
        WriteObjectFiles(region, Number, RegionFolder(texts, region), out);
        WriteNodeList(region, Number, RegionFolder(texts, region), out);
        out.Finish();
        ASSERT_TRUE(log.Ok()) << log.Message();
    }

    std::string File(const std::string& tail) {
        return ReadFile(fs::path(RegionFolder(texts, region)) / tail);
    }
};

// The files the theme changes, whole, against the golden copies: set
// TERRASOW_UPDATE_GOLDEN=1 to write them afresh after a deliberate change,
// then review the diff. Classic's copies were written before themes existed
// and must never change: a Classic region on the kit (as in a world where
// another region has a theme) keeps its full light, no lights and the nodes'
// lines of old.
TEST_F(ThemeWriterTest, SnowAndClassicRegionsMatchTheGoldenFiles) {
    const struct {
        RegionTheme Theme;
        const char* Golden;
    } cases[] = {
        {RegionTheme::Snow, "golden_snow_4x4"},
        {RegionTheme::Classic, "golden_classic_kit_4x4"},
    };
    const char* files[] = {"main.gas", "index/node_mesh_index.gas", "lights/lights.gas",
                           "terrain_nodes/nodes.gas"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        Build(c.Theme);
        WriteAll();
        const fs::path golden = fs::path(TERRASOW_TEST_DATA) / c.Golden;
        for (const char* file : files) {
            if (std::getenv("TERRASOW_UPDATE_GOLDEN")) {
                fs::create_directories((golden / file).parent_path());
                WriteFile(golden / file, File(file));
            }
            EXPECT_EQ(File(file), ReadFile(golden / file)) << file;
        }
    }
}

// Only a themed region's floors are written as outdoor floors; its walls,
// corners and ramps keep the lines every cliff has, and every node names
// its theme's texture set.
TEST(NodeBlockTest, OutdoorLinesOnThemedFloorsOnly) {
    const std::string outdoor = "\t\t\tx nodesection = 0x00000001;\r\n"
                                "\t\t\tb occludes_camera = false;\r\n";
    const std::string closed = "\t\t\tx nodesection = 0xFFFFFFFF;\r\n"
                               "\t\t\tb occludes_camera = true;\r\n";
    const struct {
        RegionTheme Theme;
        PieceKind Kind;
        const std::string& Lines;
        const char* TextureSet;
        const char* Why;
    } cases[] = {
        {RegionTheme::Snow, PieceKind::Floor, outdoor, "sn02", "a themed floor"},
        {RegionTheme::Swamp, PieceKind::Floor, outdoor, "swp", "the shortest texture set"},
        {RegionTheme::Snow, PieceKind::Wall, closed, "sn02", "a cliff keeps its lines"},
        {RegionTheme::Desert, PieceKind::OuterCorner, closed, "dc01", "a corner too"},
        {RegionTheme::DryGrass, PieceKind::RampLeft, closed, "grs02", "and a ramp"},
        {RegionTheme::Classic, PieceKind::Floor, closed, "grs01", "Classic on the kit"},
    };
    for (const auto& c : cases) {
        TRegion region;
        region.Theme = c.Theme;
        const KitPiece& kit = KitOf(Piece(c.Kind, 3));
        region.Nodes.Meshes = {{kit.LocalId, kit.Mesh, true}};
        TNode node;
        node.Guid.Data1 = 0x1234ABCD;
        char block[MaxNodeBlockSize];
        const std::string text(
            block, PutNodeBlock(block, node, MeshLooks(region, 7)[0], TextureSet(c.Theme)));
        EXPECT_NE(text.find("\t\t\tx nodeobject = 0xFFFFFFFF;\r\n" + c.Lines +
                            "\t\t\tb occludes_light = true;\r\n\t\t\ttexsetabbr = " + c.TextureSet +
                            ";\r\n\t\t}\r\n"),
                  std::string::npos)
            << c.Why << ":\n"
            << text;
    }
}

// The names in lights.gas are unique across a map's regions.
TEST(LightIdTest, EveryRegionsLightsHaveNamesOfTheirOwn) {
    std::set<std::uint32_t> ids;
    for (const int number : {1, 2, 3, 255, 256, 4096, 1 << 20})
        for (const RegionLight light : {RegionLight::Sun, RegionLight::Fill})
            EXPECT_TRUE(ids.insert(LightId(number, light)).second) << number;
}

} // namespace
