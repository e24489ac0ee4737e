#include "terrain/reach.h"

#include "map/stop_request.h"
#include "terrain/bands.h"
#include "terrain/ramps.h"
#include "terrain/walk.h"

#include <algorithm>
#include <optional>

namespace {

// Each pass joins the parts of one level, so a few per level: in practice
// the first walk misses nothing and one pass is all.
constexpr int MaxPasses = 16;

// Whether the cell, by its index, is a floor a walk must reach: one of the
// lowest ground or of a plateau of 4 m steps.
bool MustReach(const CellMap& map, const ReliefSettings& settings, std::size_t k) {
    const MapCell& cell = map.Cells[k];
    return map.World.Cells[k] && cell.Surface == SurfaceKind::Floor &&
           HasRamps(settings, cell.Level);
}

// Lowers every plateau of 4 m steps that no ramp climbs, with all on it, to
// the terrace below, lowest terrace first; returns whether it lowered any.
bool LowerRamplessPlateaus(CellMap& map, const StageContext& context) {
    const ReliefSettings& settings = context.Settings;
    bool lowered = false;
    for (int level = 1; level <= settings.Levels && HasRamps(settings, level); ++level) {
        std::vector<std::int32_t> labels;
        const auto plateaus =
            static_cast<std::size_t>(Label(AtOrAbove(map, level), labels, context.Stop));
        std::vector<std::uint8_t> climbed(plateaus, 0);
        for (const RampPlace& ramp : map.Ramps) {
            const std::int32_t top = labels[map.Index(Step(ramp.At(), ramp.Uphill))];
            if (ramp.Level == level && top >= 0)
                climbed[static_cast<std::size_t>(top)] = 1;
        }
        const auto rampless =
            static_cast<std::int32_t>(std::count(climbed.begin(), climbed.end(), 0));
        if (rampless == 0)
            continue;
        context.Figures.Flattened += rampless;
        lowered = true;
        const auto lowers = [&](std::size_t k) {
            return labels[k] >= 0 && !climbed[static_cast<std::size_t>(labels[k])];
        };
        for (std::size_t k = 0; k < labels.size(); ++k)
            if (lowers(k))
                map.Cells[k].Level = static_cast<std::uint8_t>(level - 1);
        // A ramp up onto a terrace on a lowered plateau goes with it.
        const auto gone =
            std::remove_if(map.Ramps.begin(), map.Ramps.end(), [&](const RampPlace& r) {
                return lowers(map.Index(Step(r.At(), r.Uphill)));
            });
        if (gone != map.Ramps.end()) {
            map.Ramps.erase(gone, map.Ramps.end());
            ClaimRamps(map);
        }
    }
    return lowered;
}

// The parts a walk missed, numbered in cell order.
struct Parts {
    std::vector<std::int32_t> Labels; // per cell, -1 for none
    std::vector<std::size_t> First;   // each part's first cell
};

Parts MissedParts(const CellMap& map, const ReliefSettings& settings,
                  const std::function<bool()>& stop) {
    CellMask missed(map.Width, map.Height);
    for (std::size_t k = 0; k < missed.Cells.size(); ++k)
        missed.Cells[k] = !map.Reached.Cells[k] && MustReach(map, settings, k) ? 1 : 0;
    Parts parts;
    if (missed.Empty())
        return parts;
    parts.First.assign(static_cast<std::size_t>(Label(missed, parts.Labels, stop)), 0);
    std::int32_t next = 0;
    for (std::size_t k = 0; k < parts.Labels.size(); ++k)
        if (parts.Labels[k] == next)
            parts.First[static_cast<std::size_t>(next++)] = k;
    return parts;
}

// A ramp that would join a part to the rest: its end in the part, and the
// end that must be reached.
struct JoiningRamp {
    RampPlace Place;
    Cell Inside;
    Cell Outside;
};

// Per part, the walls a ramp could join it through, in cell order: up onto
// it from the ground below, or up from it onto the terrace above.
std::vector<std::vector<JoiningRamp>> JoinsOf(const Parts& parts, const CellMap& map,
                                              const ReliefSettings& settings,
                                              const std::function<bool()>& stop) {
    std::vector<std::vector<JoiningRamp>> joins(parts.First.size());
    for (std::int32_t i = 0; i < map.Width; ++i) {
        ThrowIfStopped(stop);
        for (std::int32_t j = 0; j < map.Height; ++j) {
            const Cell wall{i, j};
            const PiecePart& p = map[wall].Piece;
            if (p.Kind != PieceKind::Wall)
                continue;
            const int uphill = Turn(2, p.Turn);
            const Cell above = Step(wall, uphill);
            const Cell beyond = Step(wall, Opposite(uphill), 2);
            if (!map.World.Has(above) || !map.World.Has(beyond))
                continue;
            const RampPlace place{i, j, static_cast<std::uint8_t>(uphill), p.Band};
            const std::int32_t top = parts.Labels[map.Index(above)];
            const std::int32_t foot = parts.Labels[map.Index(beyond)];
            if (top >= 0 && map[above].Level == p.Band)
                joins[static_cast<std::size_t>(top)].push_back({place, above, beyond});
            if (foot >= 0 && HasRamps(settings, p.Band) && map[beyond].Level == p.Band - 1)
                joins[static_cast<std::size_t>(foot)].push_back({place, beyond, above});
        }
    }
    return joins;
}

// The level whose parts are joined this pass: the lowest with a part that a
// ramp could join to the floors walked, else the lowest with a part.
int JoiningLevel(const Parts& parts, const std::vector<std::vector<JoiningRamp>>& joins,
                 const CellMap& map) {
    int lowest = -1;
    int joinable = -1;
    for (std::size_t part = 0; part < parts.First.size(); ++part) {
        const int level = map.Cells[parts.First[part]].Level;
        if (lowest < 0 || level < lowest)
            lowest = level;
        const bool reachable =
            std::any_of(joins[part].begin(), joins[part].end(),
                        [&](const JoiningRamp& join) { return map.Reached.Has(join.Outside); });
        if (reachable && (joinable < 0 || level < joinable))
            joinable = level;
    }
    return joinable >= 0 ? joinable : lowest;
}

// The plateaus of one level, and which of them are to be lowered.
struct Plateaus {
    int Level = 0;
    std::vector<std::int32_t> Labels;
    std::vector<std::uint8_t> Lower;

    Plateaus(const CellMap& map, int level) : Level(level) {
        Lower.assign(static_cast<std::size_t>(Label(AtOrAbove(map, level), Labels)), 0);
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
void MarkOpenings(const Parts& parts, const std::vector<std::uint8_t>& open, const CellMap& map,
                  Plateaus* up, Plateaus* on, const std::function<bool()>& stop) {
    std::vector<std::uint8_t> opened(parts.First.size(), 0);
    for (std::int32_t i = 0; up && i < map.Width; ++i) {
        ThrowIfStopped(stop);
        for (std::int32_t j = 0; j < map.Height; ++j) {
            const std::int32_t part = parts.Labels[map.Index(i, j)];
            if (part < 0 || !open[static_cast<std::size_t>(part)])
                continue;
            for (std::int32_t di = -2; di <= 2; ++di)
                for (std::int32_t dj = -2; dj <= 2; ++dj)
                    if (map.World.Has(i + di, j + dj) && up->Mark(map.Index(i + di, j + dj)))
                        opened[static_cast<std::size_t>(part)] = 1;
        }
    }
    for (std::size_t part = 0; on && part < parts.First.size(); ++part)
        if (open[part] && !opened[part])
            on->Mark(parts.First[part]);
}

// Lowers the marked plateaus by one terrace each, with all on them: a ramp
// up onto one goes, a ramp on one comes down with it.
void LowerMarked(CellMap& map, const std::vector<const Plateaus*>& marked) {
    std::size_t kept = 0;
    for (RampPlace ramp : map.Ramps) {
        const std::size_t cell = map.Index(Step(ramp.At(), ramp.Uphill));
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
        map.Ramps[kept++] = ramp;
    }
    const bool dropped = kept < map.Ramps.size();
    map.Ramps.resize(kept);
    for (std::size_t k = 0; k < map.Cells.size(); ++k)
        for (const Plateaus* plateaus : marked)
            if (plateaus->Lowers(k))
                --map.Cells[k].Level;
    if (dropped)
        ClaimRamps(map);
}

// Joins the parts of the joining level; returns whether anything changed.
bool JoinParts(CellMap& map, const Parts& parts, const StageContext& context) {
    const ReliefSettings& settings = context.Settings;
    std::vector<std::vector<JoiningRamp>> joins = JoinsOf(parts, map, settings, context.Stop);
    const int level = JoiningLevel(parts, joins, map);
    std::vector<std::uint8_t> open(parts.First.size(), 0);
    bool changed = false;
    for (std::size_t part = 0; part < parts.First.size(); ++part) {
        if (part % 1024 == 0)
            ThrowIfStopped(context.Stop);
        const std::size_t first = parts.First[part];
        if (map.Cells[first].Level != level || map.Reached.Cells[first])
            continue;
        auto& candidates = joins[part];
        bool joined = false;
        while (!joined && !candidates.empty()) {
            const auto pick =
                context.Random.NextBelow(static_cast<std::uint32_t>(candidates.size()));
            const JoiningRamp join = candidates[pick];
            candidates[pick] = candidates.back();
            candidates.pop_back();
            if (!map.Reached.Has(join.Outside) || !AddRamp(map, join.Place))
                continue;
            // The ramp's own cells are no floors any more; the next pass walks afresh.
            WalkFrom(map, join.Inside, map.Reached, context.Stop);
            joined = true;
        }
        changed = changed || joined;
        open[part] = joined ? 0 : 1;
    }
    // A ramp joining one part may have joined another that came before it.
    for (std::size_t part = 0; part < parts.First.size(); ++part)
        if (map.Reached.Cells[parts.First[part]])
            open[part] = 0;
    if (std::find(open.begin(), open.end(), 1) == open.end())
        return changed;
    std::optional<Plateaus> up;
    std::optional<Plateaus> on;
    if (level < settings.Levels)
        up.emplace(map, level + 1);
    if (level > 0)
        on.emplace(map, level);
    MarkOpenings(parts, open, map, up ? &*up : nullptr, on ? &*on : nullptr, context.Stop);
    std::vector<const Plateaus*> marked;
    std::int32_t lowered = 0;
    for (const std::optional<Plateaus>* plateaus : {&up, &on})
        if (*plateaus) {
            lowered += (*plateaus)->Count();
            marked.push_back(&**plateaus);
        }
    context.Figures.Joined += lowered;
    LowerMarked(map, marked);
    return changed || lowered > 0;
}

} // namespace

Cell ReachStart(const CellMap& map, const ReliefSettings& settings) {
    return NearestToCentre(map.Shape, 0,
                           [&](Cell c) { return MustReach(map, settings, map.Index(c)); });
}

bool EveryFloorReached(const CellMap& map, const ReliefSettings& settings) {
    for (std::size_t k = 0; k < map.Cells.size(); ++k)
        if (!map.Reached.Cells[k] && MustReach(map, settings, k))
            return false;
    return true;
}

void ReachEveryFloor(CellMap& map, const StageContext& context) {
    const ReliefSettings& settings = context.Settings;
    bool changed = LowerRamplessPlateaus(map, context);
    Cell start = ReachStart(map, settings);
    for (int pass = 0;; ++pass) {
        ThrowIfStopped(context.Stop);
        if (changed) {
            PutBands(map, context);
            PutRamps(map);
        }
        // After a pass that joined ground, from the floor nearest the centre
        // that the last walk reached: a ramp may stand on the start now.
        if (pass > 0)
            start = NearestToCentre(map.Shape, 0,
                                    [&](Cell c) { return map.Reached.Has(c) && map.IsFloor(c); });
        map.Reached = Walk(map, start, context.Stop);
        const Parts parts = MissedParts(map, settings, context.Stop);
        if (parts.First.empty() || pass + 1 == MaxPasses)
            return;
        changed = JoinParts(map, parts, context);
        if (!changed)
            return;
    }
}

void FlattenAll(CellMap& map, const StageContext& context) {
    // Not counted as lowered for lack of room: the summary tells this apart.
    context.Figures.FellBackFlat = true;
    for (MapCell& cell : map.Cells)
        cell.Level = 0;
    map.Ramps.clear();
    ClaimRamps(map);
    PutBands(map, context);
    map.Reached = Walk(map, ReachStart(map, context.Settings), context.Stop);
}
