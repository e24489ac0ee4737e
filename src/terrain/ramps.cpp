#include "terrain/ramps.h"

#include "map/stop_request.h"

namespace {

// A cell's mark while ramps are placed: free, a ramp's, or one that must stay
// as it is (a floor a ramp leads to or stands beside, or a wall that ends
// one).
enum Mark : std::uint8_t { Free, Taken, Kept };

struct Site {
    const std::vector<CellPiece>& Pieces;
    const std::vector<std::uint8_t>& Levels;
    const CellMask& World;
    const WorldShape& Shape;
    std::vector<std::uint8_t>& Marks;

    bool Inside(std::array<std::int32_t, 2> c) const { return World.Has(c[0], c[1]); }
    std::size_t At(std::array<std::int32_t, 2> c) const { return World.Index(c[0], c[1]); }
    int RegionOf(std::array<std::int32_t, 2> c) const {
        return (c[1] / Shape.RegionHeight) * Shape.Columns + c[0] / Shape.RegionWidth;
    }
    // A wall of the terrace's band whose top faces the side.
    bool WallFacing(std::array<std::int32_t, 2> c, int uphill, int level) const {
        if (!Inside(c))
            return false;
        const CellPiece& p = Pieces[At(c)];
        return p.Kind == PieceKind::Wall && p.Band == level && (2 + p.Turn) % 4 == uphill;
    }
    bool FloorOf(std::array<std::int32_t, 2> c, int level) const {
        return Inside(c) && Pieces[At(c)].Kind == PieceKind::Floor && Pieces[At(c)].Band == 0 &&
               Levels[At(c)] == level;
    }
};

std::array<std::int32_t, 2> Move(std::array<std::int32_t, 2> c, int side, int steps) {
    for (int k = 0; k < steps; ++k)
        c = Step(c[0], c[1], side);
    return c;
}

// The cells a ramp at the band cell needs: of the five walls and the ground
// cells below them, the middle three pairs are taken and the outer two kept;
// the floors beyond their feet and above them are kept too.
struct RampCells {
    std::vector<std::array<std::int32_t, 2>> Ramp; // taken
    std::vector<std::array<std::int32_t, 2>> Keep; // kept
};

// The five walls along the band, from one end to the other.
std::array<std::int32_t, 2> Along(const RampPlace& place, int t) {
    const int along = (place.Uphill + 1) % 4;
    const std::array<std::int32_t, 2> middle{place.I, place.J};
    return t < 0 ? Move(middle, (along + 2) % 4, -t) : Move(middle, along, t);
}

void RampCellsOf(const RampPlace& place, RampCells& cells) {
    cells.Ramp.clear();
    cells.Keep.clear();
    const int downhill = (place.Uphill + 2) % 4;
    for (int t = -2; t <= 2; ++t) {
        const auto band = Along(place, t);
        const auto ground = Step(band[0], band[1], downhill);
        auto& pair = t == -2 || t == 2 ? cells.Keep : cells.Ramp;
        pair.push_back(band);
        pair.push_back(ground);
        cells.Keep.push_back(Step(ground[0], ground[1], downhill));
        cells.Keep.push_back(Step(band[0], band[1], place.Uphill));
    }
}

// Whether the pieces and levels have room for the ramp: five walls of the
// terrace's band facing uphill, floors of the ground below two deep, the
// terrace's floor above, and each piece's two cells in one region.
bool Fits(const Site& site, const RampPlace& place) {
    const int downhill = (place.Uphill + 2) % 4;
    for (int t = -2; t <= 2; ++t) {
        const auto band = Along(place, t);
        if (!site.WallFacing(band, place.Uphill, place.Level))
            return false;
        const auto ground = Step(band[0], band[1], downhill);
        const auto beyond = Step(ground[0], ground[1], downhill);
        const auto above = Step(band[0], band[1], place.Uphill);
        if (!site.FloorOf(ground, place.Level - 1) || !site.FloorOf(beyond, place.Level - 1) ||
            !site.FloorOf(above, place.Level))
            return false;
        if (t != -2 && t != 2 && site.RegionOf(band) != site.RegionOf(ground))
            return false;
    }
    return true;
}

// Whether the ramp's cells are clear of the marks: its own free, those it
// keeps not another's.
bool Clear(const Site& site, const RampCells& cells) {
    for (const auto& c : cells.Ramp)
        if (site.Marks[site.At(c)] != Free)
            return false;
    for (const auto& c : cells.Keep)
        if (site.Marks[site.At(c)] == Taken)
            return false;
    return true;
}

void Mark(const Site& site, const RampCells& cells) {
    for (const auto& c : cells.Ramp)
        site.Marks[site.At(c)] = Taken;
    for (const auto& c : cells.Keep)
        site.Marks[site.At(c)] = Kept;
}

} // namespace

std::vector<std::uint8_t> RampMarks(const std::vector<RampPlace>& ramps, const CellMask& world) {
    std::vector<std::uint8_t> marks(world.Cells.size(), Free);
    RampCells cells;
    for (const RampPlace& ramp : ramps) {
        RampCellsOf(ramp, cells);
        for (const auto& c : cells.Keep)
            if (world.Has(c[0], c[1]) && marks[world.Index(c[0], c[1])] == Free)
                marks[world.Index(c[0], c[1])] = Kept;
        for (const auto& c : cells.Ramp)
            marks[world.Index(c[0], c[1])] = Taken;
    }
    return marks;
}

bool ClaimRamp(const RampPlace& place, const std::vector<CellPiece>& pieces,
               const std::vector<std::uint8_t>& levels, const CellMask& world,
               const WorldShape& shape, std::vector<std::uint8_t>& marks) {
    const Site site{pieces, levels, world, shape, marks};
    if (!Fits(site, place))
        return false;
    RampCells cells;
    RampCellsOf(place, cells);
    if (!Clear(site, cells))
        return false;
    Mark(site, cells);
    return true;
}

bool HasRamps(const ReliefSettings& settings, int level) {
    return level < settings.Levels || settings.CliffHeight == 4;
}

std::vector<RampPlace> PlaceRamps(std::vector<std::uint8_t>& levels, const CellMask& world,
                                  const WorldShape& shape, const ReliefSettings& settings,
                                  RandomSource& random, std::int32_t& flattened,
                                  std::vector<CellPiece>& pieces,
                                  const std::function<bool()>& stop) {
    std::vector<RampPlace> ramps;
    std::vector<std::uint8_t> marks(levels.size(), Free);
    pieces = CliffPieces(levels, world, settings.Levels, stop);
    for (int level = 1; level <= settings.Levels && HasRamps(settings, level); ++level) {
        const CellMask terrace = AtOrAbove(levels, world.Width, world.Height, level);
        std::vector<std::int32_t> labels;
        const std::int32_t plateaus = Label(terrace, labels, stop);
        // Each plateau's candidate sites, in cell order: walls of its band
        // with their tops on it.
        std::vector<std::vector<RampPlace>> sites(static_cast<std::size_t>(plateaus));
        for (std::int32_t i = 0; i < world.Width; ++i) {
            ThrowIfStopped(stop);
            for (std::int32_t j = 0; j < world.Height; ++j) {
                const CellPiece& p = pieces[world.Index(i, j)];
                if (p.Kind != PieceKind::Wall || p.Band != level)
                    continue;
                const int uphill = (2 + p.Turn) % 4;
                const auto top = Step(i, j, uphill);
                const std::int32_t plateau = labels[world.Index(top[0], top[1])];
                sites[static_cast<std::size_t>(plateau)].push_back(
                    {i, j, static_cast<std::uint8_t>(uphill), static_cast<std::uint8_t>(level)});
            }
        }
        // A plateau with no room for a ramp goes, with all on it, once every
        // plateau of the level has had its turn, in one pass over the cells:
        // plateaus of a level lie three cells apart at least, so lowering one
        // changes nothing another's ramps stand on.
        std::vector<std::uint8_t> lower(static_cast<std::size_t>(plateaus), 0);
        for (std::int32_t plateau = 0; plateau < plateaus; ++plateau) {
            if (plateau % 1024 == 0)
                ThrowIfStopped(stop);
            auto& candidates = sites[static_cast<std::size_t>(plateau)];
            std::int32_t placed = 0;
            while (placed < settings.Ramps && !candidates.empty()) {
                const auto pick = random.NextBelow(static_cast<std::uint32_t>(candidates.size()));
                const RampPlace place = candidates[pick];
                candidates[pick] = candidates.back();
                candidates.pop_back();
                if (!ClaimRamp(place, pieces, levels, world, shape, marks))
                    continue;
                ramps.push_back(place);
                ++placed;
            }
            if (placed == 0)
                lower[static_cast<std::size_t>(plateau)] = 1;
        }
        bool lowered = false;
        for (const std::uint8_t l : lower) {
            flattened += l;
            lowered = lowered || l != 0;
        }
        if (!lowered)
            continue;
        for (std::size_t k = 0; k < levels.size(); ++k)
            if (labels[k] >= 0 && lower[static_cast<std::size_t>(labels[k])])
                levels[k] = static_cast<std::uint8_t>(level - 1);
        pieces = CliffPieces(levels, world, settings.Levels, stop);
    }
    return ramps;
}

void PutRamps(std::vector<CellPiece>& pieces, const CellMask& world,
              const std::vector<RampPlace>& ramps) {
    for (const RampPlace& ramp : ramps) {
        const int uphill = ramp.Uphill;
        const int downhill = (uphill + 2) % 4;
        // Unturned, uphill is side 2; the left transition lies beyond the
        // ramp's side 1, the right one beyond its side 3.
        const auto turn = static_cast<std::uint8_t>((uphill + 2) % 4);
        const std::array<std::int32_t, 2> middle{ramp.I, ramp.J};
        const std::array<std::pair<std::array<std::int32_t, 2>, PieceKind>, 3> parts{{
            {Step(ramp.I, ramp.J, (1 + turn) % 4), PieceKind::RampLeft},
            {middle, PieceKind::Ramp},
            {Step(ramp.I, ramp.J, (3 + turn) % 4), PieceKind::RampRight},
        }};
        for (const auto& [band, kind] : parts) {
            const auto ground = Step(band[0], band[1], downhill);
            for (const bool upper : {false, true}) {
                CellPiece& cell =
                    pieces[world.Index(upper ? band[0] : ground[0], upper ? band[1] : ground[1])];
                cell = {kind, turn, ramp.Level, upper, true};
            }
        }
    }
}
