/*
 * Builds a terrain plan from a cell map's piece parts. Each piece's first cell yields one
 * TerrainPiece, and PieceAt maps every cell that piece covers to its index. The plan's figures
 * count ramps, cliff pieces, plateaus and mesas, and each region gets a start cell. The stop
 * request is checked once per column and once per level and region.
 */
#include "terrain/assembly.h"

#include "map/stop_request.h"
#include "terrain/kit.h"

namespace {

// SplitMix64's finaliser, for the floors' variants.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Mostly v0, as the editor's maps have them; one floor in ten each of v1 to v3.
std::uint8_t FloorVariant(std::uint32_t seed, Cell c) {
    const std::uint64_t h = Mix(Mix(seed ^ 0xF1005u) ^ (static_cast<std::uint64_t>(c.I) << 32 |
                                                        static_cast<std::uint32_t>(c.J)));
    const auto roll = static_cast<int>(h % 10);
    // A roll of 0 to 6 gives v0; 7, 8 and 9 give v1, v2 and v3.
    return static_cast<std::uint8_t>(roll < 7 ? 0 : roll - 6);
}

// The piece whose first cell the cell is; false for a ramp piece's upper cell.
bool FirstCell(const PiecePart& part) {
    return !part.Upper;
}

void AddPieces(const CellMap& map, const StageContext& context, TerrainPlan& plan) {
    const WorldShape& shape = map.Shape;
    const ReliefSettings& settings = context.Settings;
    std::size_t most = 0;
    // A ramp piece's upper cell adds nothing here, so this is the exact number of pieces.
    for (const MapCell& cell : map.Cells)
        most += FirstCell(cell.Piece);
    // A cell that no piece covers keeps -1.
    plan.PieceAt.assign(map.Cells.size(), -1);
    plan.Pieces.clear();
    // At most a piece a cell, but for the ramps' cells in a band: the pieces
    // are placed once and never moved.
    plan.Pieces.reserve(most);
    for (std::int32_t region = 0; region < shape.Regions; ++region) {
        const Cell corner = shape.Corner(region);
        for (std::int32_t i = corner.I; i < corner.I + shape.RegionWidth; ++i) {
            ThrowIfStopped(context.Stop);
            for (std::int32_t j = corner.J; j < corner.J + shape.RegionHeight; ++j) {
                const Cell first{i, j};
                const MapCell& cell = map[first];
                const PiecePart& part = cell.Piece;
                if (!FirstCell(part))
                    continue;
                TerrainPiece piece;
                piece.I = i;
                piece.J = j;
                piece.Kind = part.Kind;
                piece.Turn = part.Turn;
                piece.Level = cell.Level;
                if (part.Kind == PieceKind::Floor) {
                    piece.Variant = FloorVariant(context.Seed, first);
                } else {
                    // Only a piece in the top band without ramps rises by CliffHeight. With Levels
                    // 3 and no ramps at 3, a band-3 piece rises CliffHeight and a band-2 piece
                    // rises 4.
                    const bool tall =
                        part.Band == settings.Levels && !HasRamps(settings, part.Band);
                    piece.Rise = static_cast<std::uint8_t>(tall ? settings.CliffHeight : 4);
                }
                const PieceClass kind = KitOf(piece).Class;
                if (kind == PieceClass::Ramp)
                    ++context.Figures.Ramps;
                else if (kind == PieceClass::Cliff)
                    ++context.Figures.CliffPieces;
                const auto index = static_cast<std::int32_t>(plan.Pieces.size());
                plan.Pieces.push_back(piece);
                const PieceCells cells = CellsOf(piece);
                // A piece covering several cells, such as a ramp, marks each of them with the same
                // index.
                for (std::size_t c = 0; c < cells.Count; ++c)
                    plan.PieceAt[map.Index(cells.Cells[c])] = index;
            }
        }
    }
}

} // namespace

void AssemblePieces(const CellMap& map, const StageContext& context, TerrainPlan& plan) {
    PlanFigures& figures = context.Figures;
    // These are zeroed here because AddPieces only increments them.
    figures.CliffPieces = 0;
    figures.Ramps = 0;
    AddPieces(map, context, plan);
    figures.Plateaus = 0;
    figures.Mesas = 0;
    for (int level = 1; level <= context.Settings.Levels; ++level) {
        ThrowIfStopped(context.Stop);
        (HasRamps(context.Settings, level) ? figures.Plateaus : figures.Mesas) +=
            CountPieces(AtOrAbove(map, level), context.Stop);
    }
    plan.RegionStarts.clear();
    for (std::int32_t region = 0; region < map.Shape.Regions; ++region) {
        ThrowIfStopped(context.Stop);
        const Cell start =
            NearestToCentre(map.Shape, region, [&](Cell c) { return map.Reached.Has(c); });
        plan.RegionStarts.push_back(start);
    }
    // Because Start is taken from region 0, the map needs at least one region.
    plan.Start = plan.RegionStarts[0];
}
