#include "terrain/terrain_plan.h"

PieceCells CellsOf(const TerrainPiece& piece) {
    PieceCells cells;
    cells.Cells[0] = {piece.I, piece.J};
    if (piece.Kind == PieceKind::Ramp || piece.Kind == PieceKind::RampLeft ||
        piece.Kind == PieceKind::RampRight) {
        cells.Cells[1] = Step(piece.I, piece.J, Turned(piece, 2));
        cells.Count = 2;
    }
    return cells;
}

int Turned(const TerrainPiece& piece, int side) {
    return (side + piece.Turn) % 4;
}

std::array<std::int32_t, 2> Step(std::int32_t i, std::int32_t j, int side) {
    switch (side) {
    case 0:
        return {i, j - 1};
    case 1:
        return {i + 1, j};
    case 2:
        return {i, j + 1};
    default:
        return {i - 1, j};
    }
}

std::int32_t LevelMetres(const ReliefSettings& settings, int level) {
    if (level >= settings.Levels && settings.CliffHeight > 4)
        return 4 * (level - 1) + settings.CliffHeight;
    return 4 * level;
}

TerrainPlan PlanTerrain(const WorldShape& shape, const ReliefSettings& settings,
                        RandomSource& random) {
    (void)random;
    TerrainPlan plan;
    plan.Shape = shape;
    plan.Settings = settings;
    const std::int32_t rows = (shape.Regions + shape.Columns - 1) / shape.Columns;
    plan.Width = shape.Columns * shape.RegionWidth;
    plan.Height = rows * shape.RegionHeight;
    plan.StartI = shape.RegionWidth / 2;
    plan.StartJ = shape.RegionHeight / 2;
    return plan;
}

RegionGround GroundOf(const TerrainPlan& plan, int region) {
    (void)region;
    RegionGround ground;
    ground.Floors.assign(static_cast<std::size_t>(plan.Shape.RegionWidth) *
                             static_cast<std::size_t>(plan.Shape.RegionHeight),
                         1);
    ground.StartI = plan.Shape.RegionWidth / 2;
    ground.StartJ = plan.Shape.RegionHeight / 2;
    return ground;
}
