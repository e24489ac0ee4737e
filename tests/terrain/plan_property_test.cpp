/*
 * Runs the planner over many small random worlds and requires every plan to pass PlanFaults, then
 * checks that PlanFaults does report damaged copies of sound plans. Each round takes 12 bytes from
 * a fixed-seed source and shapes them with PlanInputOf, the same way the fuzz target reads its
 * bytes. The totals of ramps, mesas and flattened plateaus show the draws reach those branches.
 */
#include "plan_properties.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Names every field of the input on one line, so a failing round gives the exact world, settings
// and seed to plan again.
std::string InputText(const PlanInput& input) {
    const WorldShape& s = input.Shape;
    const ReliefSettings& r = input.Settings;
    return std::to_string(s.Columns) + " columns, " + std::to_string(s.Regions) + " regions of " +
           std::to_string(s.RegionWidth) + " x " + std::to_string(s.RegionHeight) + ", relief " +
           std::to_string(r.Relief) + ", " + std::to_string(r.Levels) + " levels, " +
           std::to_string(r.Ramps) + " ramps, " + std::to_string(r.CliffHeight) +
           " m cliffs, seed " + std::to_string(input.Seed);
}

// Random small worlds, settings and seeds (as the fuzz target draws them from
// its bytes): every plan sound, none written flat as a last resort. Some
// plans have ramps, some lower plateaus, some have mesas: the draws reach the
// stages' branches.
TEST(PlanPropertyTest, EveryRandomWorldGetsASoundPlan) {
    // The fixed seed gives the same 300 draws on every run. Each plan draws from its own source
    // seeded with input.Seed, so one InputText line is enough to rebuild a failing plan.
    RandomSource bytes(20240607);
    std::int32_t ramps = 0;
    std::int32_t mesas = 0;
    std::int32_t flattened = 0;
    for (int round = 0; round < 300; ++round) {
        std::array<std::uint8_t, 12> draw{};
        for (std::uint8_t& b : draw)
            b = static_cast<std::uint8_t>(bytes.NextBelow(256));
        const PlanInput input = PlanInputOf(draw);
        RandomSource random(input.Seed);
        const TerrainPlan plan = PlanTerrain(input.Shape, input.Settings, random);
        EXPECT_EQ(PlanFaults(plan), std::vector<std::string>{}) << InputText(input);
        ramps += plan.Ramps;
        mesas += plan.Mesas;
        flattened += plan.Flattened;
    }
    EXPECT_GT(ramps, 0);
    EXPECT_GT(mesas, 0);
    // Flattened counts plateaus brought down for want of a ramp, which PlanFaults accepts; only
    // FellBackFlat counts as a fault.
    EXPECT_GT(flattened, 0);
}

// The checks find what they look for: broken copies of sound plans, one
// with a ramp and one with a mesa.
TEST(PlanPropertyTest, TheChecksFindBrokenPlans) {
    RandomSource random(1);
    const TerrainPlan ramp = PlanTerrain({1, 1, 12, 12}, {100, 1, 1, 4}, random);
    const TerrainPlan mesa = PlanTerrain({1, 1, 16, 16}, {100, 1, 1, 8}, random);
    ASSERT_EQ(PlanFaults(ramp), std::vector<std::string>{});
    ASSERT_EQ(PlanFaults(mesa), std::vector<std::string>{});
    ASSERT_GT(ramp.Ramps, 0);
    ASSERT_GT(mesa.Mesas, 0);
    const struct {
        const TerrainPlan& Sound;
        void (*Break)(TerrainPlan&);
        const char* Why;
    } cases[] = {
        {ramp, [](TerrainPlan& p) { p.FellBackFlat = true; }, "written flat as a last resort"},
        {ramp, [](TerrainPlan& p) { p.Pieces.pop_back(); }, "the last cell under no piece"},
        {ramp,
         [](TerrainPlan& p) {
             for (TerrainPiece& piece : p.Pieces)
                 if (piece.Kind == PieceKind::Wall) {
                     // Only the first wall is turned; one wrong piece is enough for the door graph
                     // check to fail.
                     piece.Turn = static_cast<std::uint8_t>(Turn(piece.Turn, 2));
                     return;
                 }
         },
         "a wall upside down"},
        {mesa,
         [](TerrainPlan& p) {
             for (TerrainPiece& piece : p.Pieces)
                 if (piece.Kind == PieceKind::Floor && piece.Level > 0) {
                     // With the start on a raised floor, the walk has no way down, so the ground
                     // below goes unreached.
                     p.Start = {piece.I, piece.J};
                     return;
                 }
         },
         "the start on the mesa, where no walk leaves it"},
        {ramp,
         [](TerrainPlan& p) {
             for (const TerrainPiece& piece : p.Pieces)
                 if (piece.Kind == PieceKind::Wall) {
                     // A wall under the start breaks the rule that the start is a floor.
                     p.Start = {piece.I, piece.J};
                     return;
                 }
         },
         "the start on a wall"},
    };
    for (const auto& c : cases) {
        // Sound is a reference, so each case breaks its own copy and the two plans stay whole for
        // later cases.
        TerrainPlan broken = c.Sound;
        c.Break(broken);
        EXPECT_NE(PlanFaults(broken), std::vector<std::string>{}) << c.Why;
    }
}

} // namespace
