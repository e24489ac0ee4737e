#include "terrain/reach.h"

#include "map/stop_request.h"
#include "terrain/walk.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Each pass joins the parts of one level, so a few per level: in practice
// the first walk misses nothing and one pass is all.
constexpr int MaxPasses = 16;

// The parts a walk missed, numbered in cell order.
struct Parts {
    std::vector<std::int32_t> Labels; // per cell, -1 for none
    std::vector<std::size_t> First;   // each part's first cell
    int Lowest = -1;                  // the lowest level with a part; -1 for none
};

Parts MissedParts(const Reach& reach, const std::vector<std::uint8_t>& levels,
                  const CellMask& world, const ReliefSettings& settings,
                  const std::function<bool()>& stop) {
    CellMask missed(world.Width, world.Height);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const CellPiece& p = reach.Pieces[k];
        missed.Cells[k] = world.Cells[k] && p.Kind == PieceKind::Floor && p.Band == 0 &&
                                  !reach.Reached.Cells[k] && HasRamps(settings, levels[k])
                              ? 1
                              : 0;
    }
    Parts parts;
    if (missed.Empty())
        return parts;
    parts.First.assign(static_cast<std::size_t>(Label(missed, parts.Labels, stop)), 0);
    std::int32_t next = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (parts.Labels[k] != next)
            continue;
        parts.First[static_cast<std::size_t>(next++)] = k;
        if (parts.Lowest < 0 || levels[k] < parts.Lowest)
            parts.Lowest = levels[k];
    }
    return parts;
}

// A ramp that would join a part to the rest: its end in the part, and the
// end that must be reached.
struct JoiningRamp {
    RampPlace Place;
    std::array<std::int32_t, 2> Inside;
    std::array<std::int32_t, 2> Outside;
};

// Per part of the level, the walls a ramp could join it through: up onto it
// from the ground below, or up from it onto the terrace above.
std::vector<std::vector<JoiningRamp>> JoinsOf(const Parts& parts, const std::vector<CellPiece>& pieces,
                                       const std::vector<std::uint8_t>& levels,
                                       const CellMask& world, const ReliefSettings& settings,
                                       const std::function<bool()>& stop) {
    const int level = parts.Lowest;
    std::vector<std::vector<JoiningRamp>> joins(parts.First.size());
    for (std::int32_t i = 0; i < world.Width; ++i) {
        ThrowIfStopped(stop);
        for (std::int32_t j = 0; j < world.Height; ++j) {
            const CellPiece& p = pieces[world.Index(i, j)];
            if (p.Kind != PieceKind::Wall)
                continue;
            const int uphill = (2 + p.Turn) % 4;
            const auto above = Step(i, j, uphill);
            const auto ground = Step(i, j, (uphill + 2) % 4);
            const auto beyond = Step(ground[0], ground[1], (uphill + 2) % 4);
            if (!world.Has(above[0], above[1]) || !world.Has(beyond[0], beyond[1]))
                continue;
            const std::size_t top = world.Index(above[0], above[1]);
            const std::size_t foot = world.Index(beyond[0], beyond[1]);
            const RampPlace place{i, j, static_cast<std::uint8_t>(uphill), p.Band};
            if (p.Band == level && parts.Labels[top] >= 0 && levels[top] == level)
                joins[static_cast<std::size_t>(parts.Labels[top])].push_back(
                    {place, above, beyond});
            if (p.Band == level + 1 && HasRamps(settings, level + 1) && parts.Labels[foot] >= 0 &&
                levels[foot] == level)
                joins[static_cast<std::size_t>(parts.Labels[foot])].push_back(
                    {place, beyond, above});
        }
    }
    return joins;
}

// The plateaus of one level, and which of them are to be lowered.
struct Plateaus {
    int Level = 0;
    std::vector<std::int32_t> Labels;
    std::vector<std::uint8_t> Lower;

    Plateaus(const std::vector<std::uint8_t>& levels, const CellMask& world, int level)
        : Level(level) {
        Lower.assign(static_cast<std::size_t>(
                         Label(AtOrAbove(levels, world.Width, world.Height, level), Labels)),
                     0);
    }
    // Marks the plateau holding the cell, if one does; returns whether one does.
    bool Mark(std::size_t cell) {
        if (Labels[cell] < 0)
            return false;
        Lower[static_cast<std::size_t>(Labels[cell])] = 1;
        return true;
    }
    bool Lowers(std::size_t cell) const {
        return Labels[cell] >= 0 && Lower[static_cast<std::size_t>(Labels[cell])] != 0;
    }
    std::int32_t Count() const {
        return static_cast<std::int32_t>(std::count(Lower.begin(), Lower.end(), 1));
    }
};

// Marks what opens each part still cut off: the plateaus one level up with a
// cell within two steps of it, or where there are none the plateau it lies
// on (none on the lowest ground).
void MarkOpenings(const Parts& parts, const std::vector<std::uint8_t>& open, const CellMask& world,
                  Plateaus* up, Plateaus* on, const std::function<bool()>& stop) {
    std::vector<std::uint8_t> opened(parts.First.size(), 0);
    for (std::int32_t i = 0; up && i < world.Width; ++i) {
        ThrowIfStopped(stop);
        for (std::int32_t j = 0; j < world.Height; ++j) {
            const std::int32_t part = parts.Labels[world.Index(i, j)];
            if (part < 0 || !open[static_cast<std::size_t>(part)])
                continue;
            for (std::int32_t di = -2; di <= 2; ++di)
                for (std::int32_t dj = -2; dj <= 2; ++dj)
                    if (world.Has(i + di, j + dj) && up->Mark(world.Index(i + di, j + dj)))
                        opened[static_cast<std::size_t>(part)] = 1;
        }
    }
    for (std::size_t part = 0; on && part < parts.First.size(); ++part)
        if (open[part] && !opened[part])
            on->Mark(parts.First[part]);
}

// Lowers the marked plateaus by one terrace each, with all on them: a ramp
// up onto one goes, a ramp on one comes down with it.
void LowerMarked(std::vector<std::uint8_t>& levels, std::vector<RampPlace>& ramps,
                 const CellMask& world, const std::vector<const Plateaus*>& marked) {
    std::size_t kept = 0;
    for (std::size_t r = 0; r < ramps.size(); ++r) {
        RampPlace ramp = ramps[r];
        const auto top = Step(ramp.I, ramp.J, ramp.Uphill);
        const std::size_t cell = world.Index(top[0], top[1]);
        bool gone = false;
        int drop = 0;
        for (const Plateaus* plateaus : marked) {
            if (plateaus->Level > ramp.Level || !plateaus->Lowers(cell))
                continue;
            gone = gone || plateaus->Level == ramp.Level;
            ++drop;
        }
        if (gone)
            continue;
        ramp.Level = static_cast<std::uint8_t>(ramp.Level - drop);
        ramps[kept++] = ramp;
    }
    ramps.resize(kept);
    for (std::size_t k = 0; k < levels.size(); ++k)
        for (const Plateaus* plateaus : marked)
            if (plateaus->Lowers(k))
                --levels[k];
}

// Joins the parts of the lowest level with a part; returns whether anything
// changed.
bool JoinLowest(Reach& reach, const Parts& parts, std::vector<std::uint8_t>& levels,
                std::vector<RampPlace>& ramps, const CellMask& world, const WorldShape& shape,
                const ReliefSettings& settings, RandomSource& random,
                const std::function<bool()>& stop) {
    std::vector<std::vector<JoiningRamp>> joins =
        JoinsOf(parts, reach.Pieces, levels, world, settings, stop);
    std::vector<std::uint8_t> marks = RampMarks(ramps, world);
    std::vector<std::uint8_t> open(parts.First.size(), 0);
    const std::int32_t lowered = reach.Lowered;
    bool changed = false;
    for (std::size_t part = 0; part < parts.First.size(); ++part) {
        if (part % 1024 == 0)
            ThrowIfStopped(stop);
        if (levels[parts.First[part]] != parts.Lowest || reach.Reached.Cells[parts.First[part]])
            continue;
        auto& candidates = joins[part];
        bool joined = false;
        while (!joined && !candidates.empty()) {
            const auto pick = random.NextBelow(static_cast<std::uint32_t>(candidates.size()));
            const JoiningRamp join = candidates[pick];
            candidates[pick] = candidates.back();
            candidates.pop_back();
            if (!reach.Reached.Has(join.Outside[0], join.Outside[1]) ||
                !ClaimRamp(join.Place, reach.Pieces, levels, world, shape, marks))
                continue;
            ramps.push_back(join.Place);
            PutRamps(reach.Pieces, world, {join.Place});
            // The ramp's own cells are no floors any more; the next pass walks afresh.
            WalkFrom(reach.Pieces, levels, world, join.Inside, reach.Reached);
            joined = true;
        }
        changed = changed || joined;
        open[part] = joined ? 0 : 1;
    }
    // A ramp joining one part may have joined another that came before it.
    for (std::size_t part = 0; part < parts.First.size(); ++part)
        if (reach.Reached.Cells[parts.First[part]])
            open[part] = 0;
    if (std::find(open.begin(), open.end(), 1) == open.end())
        return changed;
    const int level = parts.Lowest;
    std::optional<Plateaus> up;
    std::optional<Plateaus> on;
    if (level < settings.Levels)
        up.emplace(levels, world, level + 1);
    if (level > 0)
        on.emplace(levels, world, level);
    MarkOpenings(parts, open, world, up ? &*up : nullptr, on ? &*on : nullptr, stop);
    std::vector<const Plateaus*> marked;
    for (const std::optional<Plateaus>* plateaus : {&up, &on})
        if (*plateaus) {
            reach.Lowered += (*plateaus)->Count();
            marked.push_back(&**plateaus);
        }
    LowerMarked(levels, ramps, world, marked);
    return changed || reach.Lowered > lowered;
}

} // namespace

Reach ReachEveryFloor(std::vector<std::uint8_t>& levels, std::vector<RampPlace>& ramps,
                      std::vector<CellPiece> pieces, const CellMask& world, const WorldShape& shape,
                      const ReliefSettings& settings, RandomSource& random,
                      const std::function<bool()>& stop) {
    Reach reach;
    reach.Pieces = std::move(pieces);
    for (int pass = 0;; ++pass) {
        ThrowIfStopped(stop);
        if (pass > 0)
            reach.Pieces = CliffPieces(levels, world, settings.Levels, stop);
        PutRamps(reach.Pieces, world, ramps);
        reach.Reached = Walk(reach.Pieces, levels, world, stop);
        const Parts parts = MissedParts(reach, levels, world, settings, stop);
        reach.Whole = parts.Lowest < 0;
        if (reach.Whole || pass + 1 == MaxPasses ||
            !JoinLowest(reach, parts, levels, ramps, world, shape, settings, random, stop))
            return reach;
    }
}
