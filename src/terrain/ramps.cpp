#include "terrain/ramps.h"

#include "map/stop_request.h"

#include <utility>

namespace {

// The cells a ramp at the band cell needs: of the five walls and the ground
// cells below them, the middle three pairs are taken and the outer two kept;
// the floors beyond their feet and above them are kept too.
struct RampCells {
    std::vector<Cell> Ramp; // taken
    std::vector<Cell> Keep; // kept
};

// The t-th of the five walls along the band, from -2 to 2.
Cell Along(const RampPlace& place, int t) {
    return Step(place.At(), Turn(place.Uphill, 1), t);
}

void RampCellsOf(const RampPlace& place, RampCells& cells) {
    cells.Ramp.clear();
    cells.Keep.clear();
    const int downhill = Opposite(place.Uphill);
    for (int t = -2; t <= 2; ++t) {
        const Cell band = Along(place, t);
        const Cell ground = Step(band, downhill);
        auto& pair = t == -2 || t == 2 ? cells.Keep : cells.Ramp;
        pair.push_back(band);
        pair.push_back(ground);
        cells.Keep.push_back(Step(ground, downhill));
        cells.Keep.push_back(Step(band, place.Uphill));
    }
}

// A wall of the terrace's band whose top faces the side.
bool WallFacing(const CellMap& map, Cell c, int uphill, int level) {
    if (!map.World.Has(c))
        return false;
    const PiecePart& p = map[c].Piece;
    return p.Kind == PieceKind::Wall && p.Band == level && Turn(2, p.Turn) == uphill;
}

bool FloorOf(const CellMap& map, Cell c, int level) {
    return map.IsFloor(c) && map[c].Level == level;
}

// Whether the map has room for the ramp: five walls of the terrace's band
// facing uphill, floors of the ground below two deep, the terrace's floor
// above, and each piece's two cells in one region.
bool Fits(const CellMap& map, const RampPlace& place) {
    const int downhill = Opposite(place.Uphill);
    for (int t = -2; t <= 2; ++t) {
        const Cell band = Along(place, t);
        if (!WallFacing(map, band, place.Uphill, place.Level))
            return false;
        const Cell ground = Step(band, downhill);
        if (!FloorOf(map, ground, place.Level - 1) ||
            !FloorOf(map, Step(ground, downhill), place.Level - 1) ||
            !FloorOf(map, Step(band, place.Uphill), place.Level))
            return false;
        if (t != -2 && t != 2 && map.Shape.RegionOf(band) != map.Shape.RegionOf(ground))
            return false;
    }
    return true;
}

// Whether the ramp's cells are clear of claims: its own unclaimed, those it
// keeps not another ramp's.
bool Clear(const CellMap& map, const RampCells& cells) {
    for (const Cell c : cells.Ramp)
        if (map[c].ClaimedBy != Claim::None)
            return false;
    for (const Cell c : cells.Keep)
        if (map[c].ClaimedBy == Claim::Ramp)
            return false;
    return true;
}

void PutRamp(CellMap& map, const RampPlace& ramp) {
    const int downhill = Opposite(ramp.Uphill);
    // Unturned, uphill is side 2; the left transition lies beyond the
    // ramp's side 1, the right one beyond its side 3.
    const int turn = Turn(ramp.Uphill, 2);
    const std::pair<Cell, PieceKind> parts[] = {
        {Step(ramp.At(), Turn(1, turn)), PieceKind::RampLeft},
        {ramp.At(), PieceKind::Ramp},
        {Step(ramp.At(), Turn(3, turn)), PieceKind::RampRight},
    };
    for (const auto& [band, kind] : parts)
        for (const bool upper : {false, true}) {
            MapCell& cell = map[upper ? band : Step(band, downhill)];
            cell.Surface = SurfaceKind::Ramp;
            cell.Piece = {kind, static_cast<std::uint8_t>(turn), ramp.Level, upper};
        }
}

} // namespace

bool AddRamp(CellMap& map, const RampPlace& place) {
    if (!Fits(map, place))
        return false;
    RampCells cells;
    RampCellsOf(place, cells);
    if (!Clear(map, cells))
        return false;
    for (const Cell c : cells.Ramp)
        map[c].ClaimedBy = Claim::Ramp;
    for (const Cell c : cells.Keep)
        map[c].ClaimedBy = Claim::RampKeeps;
    PutRamp(map, place);
    map.Ramps.push_back(place);
    return true;
}

void PutRamps(CellMap& map) {
    for (const RampPlace& ramp : map.Ramps)
        PutRamp(map, ramp);
}

void ClaimRamps(CellMap& map) {
    for (MapCell& cell : map.Cells)
        if (cell.ClaimedBy == Claim::Ramp || cell.ClaimedBy == Claim::RampKeeps)
            cell.ClaimedBy = Claim::None;
    RampCells cells;
    for (const RampPlace& ramp : map.Ramps) {
        RampCellsOf(ramp, cells);
        for (const Cell c : cells.Keep)
            if (map.World.Has(c) && map[c].ClaimedBy == Claim::None)
                map[c].ClaimedBy = Claim::RampKeeps;
        for (const Cell c : cells.Ramp)
            map[c].ClaimedBy = Claim::Ramp;
    }
}

void PlaceRamps(CellMap& map, const StageContext& context) {
    const ReliefSettings& settings = context.Settings;
    // The cells of the plateaus that got no ramp, with all on them.
    CellMask rampless(map.Width, map.Height);
    for (int level = 1; level <= settings.Levels && HasRamps(settings, level); ++level) {
        const CellMask terrace = AtOrAbove(map, level);
        std::vector<std::int32_t> labels;
        const std::int32_t plateaus = Label(terrace, labels, context.Stop);
        const auto count = static_cast<std::size_t>(plateaus);
        // Each plateau's candidate sites, in cell order: walls of its band
        // with their tops on it; and whether it stands on one with no ramp.
        std::vector<std::vector<RampPlace>> sites(count);
        std::vector<std::uint8_t> onRampless(count, 0);
        for (std::int32_t i = 0; i < map.Width; ++i) {
            ThrowIfStopped(context.Stop);
            for (std::int32_t j = 0; j < map.Height; ++j) {
                const std::size_t k = map.Index(i, j);
                if (labels[k] >= 0 && rampless.Cells[k])
                    onRampless[static_cast<std::size_t>(labels[k])] = 1;
                const PiecePart& p = map.Cells[k].Piece;
                if (p.Kind != PieceKind::Wall || p.Band != level)
                    continue;
                const int uphill = Turn(2, p.Turn);
                const std::int32_t plateau = labels[map.Index(Step({i, j}, uphill))];
                if (plateau < 0)
                    continue; // a band cell no piece fits, which the planner never leaves
                sites[static_cast<std::size_t>(plateau)].push_back(
                    {i, j, static_cast<std::uint8_t>(uphill), static_cast<std::uint8_t>(level)});
            }
        }
        std::vector<std::uint8_t> none(count, 0);
        bool any = false;
        for (std::size_t plateau = 0; plateau < count; ++plateau) {
            if (plateau % 1024 == 0)
                ThrowIfStopped(context.Stop);
            if (onRampless[plateau])
                continue;
            auto& candidates = sites[plateau];
            std::int32_t placed = 0;
            while (placed < settings.Ramps && !candidates.empty()) {
                const auto pick =
                    context.Random.NextBelow(static_cast<std::uint32_t>(candidates.size()));
                const RampPlace place = candidates[pick];
                candidates[pick] = candidates.back();
                candidates.pop_back();
                if (AddRamp(map, place))
                    ++placed;
            }
            none[plateau] = placed == 0 ? 1 : 0;
            any = any || placed == 0;
        }
        if (!any)
            continue;
        for (std::size_t k = 0; k < labels.size(); ++k)
            if (labels[k] >= 0 && none[static_cast<std::size_t>(labels[k])])
                rampless.Cells[k] = 1;
    }
}
