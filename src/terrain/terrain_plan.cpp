/*
 * Small helpers over a planned world: whether any region builds on the kit, how high a level's
 * floors stand, and one region's floor cells and start cell, read from the plan's pieces.
 */
#include "terrain/terrain_plan.h"

#include "map/theme.h"

#include <utility>

bool WorldUsesKit(const TRegionList& regions) {
    // With no regions the loop never runs and the answer is false.
    for (int r = 0; r < regions.Count(); ++r)
        if (UsesKit(regions.GetRegion(r).Theme))
            return true;
    return false;
}

std::int32_t LevelMetres(const ReliefSettings& settings, int level) {
    // Only a level at or above Levels gets the taller cliff, and only when that cliff is over 4 m.
    // With Levels 2 and an 8 m cliff, level 1 stands at 4 m and level 2 at 4 + 8 = 12 m.
    if (level >= settings.Levels && settings.CliffHeight > 4)
        return 4 * (level - 1) + settings.CliffHeight;
    return 4 * level;
}

RegionGround GroundOf(const TerrainPlan& plan, int region) {
    const WorldShape& shape = plan.Shape;
    Grid<std::uint8_t> floors(shape.RegionWidth, shape.RegionHeight, 1);
    RegionGround ground;
    ground.StartI = shape.RegionWidth / 2;
    ground.StartJ = shape.RegionHeight / 2;
    // A flat plan's pieces are not read: every cell stays a floor and the start stays at the
    // region's middle cell.
    if (!plan.Flat()) {
        const Cell corner = shape.Corner(region);
        for (std::int32_t i = 0; i < shape.RegionWidth; ++i)
            for (std::int32_t j = 0; j < shape.RegionHeight; ++j) {
                const std::int32_t piece = plan.PieceAt[plan.Index({corner.I + i, corner.J + j})];
                floors[{i, j}] =
                    plan.Pieces[static_cast<std::size_t>(piece)].Kind == PieceKind::Floor ? 1 : 0;
            }
        const Cell start = plan.RegionStarts[static_cast<std::size_t>(region)];
        // The stored start is in world cells; subtracting the region's corner makes it local to
        // the region.
        ground.StartI = start.I - corner.I;
        ground.StartJ = start.J - corner.J;
    }
    ground.Floors = std::move(floors.Cells);
    return ground;
}
