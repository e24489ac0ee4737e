#include "terrain/terraces.h"

#include "map/stop_request.h"
#include "map/value_noise.h"
#include "terrain/cliff_band.h"

#include <algorithm>
#include <numeric>

namespace {

// The world's cells no stage has claimed.
CellMask OpenGround(const CellMap& map) {
    CellMask open = map.World;
    for (std::size_t k = 0; k < open.Cells.size(); ++k)
        if (map.Cells[k].ClaimedBy != Claim::None)
            open.Cells[k] = 0;
    return open;
}

// The world's field values by rank, as sorting them would give them: the
// values (0 to 1) counted in buckets, so that finding one by its rank sorts
// only its bucket's share.
class Ranking {
public:
    Ranking(const std::vector<double>& values, const CellMask& world)
        : Values(values), World(world), Counts(Buckets, 0) {
        for (std::size_t k = 0; k < values.size(); ++k)
            if (world.Cells[k])
                ++Counts[BucketOf(values[k])];
    }

    std::int64_t Size() const {
        return std::accumulate(Counts.begin(), Counts.end(), std::int64_t{0});
    }

    // The value `rank` world values lie below (0 for the smallest).
    double At(std::int64_t rank) {
        std::size_t bucket = 0;
        while (rank >= Counts[bucket])
            rank -= Counts[bucket++];
        Share.clear();
        for (std::size_t k = 0; k < Values.size(); ++k)
            if (World.Cells[k] && BucketOf(Values[k]) == bucket)
                Share.push_back(Values[k]);
        const auto at = Share.begin() + static_cast<std::ptrdiff_t>(rank);
        std::nth_element(Share.begin(), at, Share.end());
        return *at;
    }

private:
    static constexpr std::size_t Buckets = 16384;
    // Monotonic: a larger value never falls in an earlier bucket.
    static std::size_t BucketOf(double v) {
        return std::min(Buckets - 1, static_cast<std::size_t>(std::max(v, 0.0) * Buckets));
    }

    const std::vector<double>& Values;
    const CellMask& World;
    std::vector<std::int64_t> Counts;
    std::vector<double> Share;
};

} // namespace

void RaiseTerraces(CellMap& map, const StageContext& context) {
    const ReliefSettings& settings = context.Settings;
    const CellMask& world = map.World;
    const ValueNoise field(context.Seed, {{128, 1}, {64, 0.5}, {32, 0.25}});
    // In cell order, each value written once: a large world's values are
    // not first cleared, which a stop would wait for.
    std::vector<double> values;
    values.reserve(world.Cells.size());
    for (std::int32_t i = 0; i < world.Width; ++i) {
        ThrowIfStopped(context.Stop);
        for (std::int32_t j = 0; j < world.Height; ++j)
            values.push_back(field.At({(i + 0.5) * 4, (j + 0.5) * 4}));
    }
    Ranking ranked(values, world);
    const std::int64_t n = ranked.Size();

    CellMask room = Erode(OpenGround(map), map.TerraceMargin);
    for (int level = 1; level <= settings.Levels; ++level) {
        // The share of the land at or above this level, in parts of 100 * Levels.
        const std::int64_t parts = std::int64_t{settings.Relief} * (settings.Levels - level + 1);
        const std::int64_t below = n - n * parts / (100 * std::int64_t{settings.Levels});
        CellMask terrace(world.Width, world.Height);
        if (below < n) {
            const double threshold = ranked.At(below);
            ThrowIfStopped(context.Stop);
            for (std::size_t k = 0; k < values.size(); ++k)
                terrace.Cells[k] = world.Cells[k] && values[k] >= threshold ? 1 : 0;
        }
        context.Figures.Flattened += CleanTerrace(terrace, room, context.Stop);
        for (std::size_t k = 0; k < map.Cells.size(); ++k)
            map.Cells[k].Level = static_cast<std::uint8_t>(map.Cells[k].Level + terrace.Cells[k]);
        ThrowIfStopped(context.Stop);
        room = Erode(terrace, TerraceInset);
    }
}
