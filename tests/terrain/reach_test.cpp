#include "terrain/reach.h"

#include "terrain/bands.h"
#include "terrain/ramps.h"
#include "terrain/walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A terrace drawn as a block of cells, i0..i1 by j0..j1 inclusive, raised
// (or, for a hole, lowered) by one level.
struct Block {
    std::int32_t I0, J0, I1, J1;
    int Rise;
};

std::vector<std::uint8_t> LevelsOf(const CellMask& world, const std::vector<Block>& blocks) {
    std::vector<std::uint8_t> levels(world.Cells.size(), 0);
    for (const Block& b : blocks)
        for (std::int32_t i = b.I0; i <= b.I1; ++i)
            for (std::int32_t j = b.J0; j <= b.J1; ++j)
                levels[world.Index(i, j)] =
                    static_cast<std::uint8_t>(levels[world.Index(i, j)] + b.Rise);
    return levels;
}

std::vector<std::uint8_t> LevelsOf(const CellMap& map) {
    std::vector<std::uint8_t> levels;
    for (const MapCell& cell : map.Cells)
        levels.push_back(cell.Level);
    return levels;
}

// A map of the levels with their cliffs and the ramps, as the ramps stage
// leaves one.
CellMap MapOf(const WorldShape& shape, const std::vector<std::uint8_t>& levels,
              const std::vector<RampPlace>& ramps, const StageContext& context) {
    CellMap map(shape);
    for (std::size_t k = 0; k < levels.size(); ++k)
        map.Cells[k].Level = levels[k];
    PutBands(map, context);
    map.Ramps = ramps;
    PutRamps(map);
    ClaimRamps(map);
    return map;
}

// Ground a walk misses, each part joined where it lies: a pocket never
// costs more than the plateaus that close it in, and one with room for a
// ramp costs nothing. Each world has a plateau beside the pocket's that must
// keep its height. The walk starts from the world's centre cell, or the
// floor nearest it.
TEST(ReachTest, CutOffGroundIsJoinedWhereItLies) {
    const struct {
        std::int32_t Width, Height;
        std::vector<Block> Before;
        std::vector<RampPlace> Ramps; // up the plateaus' near sides (-j)
        std::vector<Block> After;
        std::int32_t Lowered;
        std::size_t RampsAfter;
        const char* Why;
    } cases[] = {
        {24,
         16,
         {{3, 3, 11, 11, 1}, {6, 6, 8, 8, -1}, {15, 3, 20, 11, 1}},
         {{7, 2, 2, 1}, {17, 2, 2, 1}},
         {{15, 3, 20, 11, 1}},
         1,
         1,
         "a one-cell pocket of the lowest ground: the ring round it alone goes, with its ramp"},
        {34,
         24,
         {{3, 3, 22, 20, 1}, {7, 7, 15, 15, 1}, {10, 10, 12, 12, -1}, {26, 3, 30, 20, 1}},
         {{12, 2, 2, 1}, {11, 6, 2, 2}, {28, 2, 2, 1}},
         {{3, 3, 22, 20, 1}, {26, 3, 30, 20, 1}},
         1,
         2,
         "a pocket on a plateau closed in by a ring above: the ring goes, the plateau stays"},
        {25,
         25,
         {{3, 3, 21, 21, 1}, {8, 8, 16, 16, -1}},
         {{12, 2, 2, 1}},
         {{3, 3, 21, 21, 1}, {8, 8, 16, 16, -1}},
         0,
         2,
         "a pocket with room for a ramp gets one up out of it, the start in it"},
        {40,
         25,
         {{3, 3, 21, 21, 1}, {8, 8, 16, 16, -1}},
         {{12, 2, 2, 1}},
         {{3, 3, 21, 21, 1}, {8, 8, 16, 16, -1}},
         0,
         2,
         "the same pocket away from the start, on the plateau round it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const WorldShape shape{1, 1, c.Width, c.Height};
        const ReliefSettings settings{60, 3, 1, 4};
        RandomSource random(9);
        PlanFigures figures;
        const StageContext context{settings, random, 0, {}, figures};
        const CellMask world(c.Width, c.Height, 1);
        CellMap map = MapOf(shape, LevelsOf(world, c.Before), c.Ramps, context);
        {
            const CellMap without = MapOf(shape, LevelsOf(world, c.Before), {}, context);
            ASSERT_EQ(map[c.Ramps[0].At()].Piece.Kind, PieceKind::Ramp);
            ASSERT_NE(Walk(map, {0, 0}).Cells, Walk(without, {0, 0}).Cells)
                << "the first ramp leads somewhere";
        }
        ReachEveryFloor(map, context);
        EXPECT_TRUE(EveryFloorReached(map, settings));
        EXPECT_EQ(LevelsOf(map), LevelsOf(world, c.After));
        EXPECT_EQ(figures.Joined, c.Lowered);
        EXPECT_EQ(figures.Flattened, 0) << "every plateau has its ramp";
        EXPECT_EQ(map.Ramps.size(), c.RampsAfter);

        // Every floor is reached, over the pieces of the levels as they end.
        const CellMap check = MapOf(shape, LevelsOf(map), map.Ramps, context);
        const CellMask reached = Walk(check, ReachStart(check, settings));
        EXPECT_EQ(reached.Cells, map.Reached.Cells);
        for (std::size_t k = 0; k < check.Cells.size(); ++k) {
            if (check.Cells[k].Surface == SurfaceKind::Floor) {
                ASSERT_TRUE(reached.Cells[k])
                    << "floor " << check.CellOf(k).I << ", " << check.CellOf(k).J;
            }
        }
    }
}

// A plateau with a terrace on it: with no room round it for a ramp (its
// ground runs off the world's edge), it gets none, nor does the terrace on
// it, and both come down, counted once; with room, each gets its ramp.
TEST(ReachTest, APlateauWithNoRoomForARampComesDownWithAllOnIt) {
    const struct {
        std::int32_t Side;
        std::vector<Block> Before;
        std::size_t Ramps;
        std::int32_t Flattened;
        const char* Why;
    } cases[] = {
        {25, {{2, 2, 22, 22, 1}, {9, 9, 15, 15, 1}}, 0, 1, "no room round the plateau"},
        {31, {{5, 5, 25, 25, 1}, {12, 12, 18, 18, 1}}, 2, 0, "room round both"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const WorldShape shape{1, 1, c.Side, c.Side};
        const ReliefSettings settings{60, 2, 1, 4};
        RandomSource random(9);
        PlanFigures figures;
        const StageContext context{settings, random, 0, {}, figures};
        const CellMask world(c.Side, c.Side, 1);
        CellMap map = MapOf(shape, LevelsOf(world, c.Before), {}, context);
        PlaceRamps(map, context);
        EXPECT_EQ(map.Ramps.size(), c.Ramps);
        ReachEveryFloor(map, context);
        EXPECT_EQ(map.Ramps.size(), c.Ramps);
        EXPECT_EQ(figures.Flattened, c.Flattened);
        EXPECT_EQ(figures.Joined, 0);
        EXPECT_TRUE(EveryFloorReached(map, settings));
        const std::vector<Block> after = c.Flattened > 0 ? std::vector<Block>{} : c.Before;
        EXPECT_EQ(LevelsOf(map), LevelsOf(world, after));
    }
}

} // namespace
