/*
 * Exercises Generate and BuildRegion on a TRegion through a fixture whose GUID source counts up
 * from 0x100, whose random source starts at state zero and whose type selections hold every row of
 * the three default catalogs. Generate fills the region's node grid, links neighbouring nodes
 * through their doors and adds objects in three passes, rocks then trees then foliage, each object
 * drawing its place, turn, type and node from the shared random source. The tests replay those
 * draws, compare results with a layout from LayOut or a given RegionLayout, and check that a
 * failing run throws its message, leaves the region empty and draws nothing.
 */
#include "failure_of.h"
#include "map/catalog.h"
#include "map/generate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

class GenerateTest : public testing::Test {
protected:
    // Node GUIDs come from this counter: BuildRegionBuildsTheLayoutGiven expects node k in file
    // order to get Data1 0x100 + k, and the counter keeps rising across runs.
    CountingGuidSource guidSource{0x100};
    NodeGuids guids{guidSource};
    RandomSource random{0};
    TypeSelection rocks{RockTypes().DisplayNames()};
    TypeSelection trees{TreeTypes().DisplayNames()};
    TypeSelection foliage{FoliageTypes().DisplayNames()};
    GenerateSources sources{random, guids, rocks, trees, foliage};
    TRegion region;

    // Sets the size and the three object counts, which default to 60, 40 and 70, and returns the
    // region so a caller can set more, as the snow test sets Theme.
    TRegion& Sized(int width, int height, int rocks_ = 60, int trees_ = 40, int foliage_ = 70) {
        region.Width = width;
        region.Height = height;
        region.RockCoverage = rocks_;
        region.TreeCoverage = trees_;
        region.FoliageCoverage = foliage_;
        return region;
    }

    // Runs Generate and returns the text FailureOf reports, which the tests compare with the
    // expected messages.
    std::string Failure() {
        return FailureOf([&] { Generate(region, sources); });
    }
};

TEST_F(GenerateTest, DefaultRegionHasAllNodesAndObjectsInPassOrder) {
    Generate(region, sources);
    EXPECT_EQ(region.Nodes.Width(), 32);
    EXPECT_EQ(region.Nodes.Height(), 32);
    EXPECT_EQ(region.Nodes.All().size(), 1024u);
    // The default region is 32 by 32 nodes and yields 60 rocks, 40 trees and 70 foliage objects,
    // 170 in all.
    ASSERT_EQ(region.Objects.size(), 170u);

    std::set<std::string> nodeTexts;
    for (const TNode& node : region.Nodes.All())
        nodeTexts.insert(NodeGuidText(node));
    for (std::size_t k = 0; k < region.Objects.size(); ++k) {
        const TNodeObject& object = region.Objects[k];
        // Objects come in pass order: indexes 0 to 59 are rocks, 60 to 99 trees and 100 to 169
        // foliage.
        const char* prefix = k < 60 ? "rock_grs_" : k < 100 ? "tree_grs_deciduous_" : "bush_";
        EXPECT_EQ(object.TemplateName.rfind(prefix, 0), 0u) << k << " " << object.TemplateName;
        EXPECT_TRUE(nodeTexts.count(object.NodeGuidText)) << "object " << k << " off the grid";
        for (double v : {object.X, object.Z, object.Orientation}) {
            EXPECT_GE(v, 0.0);
            EXPECT_LT(v, 1.0);
            // Each real is a 32-bit draw divided by 2^32, so scaling it back by 2^32 must give a
            // whole number.
            EXPECT_EQ(std::ldexp(v, 32), std::floor(std::ldexp(v, 32)))
                << "not a multiple of 2^-32";
        }
    }
}

TEST_F(GenerateTest, FirstDrawsFromStateZero) {
    Generate(region, sources);
    // With the step s * 134775813 + 1 that ReplaysTheDrawOrder uses, state 0 gives 1 and then
    // 134775814, so the first object's X and Z are these over 2^32.
    EXPECT_EQ(region.Objects[0].X, 1.0 / 4294967296.0);
    EXPECT_EQ(region.Objects[0].Z, 134775814.0 / 4294967296.0);
}

// Replays a small region draw by draw with the generator's own arithmetic:
// three reals, type picks until a selected row, then the node pick.
TEST_F(GenerateTest, ReplaysTheDrawOrder) {
    // A 3 by 2 grid with 3 rocks, 1 tree and 2 foliage objects keeps the replay to six objects.
    Sized(3, 2, 3, 1, 2);
    rocks.Selected.assign(7, false);
    rocks.Selected[1] = true; // only "Rock - Small": most type picks need retries
    random.State = 12345;
    Generate(region, sources);

    std::uint32_t s = 12345;
    auto next = [&] { return s = s * 134775813u + 1u; };
    // Maps a draw into 0 to n-1 by keeping the high 32 bits of draw * n; for n = 3 a draw of 2^31
    // gives 1.
    auto below = [&](std::uint32_t n) {
        return static_cast<std::uint32_t>((std::uint64_t{next()} * n) >> 32);
    };
    const struct {
        const TypeSelection& list;
        const TCatalog& catalog;
        int count;
    } passes[] = {{rocks, RockTypes(), 3}, {trees, TreeTypes(), 1}, {foliage, FoliageTypes(), 2}};

    ASSERT_EQ(region.Objects.size(), 6u);
    std::size_t k = 0;
    for (const auto& pass : passes) {
        for (int n = 0; n < pass.count; ++n, ++k) {
            const TNodeObject& object = region.Objects[k];
            EXPECT_EQ(object.X, next() / 4294967296.0);
            EXPECT_EQ(object.Z, next() / 4294967296.0);
            EXPECT_EQ(object.Orientation, next() / 4294967296.0);
            std::uint32_t row;
            // Unselected rows are drawn again, each retry costing a draw; with only row 1 of 7
            // rocks selected, most first picks are rejected.
            do
                row = below(static_cast<std::uint32_t>(pass.list.RowCount()));
            while (!pass.list.Selected[row]);
            EXPECT_EQ(object.TemplateName,
                      pass.catalog.TemplateFor(pass.catalog.DisplayName(static_cast<int>(row))));
            // After the type, the node index across takes the width, 3, then the one down takes
            // the height, 2.
            const auto i = static_cast<int>(below(3));
            const auto j = static_cast<int>(below(2));
            EXPECT_EQ(object.NodeGuidText, NodeGuidText(region.Nodes(i, j))) << k;
        }
    }
    // Matching the replay's state shows Generate makes no draws besides these per-object ones.
    EXPECT_EQ(random.State, s) << "no draws beyond the objects'";
    for (const TNodeObject& rock : std::vector(region.Objects.begin(), region.Objects.begin() + 3))
        EXPECT_EQ(rock.TemplateName, "rock_grs_01");
}

// A natural layout reaches the objects whole: where they stand, their turn,
// their size and their type, and how many found no room.
TEST_F(GenerateTest, ObjectsStandWhereTheLayoutPutsThem) {
    Sized(6, 4, 30, 300, 30);
    sources.Layout = {40, 4, 5, 20};
    random.State = 4242;
    // LayOut runs on a copy taken at the same state, so its layout predicts what Generate draws
    // and places; the state check below shows Generate consumes exactly the same draws.
    RandomSource before = random;
    LayoutSources layoutSources{before, rocks, trees, foliage, sources.Layout};
    const RegionLayout layout = LayOut(region, layoutSources);

    // Generate returns how many objects found no room, the layout's NotPlaced.
    EXPECT_EQ(Generate(region, sources), layout.NotPlaced);
    EXPECT_GT(layout.NotPlaced, 0) << "300 trees 4 m apart do not fit on 24 x 16 m";
    EXPECT_EQ(random.State, before.State);
    ASSERT_EQ(region.Objects.size(), layout.Objects.size());
    const TypeSelection* lists[] = {&rocks, &trees, &foliage};
    const TCatalog* catalogs[] = {&RockTypes(), &TreeTypes(), &FoliageTypes()};
    for (std::size_t k = 0; k < layout.Objects.size(); ++k) {
        const LaidObject& laid = layout.Objects[k];
        const TNodeObject& object = region.Objects[k];
        const auto kind = static_cast<std::size_t>(laid.Kind);
        // The layout gives each object a kind and a row of that kind's selection; the kind indexes
        // both arrays in rock, tree, foliage order.
        EXPECT_EQ(object.TemplateName, catalogs[kind]->TemplateFor(lists[kind]->RowText(laid.Row)));
        EXPECT_EQ(object.NodeGuidText, NodeGuidText(region.Nodes(laid.I, laid.J))) << k;
        EXPECT_EQ(object.X, laid.X);
        EXPECT_EQ(object.Z, laid.Z);
        EXPECT_EQ(object.Orientation, laid.Orientation);
        EXPECT_EQ(object.Scale, laid.Scale);
    }
}

// A layout made beforehand is built as it stands, with nothing drawn from
// the random source: the nodes take their GUIDs in file order, each object
// its node and its row's template, and what the region held goes.
TEST_F(GenerateTest, BuildRegionBuildsTheLayoutGiven) {
    Sized(3, 2);
    // A region already holding five nodes and one object shows BuildRegion replacing, not adding
    // to, what was there.
    region.Nodes.Assign(std::vector<TNode>(5)); // pieces of an earlier run
    region.Objects.emplace_back();
    RegionLayout layout;
    layout.Width = 3;
    layout.Height = 2;
    // Fields run kind, row, node i, node j, X, Z, orientation, scale; a Z of -0.25 shows a given
    // value is kept even outside Generate's 0 to 1 range.
    layout.Objects = {{ObjectKind::Tree, 2, 2, 1, 0.5, -0.25, 0.75, 1.2},
                      {ObjectKind::Rock, 0, 0, 0, 0, 0, 0, 1}};
    const std::uint32_t state = random.State;
    BuildRegion(region, layout, {guids, rocks, trees, foliage});

    EXPECT_EQ(random.State, state);
    EXPECT_TRUE(region.Nodes.IsGrid());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(region.Nodes(i, j).Guid.Data1, static_cast<std::uint32_t>(0x100 + i * 2 + j))
                << i << "," << j;
    ASSERT_EQ(region.Objects.size(), 2u);
    const TNodeObject& tree = region.Objects[0];
    EXPECT_EQ(tree.TemplateName, TreeTypes().TemplateFor(trees.RowText(2)));
    EXPECT_EQ(tree.NodeGuidText, NodeGuidText(region.Nodes(2, 1)));
    EXPECT_EQ(tree.X, 0.5);
    EXPECT_EQ(tree.Z, -0.25);
    EXPECT_EQ(tree.Orientation, 0.75);
    EXPECT_EQ(tree.Scale, 1.2);
    EXPECT_EQ(region.Objects[1].TemplateName, RockTypes().TemplateFor(rocks.RowText(0)));
    EXPECT_EQ(region.Objects[1].NodeGuidText, NodeGuidText(region.Nodes(0, 0)));
}

TEST_F(GenerateTest, DoorsOfAThreeByTwoGrid) {
    Sized(3, 2);
    Generate(region, sources);
    // Door 1 leads to (i, j-1), 2 to (i+1, j), 3 to (i, j+1) and 4 to (i-1, j), and each far door
    // is the opposite one, so 2 pairs with 4 and 1 with 3; node (1,0), at j = 0, has doors 2, 3
    // and 4 linked but not 1.
    const TNodeList& n = region.Nodes;
    // Linked doors per node, as (door, far door, neighbour i, neighbour j).
    const struct {
        int i, j;
        std::vector<std::array<int, 4>> linked;
    } cases[] = {
        {0, 0, {{2, 4, 1, 0}, {3, 1, 0, 1}}},
        {0, 1, {{1, 3, 0, 0}, {2, 4, 1, 1}}},
        {1, 0, {{2, 4, 2, 0}, {3, 1, 1, 1}, {4, 2, 0, 0}}},
        {1, 1, {{1, 3, 1, 0}, {2, 4, 2, 1}, {4, 2, 0, 1}}},
        {2, 0, {{3, 1, 2, 1}, {4, 2, 1, 0}}},
        {2, 1, {{1, 3, 2, 0}, {4, 2, 1, 1}}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (const auto& [door, far, ni, nj] : c.linked) {
            const TDoor& d = n(c.i, c.j).Door(door);
            EXPECT_EQ(d.Id, door) << c.i << "," << c.j;
            EXPECT_EQ(d.FarDoor, far);
            EXPECT_EQ(d.FarGuid, n(ni, nj).Guid);
            seen.insert(door);
        }
        for (int door = 1; door <= 4; ++door) {
            if (seen.count(door))
                continue;
            // A door with no neighbour has Id -1 and a far GUID whose text is all zeros.
            EXPECT_EQ(n(c.i, c.j).Door(door).Id, -1) << c.i << "," << c.j << " door " << door;
            EXPECT_EQ(FarGuidText(n(c.i, c.j).Door(door)), "0x00000000");
        }
    }
}

TEST_F(GenerateTest, SingleNodeTakesEveryObjectAndNoDoor) {
    // One node has no neighbour, so all 15 objects land on it and every door stays unlinked.
    Sized(1, 1, 5, 5, 5);
    Generate(region, sources);
    ASSERT_EQ(region.Objects.size(), 15u);
    for (const TNodeObject& object : region.Objects)
        EXPECT_EQ(object.NodeGuidText, NodeGuidText(region.Nodes(0, 0)));
    for (const TDoor& door : region.Nodes(0, 0).Doors)
        EXPECT_EQ(door.Id, -1);
}

TEST_F(GenerateTest, NegativeCoveragePlacesNothingAndLeavesOtherPassesAlone) {
    Sized(8, 8, 0, 5, 5);
    random.State = 99;
    Generate(region, sources);
    const auto withZero = region.Objects;

    // Rock coverage of -4 must give the same objects as 0 from the same seed: no rocks and no
    // draws, so the tree and foliage passes start from the same random state.
    Sized(8, 8, -4, 5, 5);
    random.State = 99;
    Generate(region, sources);
    ASSERT_EQ(region.Objects.size(), withZero.size());
    for (std::size_t k = 0; k < withZero.size(); ++k) {
        EXPECT_EQ(region.Objects[k].TemplateName, withZero[k].TemplateName);
        EXPECT_EQ(region.Objects[k].X, withZero[k].X);
    }
}

TEST_F(GenerateTest, RunningAgainReplacesGridAndObjects) {
    Sized(4, 4, 3, 3, 3);
    Generate(region, sources);
    std::set<std::uint32_t> first;
    for (const TNode& node : region.Nodes.All())
        first.insert(node.Guid.Data1);

    // The second grid's six nodes must all have Data1 values outside the first grid's sixteen.
    Sized(2, 3, 1, 0, 0);
    Generate(region, sources);
    ASSERT_EQ(region.Objects.size(), 1u);
    ASSERT_EQ(region.Nodes.All().size(), 6u);
    for (const TNode& node : region.Nodes.All())
        EXPECT_FALSE(first.count(node.Guid.Data1)) << "a node of the first grid survived";
}

// A source that repeats itself must still give every node of the map its
// own Data1, across regions too.
TEST(GenerateGuids, EveryNodeOfTheMapGetsItsOwnData1) {
    class Repeating final : public GuidSource {
    public:
        // Data1 runs 0, 0, 0, 1, 1, 1 and wraps after 150 calls, yet NodeGuids must still give
        // each of the 40 nodes, 5 x 4 plus 4 x 5, its own Data1 across both regions.
        TGuid NewGuid() override { return TGuid{(n++ / 3) % 50}; }
        std::uint32_t n = 0;
    } source;
    NodeGuids guids(source);
    RandomSource random(7);
    TypeSelection rocks(RockTypes().DisplayNames());
    TypeSelection trees(TreeTypes().DisplayNames());
    TypeSelection foliage(FoliageTypes().DisplayNames());
    GenerateSources sources{random, guids, rocks, trees, foliage};

    TRegion a, b;
    a.Width = 5, a.Height = 4, b.Width = 4, b.Height = 5;
    Generate(a, sources);
    Generate(b, sources);
    std::set<std::uint32_t> seen;
    for (const TRegion* r : {&a, &b})
        for (const TNode& node : r->Nodes.All())
            EXPECT_TRUE(seen.insert(node.Guid.Data1).second) << node.Guid.Data1;
    EXPECT_EQ(seen.size(), 40u);
}

TEST_F(GenerateTest, FailuresMakeNothing) {
    // Width 0 with height -1 reports division by zero, so a zero width is caught before a negative
    // height; 65536 x 65536 is 2^32 nodes, above the 2147483647 allowed; an empty selection fails
    // here because that kind has objects to place.
    const struct {
        int width, height, rocks, trees, foliage;
        bool rocksSelected, treesSelected, foliageSelected;
        const char* message;
    } cases[] = {
        {-1, 5, 60, 40, 70, true, true, true, "Range check error"},
        {5, -1, 60, 40, 70, true, true, true, "Range check error"},
        {0, -1, 60, 40, 70, true, true, true, "Floating point division by zero"},
        {0, 5, 60, 40, 70, true, true, true, "Floating point division by zero"},
        {5, 0, 60, 40, 70, true, true, true, "Floating point division by zero"},
        {0, 0, 0, 40, 70, true, true, true, "Invalid floating point operation"},
        {65536, 65536, 60, 40, 70, true, true, true,
         "A region of 65536 x 65536 nodes is too large: it may have at most 2147483647 nodes"},
        {4, 4, 60, 40, 70, false, true, true, "Select at least one rock type."},
        {4, 4, 60, 40, 70, true, false, true, "Select at least one tree type."},
        {4, 4, 60, 40, 70, true, true, false, "Select at least one foliage type."},
    };
    // Each case first generates a 2 by 2 region, so an empty region after the failure shows the
    // old grid and objects were cleared.
    for (const auto& c : cases) {
        rocks.Selected.assign(7, true);
        trees.Selected.assign(24, true);
        foliage.Selected.assign(13, true);
        Sized(2, 2);
        Generate(region, sources); // something to be replaced
        Sized(c.width, c.height, c.rocks, c.trees, c.foliage);
        rocks.Selected.assign(7, c.rocksSelected);
        trees.Selected.assign(24, c.treesSelected);
        foliage.Selected.assign(13, c.foliageSelected);
        const std::uint32_t state = random.State;
        EXPECT_EQ(Failure(), c.message);
        EXPECT_TRUE(region.Objects.empty()) << c.message;
        EXPECT_TRUE(region.Nodes.Empty()) << c.message;
        EXPECT_EQ(random.State, state) << "no draws on failure";
        EXPECT_EQ(region.Width, c.width) << "settings unchanged";
    }
}

// A region takes its templates from its own theme's catalogs, where names
// like "Pine - 1" name other templates than in another theme's; a selected
// name its theme does not have would leave an object without a template.
TEST_F(GenerateTest, ObjectsAreOfTheRegionsThemeAndOtherNamesAreRefused) {
    TypeSelection snowRocks{RockTypes(RegionTheme::Snow).DisplayNames()};
    TypeSelection snowTrees{TreeTypes(RegionTheme::Snow).DisplayNames()};
    TypeSelection snowFoliage{FoliageTypes(RegionTheme::Snow).DisplayNames()};
    GenerateSources snow{random, guids, snowRocks, snowTrees, snowFoliage};
    Sized(8, 8, 10, 10, 10).Theme = RegionTheme::Snow;
    Generate(region, snow);
    ASSERT_EQ(region.Objects.size(), 30u);
    for (std::size_t k = 0; k < region.Objects.size(); ++k) {
        const std::string& name = region.Objects[k].TemplateName;
        const bool ofItsKind = k < 10   ? name.starts_with("rock")
                               : k < 20 ? name.starts_with("tree_ice_")
                                        : name == "bush_ice_rhod_01";
        EXPECT_TRUE(ofItsKind) << k << " " << name;
    }

    const std::uint32_t state = random.State;
    // The fixture's default sources select default-theme rows, so a snow region fails on the first
    // selected rock row, before any draw, and keeps no objects.
    EXPECT_EQ(Failure(), "Region 'region_1' (Snow) has no rock type 'Rock - Extra Small'");
    EXPECT_TRUE(region.Objects.empty());
    EXPECT_EQ(random.State, state) << "no draws on failure";
    // One default-theme tree row in the snow selection fails the run even though rocks and foliage
    // match, and only while that row is selected.
    snowTrees.Rows.push_back("Deciduous - 1");
    snowTrees.Selected.push_back(true);
    EXPECT_EQ(FailureOf([&] { Generate(region, snow); }),
              "Region 'region_1' (Snow) has no tree type 'Deciduous - 1'");
    snowTrees.Selected.back() = false;
    Generate(region, snow);
    EXPECT_EQ(region.Objects.size(), 30u) << "a row not selected is never used";
}

TEST_F(GenerateTest, UnselectedKindWithNothingToPlaceIsFine) {
    // Zero rocks and negative foliage place nothing, so leaving those kinds unselected raises no
    // "Select at least one" failure.
    Sized(4, 4, 0, 5, -2);
    rocks.Selected.assign(7, false);
    foliage.Selected.assign(13, false);
    Generate(region, sources);
    EXPECT_EQ(region.Objects.size(), 5u);
}

} // namespace
