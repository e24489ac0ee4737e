#include "terrain/terrain_plan.h"

#include "map/stop_request.h"
#include "terrain/door_links.h"
#include "terrain/ramps.h"
#include "terrain/reach.h"
#include "terrain/terraces.h"
#include "terrain/walk.h"

#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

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

namespace {

// SplitMix64's finaliser, for the floors' variants: drawn from the field's
// seed and the cell, so they cost the random source nothing.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Mostly v0, as the editor's maps have them; one floor in ten each of v1 to v3.
std::uint8_t FloorVariant(std::uint32_t seed, std::int32_t i, std::int32_t j) {
    const std::uint64_t h = Mix(Mix(seed ^ 0xF1005u) ^ (static_cast<std::uint64_t>(i) << 32 |
                                                        static_cast<std::uint32_t>(j)));
    const auto roll = static_cast<int>(h % 10);
    return static_cast<std::uint8_t>(roll < 7 ? 0 : roll - 6);
}

bool TwoCells(PieceKind kind) {
    return kind == PieceKind::Ramp || kind == PieceKind::RampLeft || kind == PieceKind::RampRight;
}

std::int32_t CountPlateaus(const std::vector<std::uint8_t>& levels, const CellMask& world,
                           int level, const std::function<bool()>& stop) {
    return CountPieces(AtOrAbove(levels, world.Width, world.Height, level), stop);
}

// The floor a walk reaches nearest the region's centre node, the centre
// itself when it is one.
std::array<std::int32_t, 2> RegionStart(const TerrainPlan& plan, const CellMask& reached,
                                        int region) {
    const WorldShape& shape = plan.Shape;
    const std::int32_t i0 = (region % shape.Columns) * shape.RegionWidth;
    const std::int32_t j0 = (region / shape.Columns) * shape.RegionHeight;
    const std::int32_t ci = i0 + shape.RegionWidth / 2;
    const std::int32_t cj = j0 + shape.RegionHeight / 2;
    std::array<std::int32_t, 2> best{ci, cj};
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t i = i0; i < i0 + shape.RegionWidth; ++i)
        for (std::int32_t j = j0; j < j0 + shape.RegionHeight; ++j) {
            if (!reached.Has(i, j))
                continue;
            const std::int64_t di = i - ci;
            const std::int64_t dj = j - cj;
            if (di * di + dj * dj < bestDistance) {
                bestDistance = di * di + dj * dj;
                best = {i, j};
            }
        }
    return best;
}

// The plan's pieces from what stands on each cell, region by region in file
// order.
void Assemble(TerrainPlan& plan, const std::vector<CellPiece>& cells,
              const std::vector<std::uint8_t>& levels, std::uint32_t seed,
              const std::function<bool()>& stop) {
    const WorldShape& shape = plan.Shape;
    const ReliefSettings& settings = plan.Settings;
    plan.Levels = levels;
    plan.PieceAt.assign(levels.size(), -1);
    plan.Pieces.clear();
    // At most a piece a cell, but for the ramps' cells in a band: the pieces
    // are placed once and never moved.
    std::size_t most = 0;
    for (const CellPiece& cell : cells)
        most += !(TwoCells(cell.Kind) && cell.Upper);
    plan.Pieces.reserve(most);
    plan.CliffPieces = 0;
    plan.Ramps = 0;
    for (std::int32_t region = 0; region < shape.Regions; ++region) {
        const std::int32_t i0 = (region % shape.Columns) * shape.RegionWidth;
        const std::int32_t j0 = (region / shape.Columns) * shape.RegionHeight;
        for (std::int32_t i = i0; i < i0 + shape.RegionWidth; ++i) {
            ThrowIfStopped(stop);
            for (std::int32_t j = j0; j < j0 + shape.RegionHeight; ++j) {
                const std::size_t k = plan.Cell(i, j);
                const CellPiece& cell = cells[k];
                if (TwoCells(cell.Kind) && cell.Upper)
                    continue;
                TerrainPiece piece;
                piece.I = i;
                piece.J = j;
                piece.Kind = cell.Kind;
                piece.Turn = cell.Turn;
                piece.Level = levels[k];
                if (cell.Kind == PieceKind::Floor) {
                    piece.Variant = FloorVariant(seed, i, j);
                } else {
                    const bool tall =
                        cell.Band == settings.Levels && !HasRamps(settings, cell.Band);
                    piece.Rise = static_cast<std::uint8_t>(tall ? settings.CliffHeight : 4);
                }
                if (cell.Kind == PieceKind::Ramp)
                    ++plan.Ramps;
                else if (!TwoCells(cell.Kind) && cell.Kind != PieceKind::Floor)
                    ++plan.CliffPieces;
                const auto index = static_cast<std::int32_t>(plan.Pieces.size());
                plan.Pieces.push_back(piece);
                const PieceCells covered = CellsOf(piece);
                for (std::size_t c = 0; c < covered.Count; ++c)
                    plan.PieceAt[plan.Cell(covered.Cells[c][0], covered.Cells[c][1])] = index;
            }
        }
    }
}

void Finish(TerrainPlan& plan, const CellMask& world, const CellMask& reached,
            const std::function<bool()>& stop) {
    plan.Plateaus = 0;
    plan.Mesas = 0;
    for (int level = 1; level <= plan.Settings.Levels; ++level) {
        ThrowIfStopped(stop);
        (HasRamps(plan.Settings, level) ? plan.Plateaus : plan.Mesas) +=
            CountPlateaus(plan.Levels, world, level, stop);
    }
    plan.RegionStarts.clear();
    for (std::int32_t region = 0; region < plan.Shape.Regions; ++region) {
        ThrowIfStopped(stop);
        plan.RegionStarts.push_back(RegionStart(plan, reached, region));
    }
    plan.StartI = plan.RegionStarts[0][0];
    plan.StartJ = plan.RegionStarts[0][1];
}

TerrainPlan Plan(const WorldShape& shape, const ReliefSettings& settings, RandomSource& random,
                 const std::function<bool()>& stop);

} // namespace

bool WorldUsesKit(const TRegionList& regions) {
    for (int r = 0; r < regions.Count(); ++r)
        if (UsesKit(regions.GetRegion(r).Theme))
            return true;
    return false;
}

TerrainPlan PlanTerrain(const WorldShape& shape, const ReliefSettings& settings,
                        RandomSource& random, const std::function<bool()>& stop) {
    const bool relief = HasRelief(settings);
    if (relief || shape.Kit) {
        const std::int64_t rows = (shape.Regions + shape.Columns - 1) / shape.Columns;
        const std::int64_t cells =
            std::int64_t{shape.Columns} * shape.RegionWidth * rows * shape.RegionHeight;
        if (cells > MaxReliefCells)
            throw std::length_error("A world of " + std::to_string(cells) + " nodes is too large " +
                                    (relief ? "for relief" : "for themes other than Classic") +
                                    ": it may have at most " + std::to_string(MaxReliefCells) +
                                    " nodes");
    }
    try {
        return Plan(shape, settings, random, stop);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(
            std::string("Not enough memory for the ") + (relief ? "relief" : "terrain") +
            " of a world of " +
            std::to_string(std::int64_t{shape.Regions} * shape.RegionWidth * shape.RegionHeight) +
            " nodes");
    }
}

namespace {

TerrainPlan Plan(const WorldShape& shape, const ReliefSettings& settings, RandomSource& random,
                 const std::function<bool()>& stop) {
    TerrainPlan plan;
    plan.Shape = shape;
    plan.Settings = settings;
    const std::int32_t rows = (shape.Regions + shape.Columns - 1) / shape.Columns;
    plan.Width = shape.Columns * shape.RegionWidth;
    plan.Height = rows * shape.RegionHeight;
    plan.StartI = shape.RegionWidth / 2;
    plan.StartJ = shape.RegionHeight / 2;
    if (!HasRelief(settings) && !shape.Kit)
        return plan;

    // The field's seed comes from the sequence, so the seed the user gives
    // decides the hills as it decides everything else.
    const auto seed = static_cast<std::uint32_t>(random.NextReal() * 4294967296.0);
    const CellMask world = WorldCells(shape);
    if (!HasRelief(settings)) {
        // Every cell a floor on the lowest ground, each reached.
        Assemble(plan, std::vector<CellPiece>(world.Cells.size()),
                 std::vector<std::uint8_t>(world.Cells.size(), 0), seed, stop);
        Finish(plan, world, world, stop);
        return plan;
    }
    std::int32_t flattened = 0;
    std::vector<std::uint8_t> levels = TerraceLevels(world, settings, seed, flattened, stop);
    std::vector<CellPiece> cells;
    std::vector<RampPlace> ramps =
        PlaceRamps(levels, world, shape, settings, random, flattened, cells, stop);
    // Every floor of a plateau of 4 m steps must be reached on foot: ground
    // a walk misses is joined to the rest where it lies.
    Reach reach =
        ReachEveryFloor(levels, ramps, std::move(cells), world, shape, settings, random, stop);
    Assemble(plan, reach.Pieces, levels, seed, stop);

    // The rules hold by construction; should a plan ever break one, or leave
    // ground cut off, the map is written flat rather than broken.
    if (!reach.Whole || !DoorGraphProblems(plan, stop).empty()) {
        flattened += CountPlateaus(levels, world, 1, stop);
        levels.assign(levels.size(), 0);
        reach.Pieces = CliffPieces(levels, world, settings.Levels, stop);
        reach.Reached = Walk(reach.Pieces, levels, world, stop);
        Assemble(plan, reach.Pieces, levels, seed, stop);
    }
    plan.Flattened = flattened;
    plan.Joined = reach.Lowered;
    Finish(plan, world, reach.Reached, stop);
    return plan;
}

} // namespace

RegionGround GroundOf(const TerrainPlan& plan, int region) {
    const WorldShape& shape = plan.Shape;
    RegionGround ground;
    ground.Floors.assign(static_cast<std::size_t>(shape.RegionWidth) *
                             static_cast<std::size_t>(shape.RegionHeight),
                         1);
    ground.StartI = shape.RegionWidth / 2;
    ground.StartJ = shape.RegionHeight / 2;
    if (plan.Flat())
        return ground;
    const std::int32_t i0 = (region % shape.Columns) * shape.RegionWidth;
    const std::int32_t j0 = (region / shape.Columns) * shape.RegionHeight;
    for (std::int32_t i = 0; i < shape.RegionWidth; ++i)
        for (std::int32_t j = 0; j < shape.RegionHeight; ++j) {
            const std::int32_t piece = plan.PieceAt[plan.Cell(i0 + i, j0 + j)];
            ground
                .Floors[static_cast<std::size_t>(i) * static_cast<std::size_t>(shape.RegionHeight) +
                        static_cast<std::size_t>(j)] =
                plan.Pieces[static_cast<std::size_t>(piece)].Kind == PieceKind::Floor ? 1 : 0;
        }
    const auto& start = plan.RegionStarts[static_cast<std::size_t>(region)];
    ground.StartI = start[0] - i0;
    ground.StartJ = start[1] - j0;
    return ground;
}
