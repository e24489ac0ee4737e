/*
 * Tests for LayOut. The fixture holds a random source seeded with 77, type selections taken from
 * the rock, tree and foliage catalogues, and one region. Size sets the region's dimensions and the
 * number of each kind of object asked for. Lay passes these with the given settings to LayOut.
 * Since the fixture's random source carries on from one Lay call to the next, the cases in a loop
 * each get fresh draws. The tests check where objects stand, how they clump and keep apart, what
 * is counted as not placed, the clearing, scale factors, a pinned golden layout, setting limits
 * and ParseMetres.
 */
#include "map/layout.h"

#include "failure_of.h"
#include "grid_distance.h"
#include "layout_text.h"
#include "map/catalog.h"
#include "map/density_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

namespace {

// gtest builds a new fixture for each test, so every test starts from state 77. Tests that pin
// values set random.State themselves.
class LayoutTest : public testing::Test {
protected:
    RandomSource random{77};
    TypeSelection rocks{RockTypes().DisplayNames()};
    TypeSelection trees{TreeTypes().DisplayNames()};
    TypeSelection foliage{FoliageTypes().DisplayNames()};
    TRegion region;

    // The tests show that LayOut advances the fixture's own random state: one test replays it and
    // others check it afterwards. A failed Lay must leave the state untouched.
    RegionLayout Lay(const LayoutSettings& settings) {
        LayoutSources sources{random, rocks, trees, foliage, settings};
        return LayOut(region, sources);
    }

    // The coverages are the number of objects asked for. For example, 20 of each kind on 6 by 5
    // nodes comes to 60 objects.
    void Size(int width, int height, int rockCount, int treeCount, int foliageCount) {
        region.Width = width;
        region.Height = height;
        region.RockCoverage = rockCount;
        region.TreeCoverage = treeCount;
        region.FoliageCoverage = foliageCount;
    }
};

// Keeps layout order and drops every other kind, so each spacing or clumping check sees only the
// kind it names.
std::vector<GridPoint> PointsOf(const RegionLayout& layout, ObjectKind kind) {
    std::vector<GridPoint> points;
    for (const LaidObject& object : layout.Objects)
        if (object.Kind == kind)
            points.push_back(PointOf(object));
    return points;
}

// The Clark-Evans ratio: the mean distance from each point to its nearest
// neighbour over what it would be for as many points strewn evenly at
// random. About 1 for such points, less for points in clusters. Distances
// wrap around the region's edges, so the edges do not count as open ground.
double ClarkEvans(const std::vector<GridPoint>& points, double along, double across) {
    // Needs two or more points. With only one, nearest stays INFINITY.
    double sum = 0;
    for (const GridPoint& a : points) {
        double nearest = INFINITY;
        for (const GridPoint& b : points) {
            if (&a == &b)
                continue;
            // Wraparound: on a 256 m side, points at 2 and 250 are 248 apart directly but 8 apart
            // around the edge, and min picks 8.
            double da = std::fabs(a.Along - b.Along);
            double dc = std::fabs(a.Across - b.Across);
            da = std::min(da, along - da);
            dc = std::min(dc, across - dc);
            nearest = std::min(nearest, std::hypot(da, dc));
        }
        sum += nearest;
    }
    // The expected nearest distance for evenly strewn points is 0.5 / sqrt(density). For example,
    // 1200 trees on 256 by 256 m give a density of about 0.0183 per m², so the expected distance
    // is about 3.70 m.
    const double density = static_cast<double>(points.size()) / (along * across);
    return sum / static_cast<double>(points.size()) / (0.5 / std::sqrt(density));
}

// With all settings zero, the offsets stay in [0, 1) and the scale stays exactly 1. Every object
// asked for is placed.
TEST_F(LayoutTest, WithoutSettingsEachObjectStaysWithinAMetreOfItsNodesCentre) {
    Size(6, 5, 20, 20, 20);
    const RegionLayout layout = Lay({});
    ASSERT_EQ(layout.Objects.size(), 60u);
    for (const LaidObject& object : layout.Objects) {
        EXPECT_GE(object.X, 0);
        EXPECT_LT(object.X, 1);
        EXPECT_GE(object.Z, 0);
        EXPECT_LT(object.Z, 1);
        EXPECT_EQ(object.Scale, 1);
    }
    EXPECT_EQ(layout.NotPlaced, 0);
}

// Any one setting takes the objects off the lattice of node centres: they
// stand anywhere on their nodes, to the millimetre.
TEST_F(LayoutTest, AnySettingSpreadsObjectsOverTheWholeNode) {
    // Each entry switches on one setting alone. The order is clumping, spacing in metres, clearing
    // in metres, then size variation in percent.
    const LayoutSettings each[] = {{1, 0, 0, 0}, {0, 0.5, 0, 0}, {0, 0, 0.5, 0}, {0, 0, 0, 1}};
    Size(4, 4, 300, 300, 300);
    for (const LayoutSettings& settings : each) {
        const RegionLayout layout = Lay(settings);
        ASSERT_EQ(layout.Objects.size(), 900u);
        // Both extremes start outside the asserted range of [-2, 2), so the first offset replaces
        // them. The range spans a 4 m node measured from its centre.
        double lowest = 2;
        double highest = -2;
        for (const LaidObject& object : layout.Objects) {
            for (const double offset : {object.X, object.Z}) {
                ASSERT_GE(offset, -2);
                ASSERT_LT(offset, 2);
                ASSERT_EQ(std::round(offset * 1000) / 1000, offset) << "whole millimetres";
                lowest = std::min(lowest, offset);
                highest = std::max(highest, offset);
            }
        }
        // With 900 objects on 16 nodes, both ends of the node must be reached to within 0.1 m.
        EXPECT_LT(lowest, -1.9);
        EXPECT_GT(highest, 1.9);
    }
}

TEST_F(LayoutTest, ClumpingGathersTreesIntoForestsAndRocksIntoGroups) {
    const struct {
        int Clumping;
        ObjectKind Kind;
        double Low, High; // bounds of the Clark-Evans ratio
        const char* Reason;
    } cases[] = {
        {0, ObjectKind::Tree, 0.92, 1.08, "no clumping: strewn evenly"},
        {0, ObjectKind::Rock, 0.9, 1.1, "no clumping: rocks strewn evenly too"},
        {80, ObjectKind::Tree, 0.5, 0.9, "strong clumping: trees gather"},
        {100, ObjectKind::Tree, 0.4, 0.8, "full clumping: forests and meadows"},
        {100, ObjectKind::Rock, 0.4, 0.8, "full clumping: rocks in small groups"},
    };
    for (const auto& c : cases) {
        // 64 nodes of 4 m make 256 m on each side, which is the side passed to ClarkEvans below.
        Size(64, 64, 400, 1200, 0);
        // Size variation alone keeps the objects strewn over whole nodes.
        const RegionLayout layout = Lay({c.Clumping, 0, 0, 1});
        const std::vector<GridPoint> points = PointsOf(layout, c.Kind);
        const double ratio = ClarkEvans(points, 256, 256);
        // Bounds near 1 mean even strewing; the lower bands show clumping. Trees and rocks are
        // each measured only against their own kind.
        EXPECT_GT(ratio, c.Low) << c.Reason;
        EXPECT_LT(ratio, c.High) << c.Reason;
    }
}

// At full clumping foliage is thickest along the forests' edges, thinner in
// the meadows and thinnest under the trees, whose share goes the other way.
TEST_F(LayoutTest, FoliageGrowsAlongForestEdgesAndInMeadows) {
    Size(64, 64, 0, 1000, 4000);
    // The state is taken before Lay so the replay below can draw the same first real.
    const std::uint32_t state = random.State;
    const RegionLayout layout = Lay({100, 0, 0, 0});
    // The fields' seed is the layout's first draw.
    RandomSource replay(state);
    // Scales the real by 2^32 to a 32-bit seed. This must match what the layout does, or the
    // rebuilt field would not be the one the objects were laid on.
    const DensityField field(static_cast<std::uint32_t>(replay.NextReal() * 4294967296.0), 100);

    // Open meadow, the middle of the edges, deep forest, and what lies between.
    enum { Meadow, Edge, Forest, Between };
    // Any edge strength above 0.5 counts as edge, and any weaker edge counts as between, whatever
    // the forest. Only where there is no edge does the forest decide: 0 is meadow, 1 is forest,
    // and anything in between is between.
    auto placeOf = [&](GridPoint point) {
        const double edge = field.EdgeAt(point);
        const double forest = field.ForestAt(point);
        if (edge > 0.5)
            return Edge;
        if (edge > 0)
            return Between;
        return forest == 0 ? Meadow : forest == 1 ? Forest : Between;
    };
    // Samples the centre of every metre cell, 256 × 256 = 65536 of them, so each area is in square
    // metres.
    double area[4] = {};
    for (double a = 0.5; a < 256; a += 1)
        for (double c = 0.5; c < 256; c += 1)
            area[placeOf({a, c})] += 1;
    double bushes[4] = {};
    double treesIn[4] = {};
    for (const GridPoint& point : PointsOf(layout, ObjectKind::Foliage))
        bushes[placeOf(point)] += 1;
    for (const GridPoint& point : PointsOf(layout, ObjectKind::Tree))
        treesIn[placeOf(point)] += 1;
    // Each kind of ground needs more than 2000 m² for the density ratios to rest on enough ground.
    for (const int place : {Meadow, Edge, Forest})
        ASSERT_GT(area[place], 2000) << "every kind of ground is there";

    const double meadow = bushes[Meadow] / area[Meadow];
    const double edge = bushes[Edge] / area[Edge];
    const double forest = bushes[Forest] / area[Forest];
    // Counts per square metre: edge foliage above 1.25 times meadow, meadow above 3 times forest,
    // and trees in forest above 20 times meadow.
    EXPECT_GT(edge, 1.25 * meadow);
    EXPECT_GT(meadow, 3 * forest);
    EXPECT_GT(treesIn[Forest] / area[Forest], 20 * treesIn[Meadow] / area[Meadow]);
}

TEST_F(LayoutTest, SpacingKeepsEveryPairApart) {
    // More than fits, so the spacing decides where everything goes.
    Size(16, 16, 3000, 3000, 3000);
    // Trees keep the full 3 m, rocks 1.5 m and foliage 0.75 m. A mixed pair keeps the smaller of
    // its two kinds' distances.
    const double spacing = 3;
    const RegionLayout layout = Lay({0, spacing, 0, 0});
    const struct {
        ObjectKind A, B;
        double Least;
        const char* Reason;
    } cases[] = {
        {ObjectKind::Tree, ObjectKind::Tree, spacing, "trunks never meet"},
        {ObjectKind::Rock, ObjectKind::Rock, spacing / 2, "rocks keep half"},
        {ObjectKind::Foliage, ObjectKind::Foliage, spacing / 4, "foliage a quarter"},
        {ObjectKind::Tree, ObjectKind::Rock, spacing / 2, "two kinds keep the smaller distance"},
        {ObjectKind::Tree, ObjectKind::Foliage, spacing / 4, "a bush may grow near a tree"},
        {ObjectKind::Rock, ObjectKind::Foliage, spacing / 4, "and near a rock"},
    };
    for (const auto& c : cases) {
        const std::vector<GridPoint> a = PointsOf(layout, c.A);
        const std::vector<GridPoint> b = PointsOf(layout, c.B);
        double nearest = INFINITY;
        // For a single kind, l starts after k so each pair is measured once and no point meets
        // itself. Two kinds compare every pair.
        for (std::size_t k = 0; k < a.size(); ++k)
            for (std::size_t l = c.A == c.B ? k + 1 : 0; l < b.size(); ++l)
                nearest = std::min(nearest, Distance(a[k], b[l]));
        EXPECT_GE(nearest, c.Least) << c.Reason;
        // The upper bound of 1.25 times the least shows the objects are packed close. For trees
        // that means a nearest pair in [3, 3.75).
        EXPECT_LT(nearest, 1.25 * c.Least) << c.Reason << ": packed as close as allowed";
    }
}

// For every case, placed plus not placed must equal the trees asked for, and some must be left
// over. In the first case, 4 by 4 nodes make 16 m, which holds 5 × 5 trees 4 m apart.
TEST_F(LayoutTest, WhatDoesNotFitIsCountedNotPlaced) {
    const struct {
        int Width, Height, Trees;
        LayoutSettings Settings;
        const char* Reason;
    } cases[] = {
        {4, 4, 200, {0, 4, 0, 0}, "16 nodes of 4 m hold at most 25 trees 4 m apart"},
        {1, 1, 10, {0, 0, 3, 0}, "a clearing larger than the only node"},
        {16, 16, 5000, {100, 1, 0, 0}, "the forests fill first, then the meadows take what fits"},
    };
    for (const auto& c : cases) {
        Size(c.Width, c.Height, 0, c.Trees, 0);
        const RegionLayout layout = Lay(c.Settings);
        EXPECT_GT(layout.NotPlaced, 0) << c.Reason;
        // Objects.size() is unsigned, so it is widened to a signed 64-bit type before adding
        // NotPlaced.
        EXPECT_EQ(static_cast<std::int64_t>(layout.Objects.size()) + layout.NotPlaced, c.Trees)
            << c.Reason;
    }
}

TEST_F(LayoutTest, NothingStandsInTheClearing) {
    const struct {
        int Width, Height;
        double Clearing;
        const char* Reason;
    } cases[] = {
        {16, 16, 12, "the centre node of an even grid is (8, 8)"},
        {9, 5, 7.5, "of an odd one (4, 2)"},
        {2, 40, 20, "a clearing wider than the region"},
    };
    for (const auto& c : cases) {
        Size(c.Width, c.Height, 500, 500, 500);
        const RegionLayout layout = Lay({0, 0, c.Clearing, 0});
        const GridPoint start = StartPoint(c.Width, c.Height);
        // The start is the centre of node (Width / 2, Height / 2) in metres. For example, 9 by 5
        // gives 4 × 4 + 2 = 18 and 2 × 4 + 2 = 10.
        EXPECT_EQ(start.Along, (c.Width / 2) * 4 + 2) << c.Reason;
        EXPECT_EQ(start.Across, (c.Height / 2) * 4 + 2) << c.Reason;
        double nearest = INFINITY;
        for (const LaidObject& object : layout.Objects)
            nearest = std::min(nearest, Distance(PointOf(object), start));
        // The nearest object must lie outside the clearing but within 0.5 m of its rim. This holds
        // even when the clearing is wider than a 2-node (8 m) region, because that region is 160 m
        // long.
        EXPECT_GE(nearest, c.Clearing) << c.Reason;
        EXPECT_LT(nearest, c.Clearing + 0.5) << c.Reason << ": right up to its rim";
    }
}

TEST_F(LayoutTest, SizeFactorsSpanTheVariationInHundredths) {
    for (const int percent : {1, 20, 50}) {
        Size(8, 8, 400, 400, 400);
        const RegionLayout layout = Lay({0, 0, 0, percent});
        // The smallest starts at 2, above any scale allowed by the 50 % limit.
        double smallest = 2;
        double largest = 0;
        for (const LaidObject& object : layout.Objects) {
            EXPECT_EQ(std::round(object.Scale * 100) / 100, object.Scale) << percent;
            smallest = std::min(smallest, object.Scale);
            largest = std::max(largest, object.Scale);
        }
        // Both ends must actually be drawn. For example, 20 % gives exactly 0.8 and 1.2, and every
        // scale is a whole number of hundredths.
        EXPECT_EQ(smallest, (100 - percent) / 100.0) << percent << "%: the smallest is drawn";
        EXPECT_EQ(largest, (100 + percent) / 100.0) << percent << "%: so is the largest";
    }
}

// Layouts must come out the same on every system: the values were taken on
// Linux, and the Windows build must meet them under Wine. Every object is
// pinned, a line each, in data/layout_40x30.txt.
TEST_F(LayoutTest, SameSeedGivesTheSameLayoutEverywhere) {
    Size(40, 30, 150, 2500, 500);
    random.State = 123456789;
    // The settings are clumping 60, spacing 2.5 m, clearing 9 m and variation 35 %.
    const RegionLayout layout = Lay({60, 2.5, 9, 35});
    // 150 + 2500 + 500 = 3150 objects are asked for: 1464 are placed and 1686 are not.
    EXPECT_EQ(layout.Objects.size(), 1464u);
    EXPECT_EQ(layout.NotPlaced, 1686) << "more trees than the forests hold 2.5 m apart";
    // Pinning the final state checks that the number of draws matches as well as the objects.
    EXPECT_EQ(random.State, 503213688u);
    // MatchesDataFile compares line by line. Setting TERRASOW_UPDATE_GOLDEN rewrites the file
    // first.
    EXPECT_TRUE(MatchesDataFile(LayoutLines(layout), "layout_40x30.txt"));
}

TEST_F(LayoutTest, SettingsOutOfRangeFailBeforeAnyDraw) {
    const struct {
        LayoutSettings Settings;
        const char* Message;
    } cases[] = {
        {{101, 0, 0, 0}, "The clumping must be from 0 to 100, not 101."},
        {{-1, 0, 0, 0}, "The clumping must be from 0 to 100, not -1."},
        {{0, 100.5, 0, 0}, "The spacing must be from 0 to 100 metres, not 100.5."},
        {{0, -0.25, 0, 0}, "The spacing must be from 0 to 100 metres, not -0.25."},
        {{0, NAN, 0, 0}, "The spacing must be from 0 to 100 metres, not nan."},
        {{0, 0, 1001, 0}, "The clearing must be from 0 to 1000 metres, not 1001."},
        {{0, 0, 0, 51}, "The size variation must be from 0 to 50 %, not 51."},
    };
    Size(4, 4, 5, 5, 5);
    for (const auto& c : cases) {
        // Checking the state after each failure shows the settings are checked before the first
        // draw.
        const std::uint32_t state = random.State;
        EXPECT_EQ(FailureOf([&] { Lay(c.Settings); }), c.Message);
        EXPECT_EQ(random.State, state) << c.Message;
    }
}

// Only digits with at most one point, after optional leading spaces, are accepted. Signs,
// exponents, commas, trailing spaces, words and a lone point are refused.
TEST(ParseMetres, TakesDecimalNumbersOnly) {
    const struct {
        const char* Text;
        double Value; // NAN: refused
    } cases[] = {
        {"2", 2},       {"2.5", 2.5}, {"  12", 12}, {".5", 0.5},  {"0", 0},     {"100.", 100},
        {"", NAN},      {" ", NAN},   {"-1", NAN},  {"+1", NAN},  {"1e2", NAN}, {"2,5", NAN},
        {"1.2.3", NAN}, {"$10", NAN}, {"3 ", NAN},  {"inf", NAN}, {".", NAN},
    };
    for (const auto& c : cases) {
        std::ostringstream refusal;
        refusal << "'" << c.Text << "' is not a number of metres";
        // NaN marks a refusal and is found with isnan, since NaN never equals itself.
        if (std::isnan(c.Value))
            EXPECT_EQ(FailureOf([&] { ParseMetres(c.Text); }), refusal.str());
        else
            EXPECT_EQ(ParseMetres(c.Text), c.Value) << c.Text;
    }
}

} // namespace
