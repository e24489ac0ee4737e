/*
 * These tests check CheckMapRequest and PlanMap against a fixture of two 12 x 12 regions side by
 * side. The fixture owns the regions, six type selections and a MapRequest whose Types point at
 * those selections. The first test changes one setting per case, expects the check and the plan to
 * fail with the same message, and expects the random source to stay at its seed. The second test
 * plans the world and checks that every laid object stands on a floor piece of the shared relief
 * at its region's offset, and that the plan's totals sum its layouts.
 */
#include "command/plan_map.h"
#include "failure_of.h"
#include "map/catalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A world of two regions side by side, 12 x 12 nodes each, with a list of
// every type for Classic and for Snow.
struct TwoRegions {
    TRegionList Regions;
    TypeSelection Rocks{RockTypes().DisplayNames()};
    TypeSelection Trees{TreeTypes().DisplayNames()};
    TypeSelection Foliage{FoliageTypes().DisplayNames()};
    TypeSelection SnowRocks{RockTypes(RegionTheme::Snow).DisplayNames()};
    TypeSelection SnowTrees{TreeTypes(RegionTheme::Snow).DisplayNames()};
    TypeSelection SnowFoliage{FoliageTypes(RegionTheme::Snow).DisplayNames()};
    // Members are built in declaration order, so Regions exists before Request is built from it;
    // because Types holds addresses of the selections above, each case builds its own TwoRegions
    // in place and never copies one.
    MapRequest Request{.Regions = Regions, .Columns = 2};

    TwoRegions() {
        for (const char* name : {"region_1", "region_2"}) {
            TRegion& region = Regions.Add();
            region.Name = name;
            region.Width = 12;
            region.Height = 12;
        }
        // Types is indexed by theme, and only Classic and Snow get lists, so a region of any other
        // theme lacks them, as the Desert case expects.
        Request.Types[static_cast<std::size_t>(RegionTheme::Classic)] = {&Rocks, &Trees, &Foliage};
        Request.Types[static_cast<std::size_t>(RegionTheme::Snow)] = {&SnowRocks, &SnowTrees,
                                                                      &SnowFoliage};
    }
    // This returns a reference, so a case's change lands in the list the request plans from.
    TRegion& Second() { return Regions.GetRegion(1); }
};

// Every region is checked before the first is laid out, and the relief
// before it is planned: a request refused anywhere draws nothing.
TEST(PlanMap, ARefusedRequestDrawsNothing) {
    const struct {
        const char* Why;
        std::function<void(TwoRegions&)> Change;
        const char* Message;
    } cases[] = {
        {"a world the files cannot number", [](TwoRegions& w) { w.Request.Columns = 4096; },
         "A world may hold at most 4095 regions; 4096 x 1 regions make 4096."},
        {"relief settings out of range",
         [](TwoRegions& w) {
             // Only the second value differs from the base relief, and 4 lies outside the levels'
             // range of 1 to 3.
             w.Request.Relief = {60, 4, 1, 4};
         },
         "The levels must be from 1 to 3, not 4."},
        {"the second region's theme without lists",
         [](TwoRegions& w) { w.Second().Theme = RegionTheme::Desert; },
         "No type lists were given for the Desert theme of region 'region_2'"},
        {"nothing selected where the second region places something",
         [](TwoRegions& w) {
             w.Second().Theme = RegionTheme::Snow;
             // Clearing every Snow tree selection only matters once the second region is Snow.
             w.SnowTrees.Selected.assign(w.SnowTrees.Selected.size(), false);
         },
         "Select at least one tree type."},
        {"a type the second region's theme does not have",
         [](TwoRegions& w) {
             w.Second().Theme = RegionTheme::Snow;
             // Giving Snow the Classic lists makes the second region ask for Classic rock names
             // that Snow lacks.
             w.Request.Types[static_cast<std::size_t>(RegionTheme::Snow)] = {&w.Rocks, &w.Trees,
                                                                             &w.Foliage};
         },
         "Region 'region_2' (Snow) has no rock type 'Rock - Extra Small'"},
        {"regions without nodes",
         [](TwoRegions& w) {
             for (int r = 0; r < w.Regions.Count(); ++r)
                 w.Regions.GetRegion(r).Width = 0;
         },
         "Floating point division by zero"},
        {"a layout setting out of range", [](TwoRegions& w) { w.Request.Layout.Clumping = 101; },
         "The clumping must be from 0 to 100, not 101."},
    };
    for (const auto& c : cases) {
        TwoRegions world;
        // The base relief is valid, so each case fails only by its own change.
        world.Request.Relief = {60, 2, 1, 4};
        c.Change(world);
        EXPECT_EQ(FailureOf([&] { CheckMapRequest(world.Request); }), c.Message) << c.Why;
        RandomSource random{5};
        EXPECT_EQ(FailureOf([&] { PlanMap(world.Request, random); }), c.Message) << c.Why;
        // A state still at its seed shows the refusal happens before anything is drawn from the
        // random source.
        EXPECT_EQ(random.State, 5u) << c.Why;
    }
}

// Each region is laid out on its own part of the relief: its objects stand
// on floors of the world's cells under it, and the plan's figures add up its
// regions'.
TEST(PlanMap, EachRegionStandsOnItsOwnPartOfTheRelief) {
    TwoRegions world;
    world.Request.Relief = {80, 2, 1, 4};
    world.Request.Layout = {60, 2, 4, 10};
    world.Second().Theme = RegionTheme::Snow;
    RandomSource random{11};
    const MapPlan plan = PlanMap(world.Request, random);

    const TerrainPlan& terrain = plan.Terrain;
    // Without a plateau, the floor check below would pass trivially.
    ASSERT_GT(terrain.Plateaus, 0) << "a relief to stand on";
    ASSERT_EQ(plan.Layouts.size(), 2u);
    std::int64_t objects = 0;
    std::int64_t notPlaced = 0;
    for (std::size_t r = 0; r < plan.Layouts.size(); ++r) {
        const RegionLayout& layout = plan.Layouts[r];
        EXPECT_EQ(layout.Theme, world.Regions.GetRegion(static_cast<int>(r)).Theme);
        // Region r starts at world column r * 12, so an object at I = 3 in the second region is
        // looked up at column 15.
        const auto left = static_cast<std::int32_t>(r) * 12; // one row of two regions
        for (const LaidObject& object : layout.Objects) {
            // PieceAt maps a cell index to a piece number, which then indexes Pieces.
            const TerrainPiece& piece = terrain.Pieces[static_cast<std::size_t>(
                terrain.PieceAt[terrain.Index({left + object.I, object.J})])];
            EXPECT_EQ(piece.Kind, PieceKind::Floor)
                << "region " << r + 1 << " node " << object.I << "," << object.J;
        }
        objects += static_cast<std::int64_t>(layout.Objects.size());
        notPlaced += layout.NotPlaced;
    }
    // The plan's totals must equal the sums over both layouts.
    EXPECT_EQ(plan.Objects, objects);
    EXPECT_EQ(plan.NotPlaced, notPlaced);
    EXPECT_GT(objects, 0);
}

} // namespace
