#include "terrain/reach.h"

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

// Ground a walk misses, each part joined where it lies: a pocket never
// costs more than the plateaus that close it in, and one with room for a
// ramp costs nothing. Each world has a plateau beside the pocket's that must
// keep its height.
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
         "a pocket with room for a ramp gets one up out of it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const WorldShape shape{1, 1, c.Width, c.Height};
        const ReliefSettings settings{60, 3, 1, 4};
        const CellMask world(c.Width, c.Height, 1);
        std::vector<std::uint8_t> levels = LevelsOf(world, c.Before);
        std::vector<RampPlace> ramps = c.Ramps;
        std::vector<CellPiece> pieces = CliffPieces(levels, world, settings.Levels);
        {
            std::vector<CellPiece> withRamps = pieces;
            PutRamps(withRamps, world, ramps);
            ASSERT_EQ(withRamps[world.Index(c.Ramps[0].I, c.Ramps[0].J)].Kind, PieceKind::Ramp);
            ASSERT_NE(Walk(withRamps, levels, world).Cells, Walk(pieces, levels, world).Cells)
                << "the first ramp leads somewhere";
        }
        RandomSource random(9);
        const Reach reach = ReachEveryFloor(levels, ramps, pieces, world, shape, settings, random);
        EXPECT_TRUE(reach.Whole);
        EXPECT_EQ(levels, LevelsOf(world, c.After));
        EXPECT_EQ(reach.Lowered, c.Lowered);
        EXPECT_EQ(ramps.size(), c.RampsAfter);

        // Every floor is reached, over the pieces of the levels as they end.
        std::vector<CellPiece> check = CliffPieces(levels, world, settings.Levels);
        PutRamps(check, world, ramps);
        const CellMask reached = Walk(check, levels, world);
        EXPECT_EQ(reached.Cells, reach.Reached.Cells);
        const auto height = static_cast<std::size_t>(c.Height);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            if (check[k].Kind == PieceKind::Floor && check[k].Band == 0) {
                ASSERT_TRUE(reached.Cells[k]) << "floor " << k / height << ", " << k % height;
            }
        }
    }
}

} // namespace
