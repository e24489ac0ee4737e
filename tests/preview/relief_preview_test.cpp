#include "preview/render_preview.h"
#include "terrain/kit.h"
#include "terrain/terrain_plan.h"

#include "empty_layout.h"
#include "expected_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A plan of one region whose every cell is a level-0 floor, to which tests
// add what they look for.
class HandMadePlan {
public:
    HandMadePlan(std::int32_t width, std::int32_t height) {
        Plan.Shape = {1, 1, width, height};
        Plan.Width = width;
        Plan.Height = height;
        Plan.Settings = {60, 3, 1, 4};
        const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        Plan.Map = CellMap(Plan.Shape);
        Plan.PieceAt.assign(cells, 0);
        for (std::int32_t i = 0; i < width; ++i)
            for (std::int32_t j = 0; j < height; ++j)
                Add({.I = i, .J = j, .Kind = PieceKind::Floor});
    }

    // The piece takes its cells, which get its level.
    void Add(const TerrainPiece& piece) {
        const PieceCells cells = CellsOf(piece);
        for (std::size_t c = 0; c < cells.Count; ++c) {
            const std::size_t cell = Plan.Index(cells.Cells[c]);
            Plan.PieceAt[cell] = static_cast<std::int32_t>(Plan.Pieces.size());
            Plan.Map.Cells[cell].Level = piece.Level;
        }
        Plan.Pieces.push_back(piece);
    }

    TerrainPlan Plan;
};

// The pixel under a place of the region, in metres, at 8 px/m.
Rgba PixelAt(const PreviewImage& image, double along, double across) {
    return image.At(static_cast<int>(std::floor(along * 8)),
                    static_cast<int>(std::floor(across * 8)));
}

// One region of 8 x 8 cells of 4 m at 8 px/m, a cell 32 pixels wide. Cell
// (i, j) spans 4i to 4i + 4 m across and 4j to 4j + 4 m down; sides face -j
// (up), +i (right), +j (down) and -i (left), and a piece turned r quarter
// turns has its unturned side s on side s + r.
TEST(ReliefPreview, DrawsLevelsCliffsCornersAndRampsWhereThePlanPutsThem) {
    HandMadePlan hand(8, 8);
    hand.Add({.I = 1, .J = 1, .Kind = PieceKind::Floor, .Level = 1});
    hand.Add({.I = 2, .J = 1, .Kind = PieceKind::Floor, .Level = 2});
    hand.Add({.I = 3, .J = 1, .Kind = PieceKind::Floor, .Level = 3});
    // Unturned, a wall's bottom (side 0) faces up, towards the light, its
    // top (side 2) down; turned twice, the other way round.
    hand.Add({.I = 1, .J = 3, .Kind = PieceKind::Wall, .Turn = 0, .Rise = 4});
    hand.Add({.I = 2, .J = 3, .Kind = PieceKind::Wall, .Turn = 2, .Rise = 4});
    hand.Add({.I = 3, .J = 3, .Kind = PieceKind::Wall, .Turn = 2, .Rise = 12});
    // Unturned, an outward corner's laterals are its right and lower sides:
    // the plateau's corner is the cell's lower right corner.
    hand.Add({.I = 4, .J = 3, .Kind = PieceKind::OuterCorner, .Turn = 0, .Rise = 4});
    // Unturned, a ramp covers (6, 1) and (6, 2) and rises downwards; turned
    // once, it covers (1, 6) and (0, 6) and rises to the left.
    hand.Add({.I = 6, .J = 1, .Kind = PieceKind::Ramp, .Turn = 0, .Rise = 4});
    hand.Add({.I = 1, .J = 6, .Kind = PieceKind::Ramp, .Turn = 1, .Rise = 4});
    hand.Plan.Start = {5, 6};
    const std::vector<RegionLayout> world{Empty(8, 8)};
    const PreviewImage image = RenderPreview(world, hand.Plan);
    ASSERT_EQ(image.Width, 256);

    const struct {
        double Along, Across; // metres
        Rgba Colour;
        const char* Reason;
    } cases[] = {
        {2, 2, PreviewColours::Ground, "a floor of level 0 is the ground"},
        {6, 6, PreviewColours::Levels[1], "level 1"},
        {10, 6, PreviewColours::Levels[2], "level 2"},
        {14, 6, PreviewColours::Levels[3], "level 3"},
        {6, 14, PreviewColours::CliffLit, "a cliff facing the light"},
        {6, 15.8, PreviewColours::Lip, "its lip along its top, the lower edge here"},
        {6, 12.2, PreviewColours::Foot, "its foot along its bottom, the upper edge here"},
        {10, 14, PreviewColours::CliffShade, "a cliff facing away from the light"},
        {10, 12.2, PreviewColours::Lip, "its lip above"},
        {10, 15.8, PreviewColours::Foot, "its foot below"},
        {10, 15.3, PreviewColours::CliffShade, "an eighth of the cell wide"},
        {14, 15.3, PreviewColours::Foot, "a 12 m cliff's foot three times as wide"},
        {14, 14.2, PreviewColours::CliffShade, "but no wider"},
        {19, 15, PreviewColours::CliffLit, "an outward corner round the plateau's corner"},
        {16.3, 12.3, PreviewColours::Ground, "rounded: the lower ground beyond its bend"},
        {26, 7, PreviewColours::Arrow, "the arrow's shaft along the ramp"},
        {24.3, 7, PreviewColours::Ramp, "the ramp beside the arrow"},
        {25.2, 9.3, PreviewColours::Arrow, "the arrow's head at the upper end"},
        {25.2, 5.5, PreviewColours::Ramp, "no head at the lower end"},
        {2.7, 25.2, PreviewColours::Arrow, "a turned ramp's head at its upper, left end"},
        {6.5, 25.2, PreviewColours::Ramp, "and none at its lower, right end"},
        {22, 26, PreviewColours::Start, "the start in the plan's start cell"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelAt(image, c.Along, c.Across), c.Colour) << c.Reason;

    // Every system draws the same picture, pixel for pixel: it was drawn on
    // Linux, and the Windows build must meet it under Wine.
    EXPECT_TRUE(MatchesPicture(image, "relief_8x8.png"));
}

// Two regions of 4 x 4 cells side by side, snow and desert: each terrace
// and ramp in its region's colours, cliffs alike in both.
TEST(ReliefPreview, EachRegionInItsThemesColours) {
    HandMadePlan hand(8, 4);
    hand.Plan.Shape = {2, 2, 4, 4};
    hand.Add({.I = 1, .J = 1, .Kind = PieceKind::Floor, .Level = 1});
    hand.Add({.I = 5, .J = 1, .Kind = PieceKind::Floor, .Level = 1});
    hand.Add({.I = 2, .J = 1, .Kind = PieceKind::Ramp, .Turn = 0, .Rise = 4});
    hand.Add({.I = 6, .J = 1, .Kind = PieceKind::Ramp, .Turn = 0, .Rise = 4});
    hand.Add({.I = 1, .J = 3, .Kind = PieceKind::Wall, .Turn = 0, .Rise = 4});
    hand.Add({.I = 5, .J = 3, .Kind = PieceKind::Wall, .Turn = 0, .Rise = 4});
    hand.Plan.Start = {3, 3};
    hand.Plan.RegionStarts = {{3, 3}, {7, 3}};
    std::vector<RegionLayout> world(2, Empty(4, 4));
    world[0].Theme = RegionTheme::Snow;
    world[1].Theme = RegionTheme::Desert;
    const PreviewImage image = RenderPreview(world, hand.Plan);
    ASSERT_EQ(image.Width, 256);
    const ThemePalette& snow = PaletteOf(RegionTheme::Snow);
    const ThemePalette& desert = PaletteOf(RegionTheme::Desert);
    const struct {
        double Along, Across; // metres
        Rgba Colour;
        const char* Reason;
    } cases[] = {
        {2, 6, snow.Ground, "the snow's lowest ground"},
        {30, 2, desert.Ground, "the desert's"},
        {6, 6, snow.Levels[1], "a snow terrace"},
        {22, 6, desert.Levels[1], "a desert terrace"},
        {8.3, 7, snow.Ramp, "a ramp on snow"},
        {24.3, 7, desert.Ramp, "a ramp in the desert, darker than the sand"},
        {6, 13, PreviewColours::CliffLit, "a cliff on snow"},
        {22, 13, PreviewColours::CliffLit, "a cliff in the desert, alike"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelAt(image, c.Along, c.Across), c.Colour) << c.Reason;
}

TEST(ReliefPreview, AFlatPlanDrawsTheFlatPicture) {
    std::vector<RegionLayout> world(3, Empty(4, 2));
    world[1].Settings.Clearing = 3;
    TerrainPlan flat;
    flat.Shape = {2, 3, 4, 2};
    EXPECT_EQ(RenderPreview(world, flat).Bytes, RenderPreview(world, 2).Bytes);
}

// 2,100 cells of 4 m across fit 1,050 pixels at 1/8 px/m: half a pixel a
// cell. A pixel shows the second of its two cells, or a cliff in either.
TEST(ReliefPreview, CellsSmallerThanAPixelStillShow) {
    HandMadePlan hand(2100, 2);
    hand.Add({.I = 1001, .J = 1, .Kind = PieceKind::Floor, .Level = 2});
    hand.Add({.I = 1201, .J = 1, .Kind = PieceKind::Wall, .Rise = 4});
    hand.Add({.I = 1400, .J = 1, .Kind = PieceKind::Wall, .Rise = 4});
    const std::vector<RegionLayout> world{Empty(2100, 2)};
    const PreviewImage image = RenderPreview(world, hand.Plan, 1050);
    ASSERT_EQ(image.Width, 1050);
    ASSERT_EQ(image.Height, 1);
    EXPECT_EQ(image.At(500, 0), PreviewColours::Levels[2]);
    EXPECT_EQ(image.At(600, 0), PreviewColours::CliffLit);
    EXPECT_EQ(image.At(700, 0), PreviewColours::CliffLit) << "a cliff in the first cell";
    EXPECT_EQ(image.At(803, 0), PreviewColours::Ground);
}

} // namespace
