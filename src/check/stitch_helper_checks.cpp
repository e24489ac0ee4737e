/*
 * Checks every region's stitch helper against the map in two passes. The first pass resolves each
 * listed destination by name, reports destinations the map lacks or that have no helper, and
 * reports stitched nodes outside the region. It also gathers a Shared record for each stitch
 * toward a region whose helper was read. The second pass sorts those records, reports repeats, and
 * looks up each record's mirror with Lists.
 */
#include "check/stitch_helper_checks.h"

#include "text/ascii.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The regions by their folders' names, ASCII case aside, as the game finds a
// folder on Windows.
class RegionsByName {
public:
    // Pairs sort by lowered name, then by index, so when two region names differ only in case,
    // Find returns the lower index.
    explicit RegionsByName(const MapFacts& map) {
        Names.reserve(map.Regions.size());
        for (std::uint32_t r = 0; r < map.Regions.size(); ++r)
            Names.emplace_back(LowerAscii(map.Regions[r].Name), r);
        std::ranges::sort(Names);
    }

    std::optional<std::uint32_t> Find(std::string_view name) const {
        const std::string lower = LowerAscii(name);
        // The projection makes the search compare names only, landing on the first pair whose name
        // is not below the lowered one.
        const auto at = std::ranges::lower_bound(Names, lower, {},
                                                 &std::pair<std::string, std::uint32_t>::first);
        if (at == Names.end() || at->first != lower)
            return std::nullopt;
        return at->second;
    }

private:
    std::vector<std::pair<std::string, std::uint32_t>> Names;
};

// A stitch identifier that region From lists for its border with region To.
struct Shared {
    std::uint32_t From = 0;
    std::uint32_t To = 0;
    std::uint32_t Id = 0;
    int Line = 0;

    // Compares From, To, Id and then Line, so sorting groups each border's identifiers and orders
    // repeats by line.
    auto operator<=>(const Shared&) const = default;
};

bool Lists(const std::vector<Shared>& all, std::uint32_t from, std::uint32_t to, std::uint32_t id) {
    const Shared first{from, to, id, 0};
    const auto at = std::ranges::lower_bound(all, first);
    return at != all.end() && at->From == from && at->To == to && at->Id == id;
}

} // namespace

void CheckStitchHelpers(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                        const StopTest& stop) {
    const RegionsByName names(map);
    std::vector<Shared> shared;
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        const RegionFacts& region = map.Regions[r];
        // The stop test stays true once it has said so, so every later region is skipped and the
        // function returns before the second pass.
        if (!region.StitchHelper.Read || stop())
            continue;
        const std::string& file = map.File(region.StitchHelper.File);
        // Each destination's region, when the stitches to it can be checked.
        std::vector<std::optional<std::uint32_t>> targets;
        for (const HelperDestination& destination : region.HelperDestinations) {
            const std::optional<std::uint32_t> target = names.Find(destination.Region);
            if (!target)
                problems.Add(file, destination.Line,
                             "helper stitches to regions the map does not have",
                             {"the stitches to region '", destination.Region,
                              "', which the map does not have"});
            else if (map.Regions[*target].HelperMissing)
                problems.Add(file, destination.Line,
                             "helper stitches to regions without a stitch helper",
                             {"the stitches to region '", destination.Region,
                              "', which has no editor/stitch_helper.gas to list them back"});
            // A destination with HelperMissing is reported but not checked. One that is neither
            // missing nor read is left out without a word.
            const bool checkable = target && map.Regions[*target].StitchHelper.Read;
            targets.push_back(checkable ? target : std::nullopt);
        }
        for (const HelperStitch& stitch : region.StitchHelper.Entries) {
            if (region.NodesRead) {
                const NodeRef* node = nodes.Find(stitch.Node);
                if (!node || node->Region != r)
                    problems.Add(file, stitch.Line, "helper stitches of another region's node",
                                 {"stitch ", HexText(stitch.Id), " names node ",
                                  HexText(stitch.Node), ", which is not a node of this region"});
            }
            // targets runs parallel to HelperDestinations, so Destination picks the destination
            // this stitch was listed under.
            if (const std::optional<std::uint32_t> target = targets[stitch.Destination])
                shared.push_back({r, *target, stitch.Id, stitch.Line});
        }
    }
    if (stop())
        return;
    std::ranges::sort(shared);
    // For example, region 0 listing stitch 5 toward region 1 passes only if region 1 lists stitch
    // 5 toward region 0.
    for (std::size_t s = 0; s < shared.size(); ++s) {
        const Shared& stitch = shared[s];
        const std::string& file = map.File(map.Regions[stitch.From].StitchHelper.File);
        const std::string& far = map.Regions[stitch.To].Name;
        // A repeat follows its first listing, which has the lowest line. Only the later copies are
        // reported, and they are not tested for a mirror again.
        if (s > 0 && shared[s - 1].From == stitch.From && shared[s - 1].To == stitch.To &&
            shared[s - 1].Id == stitch.Id)
            problems.Add(
                file, stitch.Line, "helper stitches listed twice",
                {"lists stitch ", HexText(stitch.Id), " to region '", far, "' a second time"});
        else if (!Lists(shared, stitch.To, stitch.From, stitch.Id))
            problems.Add(file, stitch.Line, "helper stitches not listed back",
                         {"stitch ", HexText(stitch.Id), " to region '", far,
                          "' is not listed back in ",
                          map.File(map.Regions[stitch.To].StitchHelper.File)});
    }
}
