#include "preview/render_preview.h"

#include "map/catalog.h"

#include "empty_layout.h"
#include "expected_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

LaidObject Object(ObjectKind kind, int i, int j, double x, double z, double scale = 1) {
    LaidObject object;
    object.Kind = kind;
    object.I = i;
    object.J = j;
    object.X = x;
    object.Z = z;
    object.Scale = scale;
    return object;
}

// The pixel under a place of the region.
Rgba PixelAt(const PreviewImage& image, double along, double across, double scale) {
    return image.At(static_cast<int>(std::floor(along * scale)),
                    static_cast<int>(std::floor(across * scale)));
}

TEST(PreviewScale, PictureSizeFollowsTheRegion) {
    const struct {
        int Width, Height, MaxSide;
        int PictureWidth, PictureHeight;
        const char* Reason;
    } cases[] = {
        {1, 1, MaxPreviewSide, 32, 32, "the smallest region, at the largest scale of 8 px/m"},
        {32, 32, MaxPreviewSide, 1024, 1024, "the default map at 8 px/m"},
        {5, 3, MaxPreviewSide, 160, 96, "the first grid index runs across the picture"},
        {256, 256, MaxPreviewSide, 2048, 2048, "the largest region that keeps 2 px/m"},
        {300, 10, MaxPreviewSide, 2048, 69, "a longer region gets fewer pixels a metre"},
        {32, 32, 512, 512, 512, "a smaller bound, a smaller scale"},
        {32, 32, 248, 248, 248, "the window's panel: any scale, not only powers of two"},
        {10, 37, 248, 68, 248, "the longer side fills the panel, the other follows"},
    };
    for (const auto& c : cases) {
        const PreviewImage image = RenderPreview(Empty(c.Width, c.Height), c.MaxSide);
        EXPECT_EQ(image.Width, c.PictureWidth) << c.Reason;
        EXPECT_EQ(image.Height, c.PictureHeight) << c.Reason;
        EXPECT_EQ(image.Bytes.size(),
                  static_cast<std::size_t>(c.PictureWidth * c.PictureHeight * 4))
            << c.Reason;
        EXPECT_EQ(image.Width,
                  std::ceil(c.Width * NodeSize * PreviewScale(c.Width, c.Height, c.MaxSide)))
            << c.Reason;
    }
}

// However the quotient rounds, the picture never passes its bound and a
// region too large for 8 px/m fills it along its longer side.
TEST(PreviewScale, TheLongerSideFillsTheBoundExactly) {
    for (const int maxSide : {97, 248, 250, 1000, MaxPreviewSide})
        for (int nodes = 1; nodes <= 700; ++nodes) {
            const double scale = PreviewScale(nodes, 1, maxSide);
            const auto pixels = static_cast<int>(std::ceil(nodes * NodeSize * scale));
            ASSERT_LE(pixels, maxSide) << nodes << " nodes in " << maxSide;
            if (nodes * NodeSize * 8 >= maxSide)
                ASSERT_EQ(pixels, maxSide) << nodes << " nodes in " << maxSide;
            else
                ASSERT_EQ(scale, 8) << nodes << " nodes in " << maxSide;
        }
}

// A region of 8 x 8 nodes at 8 px/m; the start position is at (18, 18) m
// and the scale bar in the lower left corner, away from every object here.
TEST(RenderPreview, ObjectsAreDiscsOfTheirColourAndSize) {
    const struct {
        LaidObject Object;
        Rgba Colour;
        double Radius; // metres at size factor 1
        const char* Reason;
    } cases[] = {
        {Object(ObjectKind::Tree, 1, 1, 0, 0), PreviewColours::Tree, TreeRadius,
         "a tree at a node's centre"},
        {Object(ObjectKind::Tree, 6, 1, -1.5, 1.25, 1.5), PreviewColours::Tree, TreeRadius,
         "a larger tree off its node's centre"},
        {Object(ObjectKind::Rock, 1, 5, 1.5, -1, 0.5), PreviewColours::Rock, RockRadius,
         "a smaller rock"},
        {Object(ObjectKind::Foliage, 6, 5, 0.75, 0.75), PreviewColours::Foliage, FoliageRadius,
         "a bush"},
    };
    RegionLayout layout = Empty(8, 8);
    for (const auto& c : cases)
        layout.Objects.push_back(c.Object);
    const PreviewImage image = RenderPreview(layout);
    const double scale = PreviewScale(8, 8);
    ASSERT_EQ(scale, 8);

    // Every pixel whose centre lies within the radius has the colour, every
    // one beyond it the ground's or a grid line's.
    for (const auto& c : cases) {
        const GridPoint centre = PointOf(c.Object);
        const double cx = centre.Along * scale;
        const double cy = centre.Across * scale;
        const double r = c.Radius * c.Object.Scale * scale;
        int inside = 0;
        for (int y = static_cast<int>(cy - r) - 2; y <= static_cast<int>(cy + r) + 2; ++y) {
            for (int x = static_cast<int>(cx - r) - 2; x <= static_cast<int>(cx + r) + 2; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d < r - 1e-9) {
                    ++inside;
                    ASSERT_EQ(image.At(x, y), c.Colour) << c.Reason << " at " << x << "," << y;
                } else if (d > r + 1e-9) {
                    const Rgba pixel = image.At(x, y);
                    ASSERT_TRUE(pixel == PreviewColours::Ground ||
                                pixel == PreviewColours::GridLine)
                        << c.Reason << " at " << x << "," << y;
                }
            }
        }
        EXPECT_NEAR(inside, 3.14159 * r * r, 2 * 3.14159 * r) << c.Reason;
    }
}

TEST(RenderPreview, TreesHideWhatGrowsBelowThem) {
    RegionLayout layout = Empty(4, 4);
    layout.Objects = {Object(ObjectKind::Tree, 0, 0, 0, 0), Object(ObjectKind::Foliage, 0, 0, 0, 0),
                      Object(ObjectKind::Rock, 0, 0, 0.5, 0)};
    const PreviewImage image = RenderPreview(layout);
    EXPECT_EQ(PixelAt(image, 2, 2, 8), PreviewColours::Tree) << "a tree over a bush";
    EXPECT_EQ(PixelAt(image, 2.5, 2, 8), PreviewColours::Tree) << "a tree over a rock";
}

TEST(RenderPreview, AnObjectShowsEvenWhereItIsSmallerThanAPixel) {
    RegionLayout layout = Empty(300, 10); // 1 px/m: a bush is half a pixel across
    layout.Objects = {Object(ObjectKind::Foliage, 100, 3, 0.3, 0.3, 0.5)};
    const PreviewImage image = RenderPreview(layout, 1200);
    EXPECT_EQ(PixelAt(image, 402.3, 14.3, 1), PreviewColours::Foliage);
}

TEST(RenderPreview, StartPositionAndClearingAreMarked) {
    RegionLayout layout = Empty(9, 7);
    layout.Settings.Clearing = 10;
    const PreviewImage image = RenderPreview(layout);
    const GridPoint start = StartPoint(9, 7);
    ASSERT_EQ(start.Along, 18);
    ASSERT_EQ(start.Across, 14);
    EXPECT_EQ(PixelAt(image, 18, 14, 8), PreviewColours::Start);
    EXPECT_EQ(PixelAt(image, 18 + 10, 14, 8), PreviewColours::Clearing) << "right of the start";
    EXPECT_EQ(PixelAt(image, 18, 14 - 10, 8), PreviewColours::Clearing) << "above the start";
    EXPECT_EQ(PixelAt(image, 18 + 6, 14 + 8, 8), PreviewColours::Clearing) << "6 m right, 8 m down";
    EXPECT_EQ(PixelAt(image, 18 + 5, 14 + 5, 8), PreviewColours::Ground) << "inside the clearing";
}

TEST(RenderPreview, GridLinesFollowTheNodes) {
    const struct {
        int Width, Height, MaxSide;
        int Line, NoLine; // pixel columns on the top row
        const char* Reason;
    } cases[] = {
        {8, 8, MaxPreviewSide, 32, 31, "a node is 32 px wide at 8 px/m"},
        {256, 256, MaxPreviewSide, 8, 4, "every node still has its line at 2 px/m"},
        {300, 10, 1200, 8, 4, "at 1 px/m a node is 4 px wide: a line every second node"},
        {32, 32, 248, 7, 6, "at 1.9375 px/m a line ends each node: 7.75 px, rounded down"},
        {32, 32, 248, 15, 14, "two nodes: 15.5 px"},
    };
    for (const auto& c : cases) {
        const PreviewImage image = RenderPreview(Empty(c.Width, c.Height), c.MaxSide);
        EXPECT_EQ(image.At(c.Line, 0), PreviewColours::GridLine) << c.Reason;
        EXPECT_EQ(image.At(c.NoLine, 0), PreviewColours::Ground) << c.Reason;
        EXPECT_EQ(image.At(0, c.Line), PreviewColours::GridLine) << c.Reason << ", across";
    }
}

// The bar's length in metres is a round number, and a quarter of the
// picture's width or less.
TEST(RenderPreview, ScaleBarIsARoundNumberOfMetres) {
    const struct {
        int Width, Height;
        double Metres;
        const char* Reason;
    } cases[] = {
        {32, 32, 20, "128 m across: 32 m at most, so 20"},
        {256, 256, 200, "1024 m across: 256 m at most, so 200"},
        {1, 1, 1, "4 m across: 1 m, the shortest bar"},
        {10, 10, 10, "40 m across: exactly 10"},
    };
    for (const auto& c : cases) {
        const PreviewImage image = RenderPreview(Empty(c.Width, c.Height));
        const double scale = PreviewScale(c.Width, c.Height);
        const int cell = std::clamp(image.Width / 400, 1, 4);
        const int row = image.Height - 4 * cell - 1; // the bar's lowest row
        int x = 4 * cell;
        ASSERT_EQ(image.At(x, row), PreviewColours::ScaleBar) << c.Reason;
        while (x < image.Width && image.At(x, row) == PreviewColours::ScaleBar)
            ++x;
        EXPECT_EQ(x - 4 * cell, std::lround(c.Metres * scale)) << c.Reason;
    }
}

// Three regions of 4 x 2 nodes in two columns: the last row is short, the
// borders are drawn where the regions meet, and each region's objects stand
// in their own region.
TEST(RenderPreview, AWorldShowsEveryRegionWithItsBorders) {
    std::vector<RegionLayout> world(3, Empty(4, 2));
    world[2].Objects.push_back(Object(ObjectKind::Tree, 1, 0, 0, 0));
    const PreviewImage image = RenderPreview(world, 2);
    const double scale = PreviewScale(8, 4);
    ASSERT_EQ(image.Width, 8 * 4 * 8);
    ASSERT_EQ(image.Height, 4 * 4 * 8);
    const int border = 4 * 4 * 8; // pixels across one region
    EXPECT_EQ(image.At(border - 1, 5), PreviewColours::Border) << "between regions 1 and 2";
    EXPECT_EQ(image.At(border, 5), PreviewColours::Border);
    EXPECT_EQ(image.At(5, 2 * 4 * 8), PreviewColours::Border) << "between regions 1 and 3";
    EXPECT_NE(image.At(border + 5, 2 * 4 * 8), PreviewColours::Border)
        << "no region below the second";
    // Region 3 sits below region 1: its node (1, 0) centre is 6 m across, 10 m down.
    EXPECT_EQ(PixelAt(image, 6, 8 + 2, scale), PreviewColours::Tree);
}

// A world is one landscape with one clearing, round the start in the first
// region; no other region has one round its own centre.
TEST(RenderPreview, AWorldHasOneClearingRoundTheStart) {
    std::vector<RegionLayout> world(2, Empty(8, 8));
    for (RegionLayout& layout : world)
        layout.Settings.Clearing = 6;
    const PreviewImage image = RenderPreview(world, 2);
    ASSERT_EQ(PreviewScale(16, 8), 8);
    EXPECT_EQ(PixelAt(image, 18 + 6, 18, 8), PreviewColours::Clearing) << "round the start";
    EXPECT_EQ(PixelAt(image, 18, 18 - 6, 8), PreviewColours::Clearing) << "round the start";
    EXPECT_NE(PixelAt(image, 32 + 18 + 6, 18, 8), PreviewColours::Clearing) << "the second region";
    EXPECT_NE(PixelAt(image, 32 + 18, 18 - 6, 8), PreviewColours::Clearing) << "the second region";
}

// Every system draws the same picture from the same seed, pixel for pixel:
// it was drawn on Linux, and the Windows build must meet it under Wine.
TEST(RenderPreview, SamePixelsOnEverySystem) {
    TRegion region;
    region.Width = 24;
    region.Height = 20;
    region.RockCoverage = 80;
    region.TreeCoverage = 300;
    region.FoliageCoverage = 200;
    RandomSource random(2024);
    const TypeSelection rocks(RockTypes().DisplayNames());
    const TypeSelection trees(TreeTypes().DisplayNames());
    const TypeSelection foliage(FoliageTypes().DisplayNames());
    LayoutSources sources{random, rocks, trees, foliage, {70, 3, 12, 40}};
    const PreviewImage image = RenderPreview(LayOut(region, sources));
    EXPECT_TRUE(MatchesPicture(image, "layout_24x20.png"));
}

} // namespace
