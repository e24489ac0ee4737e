#include "preview/render_preview.h"

#include "empty_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

LaidObject Object(ObjectKind kind, int i, int j) {
    LaidObject object;
    object.Kind = kind;
    object.I = i;
    object.J = j;
    return object;
}

int Sum(Rgba c) {
    return c.R + c.G + c.B;
}

double Distance(Rgba a, Rgba b) {
    return std::hypot(a.R - b.R, a.G - b.G, a.B - b.B);
}

std::string Name(RegionTheme theme) {
    return std::string(ThemeName(theme));
}

// Classic is the picture the preview has always drawn.
TEST(ThemePalette, ClassicKeepsThePreviewsColours) {
    const ThemePalette& classic = PaletteOf(RegionTheme::Classic);
    EXPECT_EQ(classic.Ground, PreviewColours::Ground);
    EXPECT_EQ(classic.GridLine, PreviewColours::GridLine);
    for (std::size_t level = 0; level < 4; ++level)
        EXPECT_EQ(classic.Levels[level], PreviewColours::Levels[level]) << "level " << level;
    EXPECT_EQ(classic.Rock, PreviewColours::Rock);
    EXPECT_EQ(classic.Tree, PreviewColours::Tree);
    EXPECT_EQ(classic.Foliage, PreviewColours::Foliage);
    EXPECT_EQ(classic.Ramp, PreviewColours::Ramp);
}

// Each ground looks like what its theme is, under a grid a shade darker, and
// each terrace reads lighter than the one below.
TEST(ThemePalette, GroundsLookLikeTheirThemes) {
    const struct {
        RegionTheme Theme;
        bool (*Looks)(Rgba);
        const char* Reason;
    } cases[] = {
        {RegionTheme::Grass, [](Rgba c) { return c.G > c.R && c.G > c.B && Sum(c) > 300; },
         "a fresh green"},
        {RegionTheme::Forest,
         [](Rgba c) {
             return c.G > c.R && c.G > c.B && Sum(c) < Sum(PaletteOf(RegionTheme::Grass).Ground);
         },
         "a green darker than grass"},
        {RegionTheme::Snow, [](Rgba c) { return c.B > c.G && c.G >= c.R && c.R > 170; },
         "white-blue"},
        {RegionTheme::Desert, [](Rgba c) { return c.R > c.G && c.G > c.B && c.B > 120; }, "sand"},
        {RegionTheme::Swamp,
         [](Rgba c) { return c.B < c.R && c.B < c.G && std::abs(c.R - c.G) < 16 && Sum(c) < 300; },
         "a dark olive"},
        {RegionTheme::DryGrass,
         [](Rgba c) { return c.R > c.G && c.G > c.B && c.R - c.B > 60 && c.B < 130; },
         "straw, yellower than sand"},
    };
    for (const auto& c : cases) {
        const ThemePalette& palette = PaletteOf(c.Theme);
        EXPECT_TRUE(c.Looks(palette.Ground)) << Name(c.Theme) << ": " << c.Reason;
        EXPECT_NE(palette.Ground, PreviewColours::Ground) << Name(c.Theme);
    }
    for (const RegionTheme theme : AllThemes) {
        const ThemePalette& palette = PaletteOf(theme);
        EXPECT_LE(palette.GridLine.R, palette.Ground.R) << Name(theme);
        EXPECT_LE(palette.GridLine.G, palette.Ground.G) << Name(theme);
        EXPECT_LE(palette.GridLine.B, palette.Ground.B) << Name(theme);
        EXPECT_GE(Sum(palette.Ground) - Sum(palette.GridLine), 40) << Name(theme);
        EXPECT_EQ(palette.Levels[0], palette.Ground) << Name(theme);
        for (std::size_t level = 1; level < 4; ++level)
            EXPECT_GE(Sum(palette.Levels[level]) - Sum(palette.Levels[level - 1]), 24)
                << Name(theme) << " level " << level;
    }
}

// Every plant stands apart from every ground it can stand on, the terraces
// included, and from the other kinds; a ramp from the ground it rises from.
// Classic's colours meet the same margins.
TEST(ThemePalette, PlantsStandApartFromEveryGround) {
    constexpr double PlantMargin = 56;
    constexpr double RampMargin = 36;
    for (const RegionTheme theme : AllThemes) {
        const ThemePalette& palette = PaletteOf(theme);
        const struct {
            Rgba Colour;
            const char* Kind;
        } plants[] = {{palette.Rock, "rock"}, {palette.Tree, "tree"}, {palette.Foliage, "foliage"}};
        for (const auto& plant : plants) {
            for (std::size_t level = 0; level < 4; ++level)
                EXPECT_GE(Distance(plant.Colour, palette.Levels[level]), PlantMargin)
                    << Name(theme) << ": " << plant.Kind << " on level " << level;
            for (const auto& other : plants) {
                if (&other != &plant) {
                    EXPECT_GE(Distance(plant.Colour, other.Colour), PlantMargin)
                        << Name(theme) << ": " << plant.Kind << " against " << other.Kind;
                }
            }
        }
        EXPECT_GE(Distance(palette.Ramp, palette.Ground), RampMargin) << Name(theme);
    }
}

// A region of 8 x 8 nodes at 8 px/m: its ground between the grid lines, a
// line at every node's edge, and each kind of plant in its theme's colour.
TEST(ThemePreview, ARegionIsDrawnInItsThemesColours) {
    for (const RegionTheme theme : AllThemes) {
        RegionLayout layout = Empty(8, 8, theme);
        layout.Objects = {Object(ObjectKind::Rock, 1, 1), Object(ObjectKind::Tree, 6, 1),
                          Object(ObjectKind::Foliage, 1, 6)};
        const PreviewImage image = RenderPreview(layout);
        const ThemePalette& palette = PaletteOf(theme);
        EXPECT_EQ(image.At(40, 16), palette.Ground) << Name(theme);
        EXPECT_EQ(image.At(32, 16), palette.GridLine) << Name(theme);
        EXPECT_EQ(image.At(40, 32), palette.GridLine) << Name(theme) << ", across";
        EXPECT_EQ(image.At(48, 48), palette.Rock) << Name(theme);
        EXPECT_EQ(image.At(208, 48), palette.Tree) << Name(theme);
        EXPECT_EQ(image.At(48, 208), palette.Foliage) << Name(theme);
    }
}

// Snow beside desert above swamp beside Classic, 3 x 3 nodes each: each
// region's ground and grid in its own colours up to the border between them.
TEST(ThemePreview, ThemesMeetAtAStraightSeam) {
    const std::vector<RegionLayout> world{
        Empty(3, 3, RegionTheme::Snow), Empty(3, 3, RegionTheme::Desert),
        Empty(3, 3, RegionTheme::Swamp), Empty(3, 3, RegionTheme::Classic)};
    const PreviewImage image = RenderPreview(world, 2);
    ASSERT_EQ(image.Width, 192);
    const int border = 96; // a region is 12 m, 96 pixels
    const ThemePalette& snow = PaletteOf(RegionTheme::Snow);
    const ThemePalette& desert = PaletteOf(RegionTheme::Desert);
    const ThemePalette& swamp = PaletteOf(RegionTheme::Swamp);
    for (const int y : {2, 40, 90}) {
        EXPECT_EQ(image.At(border - 3, y), snow.Ground) << "snow right up to the border, " << y;
        EXPECT_EQ(image.At(border + 2, y), desert.Ground) << "desert right from it, " << y;
    }
    EXPECT_EQ(image.At(border - 1, 40), PreviewColours::Border);
    EXPECT_EQ(image.At(border + 32, 40), desert.GridLine) << "the desert's grid line";
    EXPECT_EQ(image.At(border - 32, 40), snow.GridLine) << "the snow's grid line";
    EXPECT_EQ(image.At(40, border + 32), swamp.GridLine) << "the swamp's line across";
    EXPECT_EQ(image.At(40, border + 40), swamp.Ground);
    EXPECT_EQ(image.At(border + 40, border + 40), PreviewColours::Ground) << "Classic's";
    EXPECT_EQ(image.At(border + 40, border + 32), PreviewColours::GridLine) << "Classic's";
}

// At a scale that is no whole number the picture's shorter side ends in a
// sliver of a pixel of region: it is the last regions', not the first's.
TEST(ThemePreview, TheLastColumnAndRowAreTheLastRegions) {
    const struct {
        int Width, Height; // nodes of one region
        int X, Y;          // a pixel of the sliver, away from the grid
        RegionTheme Theme;
        const char* Reason;
    } cases[] = {
        {5, 7, 69, 3, RegionTheme::Forest, "the last column, the second region's"},
        {7, 5, 40, 69, RegionTheme::Snow, "the last row, the third region's"},
    };
    for (const auto& c : cases) {
        const std::vector<RegionLayout> world{Empty(c.Width, c.Height, RegionTheme::Classic),
                                              Empty(c.Width, c.Height, RegionTheme::Forest),
                                              Empty(c.Width, c.Height, RegionTheme::Snow),
                                              Empty(c.Width, c.Height, RegionTheme::Snow)};
        const PreviewImage image = RenderPreview(world, 2, 97);
        const double scale = PreviewScale(2 * c.Width, 2 * c.Height, 97);
        ASSERT_LT(2 * std::min(c.Width, c.Height) * NodeSize * scale,
                  std::min(image.Width, image.Height))
            << c.Reason << ": a sliver";
        EXPECT_EQ(image.At(c.X, c.Y), PaletteOf(c.Theme).Ground) << c.Reason;
    }
}

} // namespace
