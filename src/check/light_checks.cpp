#include "check/light_checks.h"

#include "text/ascii.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A light by its region and its place among the region's lights, with a
// hash of its name, ASCII case aside.
struct NamedLight {
    std::uint64_t Hash = 0;
    std::uint32_t Region = 0;
    std::uint32_t Light = 0;
};

// FNV-1a. Names chosen to collide only cost the comparisons of their names
// that the hash saves on others.
std::uint64_t NameHash(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 0x100000001B3u;
    return hash;
}

// ASCII case aside; most of two names' bytes are alike, and are passed over
// as they are.
bool NameLess(std::string_view a, std::string_view b) {
    const auto [x, y] = std::ranges::mismatch(
        a, b, [](char p, char q) { return p == q || LowerAscii(p) == LowerAscii(q); });
    if (y == b.end())
        return false;
    return x == a.end() ||
           static_cast<unsigned char>(LowerAscii(*x)) < static_cast<unsigned char>(LowerAscii(*y));
}

} // namespace

void CheckLights(const MapFacts& map, const NodeTable& nodes, ProblemList& problems,
                 const StopTest& stop) {
    std::vector<NamedLight> named;
    std::size_t step = 0;
    for (std::uint32_t r = 0; r < map.Regions.size(); ++r) {
        const RegionFacts& region = map.Regions[r];
        if (!region.Lights.Read)
            continue;
        const std::string& file = map.File(region.Lights.File);
        for (std::uint32_t l = 0; l < region.Lights.Entries.size(); ++l) {
            if (stop.Every(++step))
                return;
            const LightFact& light = region.Lights.Entries[l];
            if (light.NameSize > 0)
                named.push_back({NameHash(region.LightName(light)), r, l});
            if (!light.Node || !region.NodesRead)
                continue;
            const NodeRef* node = nodes.Find(*light.Node);
            if (!node || node->Region != r)
                problems.Add(file, light.NodeLine, "lights in the frame of another region's node",
                             {"light '", region.LightName(light), "' names node ",
                              HexText(*light.Node), ", which is not a node of this region"});
        }
    }
    const auto name = [&](const NamedLight& light) {
        const RegionFacts& region = map.Regions[light.Region];
        return region.LightName(region.Lights.Entries[light.Light]);
    };
    // Each region's lights of one name together, each group in the region's
    // order: its first is the one the others are reported against.
    std::ranges::sort(named, [&](const NamedLight& a, const NamedLight& b) {
        if (a.Region != b.Region)
            return a.Region < b.Region;
        if (a.Hash != b.Hash)
            return a.Hash < b.Hash;
        if (const std::string_view x = name(a), y = name(b); x != y) {
            if (NameLess(x, y))
                return true;
            if (NameLess(y, x))
                return false;
        }
        return a.Light < b.Light;
    });
    if (stop())
        return;
    for (std::size_t at = 1, first = 0; at < named.size(); ++at) {
        if (stop.Every(at))
            return;
        if (named[at].Region != named[first].Region || named[at].Hash != named[first].Hash ||
            NameLess(name(named[first]), name(named[at]))) {
            first = at;
            continue;
        }
        const RegionFacts& region = map.Regions[named[at].Region];
        problems.Add(
            map.File(region.Lights.File), region.Lights.Entries[named[at].Light].Line,
            "lights named twice in a region",
            {"light '", name(named[at]), "' is also at ",
             map.Place(region.Lights.File, region.Lights.Entries[named[first].Light].Line)});
    }
}
