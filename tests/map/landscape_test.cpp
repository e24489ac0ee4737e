#include "map/catalog.h"
#include "map/density_field.h"
#include "map/layout.h"

#include "grid_distance.h"
#include "layout_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// The regions of a world laid out as one landscape: one density field in the
// world's metres, one clearing round the map's start.

namespace {

class LandscapeTest : public testing::Test {
protected:
    RandomSource random{2024};
    TypeSelection rocks{RockTypes().DisplayNames()};
    TypeSelection trees{TreeTypes().DisplayNames()};
    TypeSelection foliage{FoliageTypes().DisplayNames()};

    // Every region of a world `columns` wide, laid out in order as Generate
    // lays them out, each of width x height nodes with these counts.
    std::vector<RegionLayout> LayOutWorld(Landscape& land, int columns, int regions, int width,
                                          int height, std::array<int, 3> counts,
                                          const LayoutSettings& settings) {
        std::vector<RegionLayout> layouts;
        for (int r = 0; r < regions; ++r) {
            TRegion region;
            region.Name = "region_" + std::to_string(r + 1);
            region.Width = width;
            region.Height = height;
            region.RockCoverage = counts[0];
            region.TreeCoverage = counts[1];
            region.FoliageCoverage = counts[2];
            RegionGround ground;
            ground.StartI = width / 2;
            ground.StartJ = height / 2;
            ground.Origin = RegionOrigin(r, columns, width, height);
            ground.World = &land;
            LayoutSources sources{random, rocks, trees, foliage, settings, &ground};
            layouts.push_back(LayOut(region, sources));
        }
        return layouts;
    }
};

// An object's place in the world's metres.
GridPoint InWorld(const LaidObject& object, GridPoint origin) {
    const GridPoint point = PointOf(object);
    return {origin.Along + point.Along, origin.Across + point.Across};
}

TEST(RegionOrigin, RegionsSitInRowsOfTheWorldsColumns) {
    const struct {
        int Index, Columns;
        double Along, Across;
        const char* Reason;
    } cases[] = {
        {0, 3, 0, 0, "the first region's corner is the world's"},
        {2, 3, 2 * 40, 0, "the last of the first row"},
        {4, 3, 40, 24, "the second row starts again at the left"},
        {1, 1, 0, 24, "a world one region wide: the second lies below the first"},
    };
    for (const auto& c : cases) {
        const GridPoint origin = RegionOrigin(c.Index, c.Columns, 10, 6);
        EXPECT_EQ(origin.Along, c.Along) << c.Reason;
        EXPECT_EQ(origin.Across, c.Across) << c.Reason;
    }
}

// A region's peak is the field's over its own part of the world, so the
// peaks of two neighbours are those of their union.
TEST(DensityFieldPeak, SamplesTheRegionsOwnAreaOfTheWorld) {
    const DensityField field(99, 100);
    const struct {
        ObjectKind Kind;
        GridPoint Origin;
        std::int32_t Width, Height;
        const char* Reason;
    } cases[] = {
        {ObjectKind::Foliage, {0, 0}, 1, 1, "one node: the density at its centre"},
        {ObjectKind::Foliage, {256, 0}, 1, 1, "one node of the second column"},
        {ObjectKind::Foliage, {0, 512}, 1, 1, "one node of the second row"},
        {ObjectKind::Tree, {64, 32}, 8, 6, "every node of a small region"},
        {ObjectKind::Foliage, {1024, 2048}, 5, 7, "far from the world's corner"},
    };
    std::vector<double> peaks;
    for (const auto& c : cases) {
        double expected = 0;
        for (std::int32_t i = 0; i < c.Width; ++i)
            for (std::int32_t j = 0; j < c.Height; ++j) {
                const GridPoint centre = NodeCentre(i, j);
                expected = std::max(expected, field.At(c.Kind, {c.Origin.Along + centre.Along,
                                                                c.Origin.Across + centre.Across}));
            }
        EXPECT_EQ(field.PeakOver(c.Kind, c.Origin, c.Width, c.Height), expected) << c.Reason;
        peaks.push_back(expected);
    }
    ASSERT_NE(peaks[0], peaks[1]) << "the places differ, so a peak taken elsewhere would show";
    ASSERT_NE(peaks[0], peaks[2]);

    for (const ObjectKindRow& kind : ObjectKinds()) {
        const double left = field.PeakOver(kind.Kind, {0, 0}, 6, 10);
        const double right = field.PeakOver(kind.Kind, {24, 0}, 6, 10);
        EXPECT_EQ(field.PeakOver(kind.Kind, {0, 0}, 12, 10), std::max(left, right));
    }
}

// A lone region is its own world: laid out as part of one whose start is its
// own, at the world's corner, it draws and places exactly as before.
TEST_F(LandscapeTest, ALoneRegionKeepsItsLayout) {
    const struct {
        LayoutSettings Settings;
        std::int32_t StartI, StartJ;
        const char* Reason;
    } cases[] = {
        {{0, 0, 0, 0}, 10, 7, "the plain scatter draws no field"},
        {{70, 2, 12, 20}, 10, 7, "every setting: the field's seed is still the first draw"},
        {{100, 0, 20, 0}, 3, 12, "with relief the start may be off the centre"},
    };
    for (const auto& c : cases) {
        TRegion region;
        region.Width = 20;
        region.Height = 14;
        region.RockCoverage = 300;
        region.TreeCoverage = 300;
        region.FoliageCoverage = 300;
        RegionGround own;
        own.StartI = c.StartI;
        own.StartJ = c.StartJ;

        random.State = 5;
        LayoutSources alone{random, rocks, trees, foliage, c.Settings, &own};
        const RegionLayout before = LayOut(region, alone);
        const std::uint32_t after = random.State;

        random.State = 5;
        Landscape land{NodeCentre(c.StartI, c.StartJ)};
        RegionGround inWorld = own;
        inWorld.World = &land;
        LayoutSources sources{random, rocks, trees, foliage, c.Settings, &inWorld};
        const RegionLayout layout = LayOut(region, sources);
        EXPECT_TRUE(SameLines(LayoutLines(before), LayoutLines(layout))) << c.Reason;
        EXPECT_EQ(layout.NotPlaced, before.NotPlaced) << c.Reason;
        EXPECT_EQ(random.State, after) << c.Reason;
        EXPECT_EQ(land.FieldSeed.has_value(), IsNatural(c.Settings)) << c.Reason;
    }
}

// Two regions side by side at full clumping: the second's trees grow in the
// world's forests, as the first's do, so forests run on across the border
// with as many trees close to it on either side.
TEST_F(LandscapeTest, ForestsRunOnAcrossTheBorder) {
    constexpr int Side = 48; // nodes: 192 m, three forests' widths
    Landscape land{StartPoint(Side, Side)};
    const std::vector<RegionLayout> world =
        LayOutWorld(land, 2, 2, Side, Side, {0, 3000, 0}, {100, 0, 0, 0});
    ASSERT_TRUE(land.FieldSeed);
    const DensityField field(*land.FieldSeed, 100);
    constexpr double Border = Side * NodeSize;

    // Trees within a strip either side of the border, by stretch along it.
    constexpr double Strip = 8;
    constexpr int Stretches = 12; // of 16 m
    int near[2][Stretches] = {};
    for (int r = 0; r < 2; ++r) {
        const GridPoint origin = RegionOrigin(r, 2, Side, Side);
        int inForest = 0;
        for (const LaidObject& tree : world[static_cast<std::size_t>(r)].Objects) {
            const GridPoint point = InWorld(tree, origin);
            inForest += field.ForestAt(point) > 0.5 ? 1 : 0;
            if (std::fabs(point.Along - Border) < Strip)
                ++near[r][static_cast<int>(point.Across / 16)];
        }
        EXPECT_GT(inForest,
                  0.9 * static_cast<double>(world[static_cast<std::size_t>(r)].Objects.size()))
            << "region " << r + 1 << ": its trees stand in the world's forests";
    }
    // Where a forest meets the border, both strips hold its trees; where a
    // meadow does, neither holds more than a stray one. (How many a forest
    // holds differs: each region spreads its own count over its own forests.)
    int forests = 0;
    int meadows = 0;
    int seams = 0; // a forest on one side only
    for (int s = 0; s < Stretches; ++s) {
        const bool left = near[0][s] >= 4;
        const bool right = near[1][s] >= 4;
        forests += left && right ? 1 : 0;
        meadows += !left && !right ? 1 : 0;
        seams += left != right ? 1 : 0;
    }
    EXPECT_GE(forests, 2) << "forests meet the border";
    EXPECT_GE(meadows, 2) << "and meadows";
    EXPECT_LE(seams, 1) << "a forest on one side of the border runs on across it";
}

// The one clearing lies round the map's start, in whichever regions it
// reaches; no other region has one round its own centre.
TEST_F(LandscapeTest, TheOneClearingLiesRoundTheMapsStart) {
    const struct {
        int Columns;
        GridPoint Start; // world metres
        double Clearing;
        const char* Reason;
    } cases[] = {
        {2, StartPoint(10, 10), 24, "region 1's centre node; the clearing reaches into region 2"},
        {2, NodeCentre(8, 2), 20, "with relief the start may lie near the border"},
        {1, NodeCentre(5, 7), 26, "a world one region wide: the clearing reaches down"},
    };
    for (const auto& c : cases) {
        Landscape land{c.Start};
        const std::vector<RegionLayout> world =
            LayOutWorld(land, c.Columns, 2, 10, 10, {500, 500, 500}, {0, 0, c.Clearing, 0});
        double nearest[2] = {INFINITY, INFINITY};
        double nearCentre = INFINITY; // of region 2's objects to its own centre
        for (int r = 0; r < 2; ++r) {
            const GridPoint origin = RegionOrigin(r, c.Columns, 10, 10);
            for (const LaidObject& object : world[static_cast<std::size_t>(r)].Objects) {
                nearest[r] = std::min(nearest[r], Distance(InWorld(object, origin), c.Start));
                if (r == 1)
                    nearCentre =
                        std::min(nearCentre, Distance(PointOf(object), StartPoint(10, 10)));
            }
        }
        for (int r = 0; r < 2; ++r) {
            EXPECT_GE(nearest[r], c.Clearing) << c.Reason << ": region " << r + 1;
            EXPECT_LT(nearest[r], c.Clearing + 0.5)
                << c.Reason << ": region " << r + 1 << " is cleared right up to the rim";
        }
        EXPECT_LT(nearCentre, 1) << c.Reason << ": region 2's centre is not cleared";
    }
}

} // namespace
