#include "terrain/door_links.h"
#include "terrain/kit.h"
#include "terrain/terrain_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const KitDoor& DoorOf(const TerrainPiece& piece, int number) {
    for (const KitDoor& door : KitOf(piece).Doors)
        if (door.Number == number)
            return door;
    ADD_FAILURE() << "no door " << number;
    return KitOf(piece).Doors[0];
}

// The door a piece of the chain round a plateau is left by: the chain enters
// each piece at its left door and leaves at its right, and passes a ramp from
// one transition piece's 8 m side to the other's.
int ChainExit(const TerrainPiece& piece) {
    switch (piece.Kind) {
    case PieceKind::Wall:
    case PieceKind::InnerCorner:
        return 4;
    case PieceKind::OuterCorner:
        return 3;
    case PieceKind::RampLeft:
        return 5;
    case PieceKind::Ramp:
        return 4;
    case PieceKind::RampRight:
        return 4;
    case PieceKind::Floor:
        break;
    }
    return 0;
}

// Every chain of cliff pieces closes on itself: followed from any piece, it
// comes back to it without passing any piece twice.
void ExpectChainsClose(const TerrainPlan& plan) {
    for (std::size_t start = 0; start < plan.Pieces.size(); ++start) {
        if (plan.Pieces[start].Kind == PieceKind::Floor)
            continue;
        std::set<std::int32_t> seen;
        auto at = static_cast<std::int32_t>(start);
        do {
            ASSERT_TRUE(seen.insert(at).second) << "the chain from piece " << start << " loops";
            const TerrainPiece& piece = plan.Pieces[static_cast<std::size_t>(at)];
            const DoorEnd next = FacingDoor(plan, at, DoorOf(piece, ChainExit(piece)));
            ASSERT_GE(next.Piece, 0) << "the chain from piece " << start << " ends";
            at = next.Piece;
        } while (at != static_cast<std::int32_t>(start));
    }
}

// The floors reached from the start walking the door graph alone: floor to
// floor, and through a ramp from the floor at its bottom door to the floor at
// its top door.
std::set<std::int32_t> WalkDoors(const TerrainPlan& plan) {
    std::set<std::int32_t> reached;
    std::vector<std::int32_t> stack{plan.PieceAt[plan.Index(plan.Start)]};
    reached.insert(stack.back());
    while (!stack.empty()) {
        const std::int32_t at = stack.back();
        stack.pop_back();
        const TerrainPiece& piece = plan.Pieces[static_cast<std::size_t>(at)];
        for (const KitDoor& door : KitOf(piece).Doors) {
            DoorEnd far = FacingDoor(plan, at, door);
            if (far.Piece < 0)
                continue;
            const TerrainPiece& next = plan.Pieces[static_cast<std::size_t>(far.Piece)];
            if (next.Kind == PieceKind::Ramp && (far.Door == 1 || far.Door == 3))
                far = FacingDoor(plan, far.Piece, DoorOf(next, far.Door == 1 ? 3 : 1));
            else if (next.Kind != PieceKind::Floor)
                continue;
            if (far.Piece >= 0 && reached.insert(far.Piece).second)
                stack.push_back(far.Piece);
        }
    }
    return reached;
}

// The floors a walk over the door graph misses, but for mesas' (their top
// terraces behind taller cliffs have no ramp).
std::int32_t UnreachedFloors(const TerrainPlan& plan) {
    const std::set<std::int32_t> reached = WalkDoors(plan);
    std::int32_t unreached = 0;
    for (std::size_t k = 0; k < plan.Pieces.size(); ++k) {
        const TerrainPiece& piece = plan.Pieces[k];
        const bool mesa = piece.Level == plan.Settings.Levels && plan.Settings.CliffHeight > 4;
        if (piece.Kind == PieceKind::Floor && !mesa && !reached.count(static_cast<std::int32_t>(k)))
            ++unreached;
    }
    return unreached;
}

struct PlanCase {
    WorldShape Shape;
    ReliefSettings Settings;
    std::uint32_t Seed;
    const char* Why;
};

const PlanCase PlanCases[] = {
    {{1, 1, 12, 12}, {100, 1, 1, 4}, 1, "the smallest region with a plateau and a ramp"},
    {{1, 1, 8, 8}, {100, 3, 1, 4}, 2, "too small for any plateau: flat"},
    {{2, 4, 32, 32}, {60, 3, 1, 4}, 5, "a world of 2 x 2 regions, hills across borders"},
    {{2, 4, 32, 32}, {60, 3, 8, 8}, 7, "the top terraces as mesas"},
    {{3, 5, 16, 16}, {80, 3, 2, 12}, 3, "a short last row"},
    {{1, 1, 64, 64}, {100, 3, 8, 4}, 3, "every terrace as large as it may be, many ramps"},
    {{2, 3, 20, 10}, {50, 2, 3, 4}, 4, "regions wider than high"},
    {{1, 1, 96, 96}, {30, 2, 2, 4}, 11, "a little relief"},
    {{1, 1, 96, 96}, {90, 3, 1, 4}, 12, "much relief"},
};

TEST(TerrainPlanTest, EveryPlanFollowsTheKitsRulesAndEveryPlateauIsReached) {
    for (const PlanCase& c : PlanCases) {
        RandomSource random(c.Seed);
        const TerrainPlan plan = PlanTerrain(c.Shape, c.Settings, random);
        SCOPED_TRACE(c.Why);
        ASSERT_FALSE(plan.Flat());
        EXPECT_FALSE(plan.FellBackFlat) << "written flat as a last resort";
        EXPECT_EQ(DoorGraphProblems(plan), std::vector<std::string>{});
        ExpectChainsClose(plan);

        EXPECT_EQ(UnreachedFloors(plan), 0);

        // The start is a floor of the first region.
        const TerrainPiece& start =
            plan.Pieces[static_cast<std::size_t>(plan.PieceAt[plan.Index(plan.Start)])];
        EXPECT_EQ(start.Kind, PieceKind::Floor);
        EXPECT_LT(plan.Start.I, c.Shape.RegionWidth);
        EXPECT_LT(plan.Start.J, c.Shape.RegionHeight);
        EXPECT_EQ(plan.Ramps == 0, plan.Plateaus == 0);
    }
}

// Worlds whose cleaning once left a pocket of ground no walk reached, which
// cost them every hill: the relief asked for is there, all of it reached.
TEST(TerrainPlanTest, ReliefOnceLostToAPocketIsKept) {
    const PlanCase cases[] = {
        {{1, 1, 320, 320}, {60, 1, 1, 4}, 8, "a slot of ground touching the rest at a corner"},
        {{1, 1, 256, 256}, {70, 1, 3, 12}, 5, "mesas"},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.Why);
        RandomSource random(c.Seed);
        const TerrainPlan plan = PlanTerrain(c.Shape, c.Settings, random);
        EXPECT_GT(plan.Plateaus + plan.Mesas, 0);
        EXPECT_EQ(plan.Joined, 0) << "the cleaning leaves no pocket";
        EXPECT_EQ(DoorGraphProblems(plan), std::vector<std::string>{});
        EXPECT_EQ(UnreachedFloors(plan), 0);
    }
}

// A stop asked for ends the plan at its next look, wherever that falls; the
// plan looks often: at least once a column of cells in each step.
TEST(TerrainPlanTest, AStopEndsThePlanAtItsNextLook) {
    const WorldShape shape{2, 4, 48, 48};
    const ReliefSettings settings{60, 3, 2, 4};
    std::int64_t looks = 0;
    RandomSource whole(3);
    PlanTerrain(shape, settings, whole, [&] { return ++looks < 0; });
    ASSERT_GT(looks, 6 * 96) << "a look a column in each of six steps at least";
    const struct {
        std::int64_t At;
        const char* Why;
    } cases[] = {
        {1, "the first look"},
        {looks / 3, "among the terraces"},
        {looks * 2 / 3, "later on"},
        {looks, "the last look"},
    };
    for (const auto& c : cases) {
        std::int64_t asked = 0;
        RandomSource random(3);
        try {
            PlanTerrain(shape, settings, random, [&] { return ++asked == c.At; });
            ADD_FAILURE() << c.Why << ": not stopped";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Stopped by the user") << c.Why;
        }
        EXPECT_EQ(asked, c.At) << c.Why << ": asked again after stopping";
    }
}

// Every cell of every region lies under exactly one piece, and a piece's two
// cells in one region.
TEST(TerrainPlanTest, PiecesCoverEveryCellOnce) {
    for (const PlanCase& c : PlanCases) {
        RandomSource random(c.Seed);
        const TerrainPlan plan = PlanTerrain(c.Shape, c.Settings, random);
        std::vector<int> covered(plan.PieceAt.size(), 0);
        for (const TerrainPiece& piece : plan.Pieces) {
            const PieceCells cells = CellsOf(piece);
            for (std::size_t k = 0; k < cells.Count; ++k) {
                ASSERT_TRUE(plan.Inside(cells.Cells[k])) << c.Why;
                ++covered[plan.Index(cells.Cells[k])];
            }
            const Cell last = cells.Cells[cells.Count - 1];
            EXPECT_EQ(c.Shape.RegionOf({piece.I, piece.J}), c.Shape.RegionOf(last));
        }
        for (std::size_t k = 0; k < covered.size(); ++k)
            EXPECT_EQ(covered[k], plan.PieceAt[k] >= 0 ? 1 : 0) << c.Why;
    }
}

TEST(TerrainPlanTest, AFlatMapDrawsNothingAndTheSameStateGivesTheSamePlan) {
    RandomSource flat(77);
    const TerrainPlan none = PlanTerrain({1, 1, 32, 32}, {}, flat);
    EXPECT_TRUE(none.Flat());
    EXPECT_EQ(flat.State, 77u);

    RandomSource a(77);
    RandomSource b(77);
    const TerrainPlan first = PlanTerrain({2, 2, 24, 24}, {60, 2, 2, 4}, a);
    const TerrainPlan second = PlanTerrain({2, 2, 24, 24}, {60, 2, 2, 4}, b);
    EXPECT_NE(a.State, 77u);
    EXPECT_EQ(a.State, b.State);
    EXPECT_EQ(first.Map.Cells.size(), second.Map.Cells.size());
    for (std::size_t k = 0; k < first.Map.Cells.size() && k < second.Map.Cells.size(); ++k)
        EXPECT_EQ(first.Map.Cells[k].Level, second.Map.Cells[k].Level) << "cell " << k;
    EXPECT_EQ(first.PieceAt, second.PieceAt);
}

// A world with a themed region has pieces without relief: all floors on the
// lowest ground, variants mostly v0 and hashed from one draw, starts at the
// regions' centres, and no relief's figures.
TEST(TerrainPlanTest, AFlatWorldOnTheKitIsAllFloorsFromOneDraw) {
    RandomSource random(77);
    RandomSource once(77);
    once.NextReal();
    WorldShape shape{2, 3, 10, 6};
    shape.Kit = true;
    const TerrainPlan plan = PlanTerrain(shape, {}, random);
    EXPECT_EQ(random.State, once.State) << "one draw, for the floors' variants";
    EXPECT_TRUE(plan.Flat());
    ASSERT_TRUE(plan.HasPieces());
    ASSERT_EQ(plan.Pieces.size(), 3u * 10u * 6u) << "a short last row has no cells";
    int variants[4] = {};
    for (const TerrainPiece& piece : plan.Pieces) {
        EXPECT_EQ(piece.Kind, PieceKind::Floor);
        EXPECT_EQ(piece.Level, 0);
        ASSERT_LT(piece.Variant, 4);
        ++variants[piece.Variant];
    }
    EXPECT_GT(variants[0], variants[1] + variants[2] + variants[3]);
    EXPECT_GT(variants[1] + variants[2] + variants[3], 0);
    EXPECT_EQ(plan.PieceAt[plan.Index({15, 9})], -1) << "beyond the last region";
    const std::vector<Cell> starts = {{5, 3}, {15, 3}, {5, 9}};
    EXPECT_EQ(plan.RegionStarts, starts);
    EXPECT_EQ(plan.Plateaus + plan.Mesas + plan.CliffPieces + plan.Ramps + plan.Flattened, 0);
    EXPECT_TRUE(DoorGraphProblems(plan).empty());

    // Relief on the kit is the relief a Classic world gets.
    RandomSource a(5);
    RandomSource b(5);
    shape = {2, 2, 24, 24};
    const TerrainPlan classic = PlanTerrain(shape, {60, 2, 2, 4}, a);
    shape.Kit = true;
    const TerrainPlan themed = PlanTerrain(shape, {60, 2, 2, 4}, b);
    EXPECT_EQ(classic.PieceAt, themed.PieceAt);
    EXPECT_EQ(a.State, b.State);
}

TEST(TerrainPlanTest, AWorldTooLargeForReliefIsRefusedBeforeAnythingIsDrawn) {
    RandomSource random(3);
    try {
        PlanTerrain({2, 4, 2048, 2049}, {60, 1, 1, 4}, random);
        ADD_FAILURE() << "no failure";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "A world of 16785408 nodes is too large for relief: it may have "
                               "at most 16777216 nodes");
    }
    WorldShape themed{2, 4, 2048, 2049};
    themed.Kit = true;
    try {
        PlanTerrain(themed, {}, random);
        ADD_FAILURE() << "no failure";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "A world of 16785408 nodes is too large for themes other than "
                               "Classic: it may have at most 16777216 nodes");
    }
    EXPECT_EQ(random.State, 3u);
}

// Broken copies of a sound plan: each is reported.
TEST(TerrainPlanTest, BrokenGraphsAreReported) {
    RandomSource random(1);
    const TerrainPlan sound = PlanTerrain({1, 1, 12, 12}, {100, 1, 1, 4}, random);
    ASSERT_TRUE(DoorGraphProblems(sound).empty());
    const auto first = [&](PieceKind kind) {
        for (std::size_t k = 0; k < sound.Pieces.size(); ++k)
            if (sound.Pieces[k].Kind == kind)
                return k;
        ADD_FAILURE();
        return std::size_t{0};
    };
    const struct {
        std::size_t Piece;
        void (*Break)(TerrainPiece&);
        const char* Why;
    } cases[] = {
        {first(PieceKind::Wall),
         [](TerrainPiece& p) { p.Turn = static_cast<std::uint8_t>(Turn(p.Turn, 2)); },
         "a wall upside down"},
        {first(PieceKind::OuterCorner), [](TerrainPiece& p) { p.Kind = PieceKind::InnerCorner; },
         "a corner of the wrong kind"},
        {first(PieceKind::Wall), [](TerrainPiece& p) { p.Rise = 8; }, "a wall of another height"},
        {first(PieceKind::Ramp), [](TerrainPiece& p) { p.Level = 1; },
         "a ramp's top on the lower floor"},
        {first(PieceKind::Floor), [](TerrainPiece& p) { p.Level = 1; }, "a floor of another level"},
    };
    for (const auto& c : cases) {
        TerrainPlan broken = sound;
        c.Break(broken.Pieces[c.Piece]);
        EXPECT_FALSE(DoorGraphProblems(broken).empty()) << c.Why;
    }
}

// Each kit piece has a door on every edge of its cells, one door per edge;
// 8 m doors cover the two edges of a long side.
TEST(KitTest, EveryEdgeOfAPieceHasOneDoor) {
    for (const PieceKind kind :
         {PieceKind::Floor, PieceKind::Wall, PieceKind::OuterCorner, PieceKind::InnerCorner,
          PieceKind::Ramp, PieceKind::RampLeft, PieceKind::RampRight}) {
        TerrainPiece piece;
        piece.Kind = kind;
        piece.I = 5;
        piece.J = 5;
        for (std::uint8_t turn = 0; turn < 4; ++turn) {
            piece.Turn = turn;
            const PieceCells cells = CellsOf(piece);
            const std::span<const Cell> covered(cells.Cells.data(), cells.Count);
            ASSERT_EQ(cells.Count, KitOf(piece).Width * KitOf(piece).Depth) << KitOf(piece).Mesh;
            if (cells.Count == 2) { // a ramp's upper cell lies uphill, in the cliff's band
                EXPECT_EQ(cells.Cells[1], Step(Cell{piece.I, piece.J}, Turned(piece, 2)))
                    << KitOf(piece).Mesh << " turn " << int{turn};
            }
            std::set<int> numbers;
            for (const Cell cell : covered)
                for (int side = 0; side < 4; ++side) {
                    const Cell beyond = Step(cell, side);
                    const bool inner =
                        std::find(covered.begin(), covered.end(), beyond) != covered.end();
                    const int door = DoorOnEdge(piece, cell, side);
                    EXPECT_EQ(door != 0, !inner) << KitOf(piece).Mesh << " side " << side;
                    numbers.insert(door);
                }
            numbers.erase(0);
            EXPECT_EQ(numbers.size(), KitOf(piece).Doors.size()) << KitOf(piece).Mesh;
        }
    }
}

} // namespace
