#include "command/request_size.h"

#include "map/node.h"
#include "map/node_object.h"
#include "map/object_kind.h"
#include "platform/memory_size.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// Measured on written maps and rounded up: a node's lines in the region's
// node list and indexes, an object's block, and the files every region and
// map has whatever its size.
constexpr std::uint64_t DiskBytesPerNode = 900;
constexpr std::uint64_t DiskBytesPerObject = 400;
constexpr std::uint64_t DiskBytesPerRegion = 16 * 1024;
// A node, its GUID twice over while the grid is built; an object with its
// two names and its place in the layout.
constexpr std::uint64_t MemoryBytesPerNode = sizeof(TNode) + 2 * sizeof(TGuid);
constexpr std::uint64_t MemoryBytesPerObject = sizeof(TNodeObject) + 96;
// A piece's node, and its cell in the plan: level, piece, what stands on it.
constexpr std::uint64_t MemoryBytesPerPiece = sizeof(TNode) + 64;

std::uint64_t NotNegative(std::int64_t n) {
    return n > 0 ? static_cast<std::uint64_t>(n) : 0;
}

// With a point whatever the locale: the Qt window takes the user's, where
// printf would write "1,5 GB" in a message that is otherwise the same.
std::string Amount(std::uint64_t bytes) {
    if (bytes < 1'000'000'000)
        return std::to_string((bytes + 999'999) / 1'000'000) + " MB";
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(bytes) / 1e9,
                                       std::chars_format::fixed, 1);
    return std::string(text, written.ptr) + " GB";
}

} // namespace

RequestSize EstimateRequest(const TRegionList& regions, bool pieces) {
    RequestSize size;
    for (int r = 0; r < regions.Count(); ++r) {
        const TRegion& region = regions.GetRegion(r);
        const std::uint64_t nodes = NotNegative(region.Width) * NotNegative(region.Height);
        std::uint64_t objects = 0;
        for (const ObjectKindRow& kind : ObjectKinds())
            objects += NotNegative(CoverageOf(region, kind.Kind));
        size.DiskBytes +=
            DiskBytesPerRegion + nodes * DiskBytesPerNode + objects * DiskBytesPerObject;
        size.MemoryBytes += nodes * (MemoryBytesPerNode + (pieces ? MemoryBytesPerPiece : 0)) +
                            objects * MemoryBytesPerObject;
    }
    return size;
}

void CheckRequestFits(const RequestSize& size, const std::string& mapsFolder, FileSystem& files) {
    if (const std::uint64_t memory = InstalledMemory(); memory != 0 && size.MemoryBytes > memory)
        throw std::runtime_error("The map's nodes and objects would take about " +
                                 Amount(size.MemoryBytes) + " of memory, and this machine has " +
                                 Amount(memory) +
                                 ": make the regions smaller, fewer or with fewer objects.");
    if (mapsFolder.empty())
        return;
    // The maps folder is made with the map when it does not exist yet.
    std::string folder = mapsFolder;
    std::string reason;
    for (int up = 0; up < 256 && files.KindOf(folder, reason) != PathKind::Folder; ++up) {
        if (!reason.empty())
            return;
        const PathParts parts = SplitPath(folder);
        if (parts.Name.empty() || parts.Parent == folder)
            return;
        folder = parts.Parent;
    }
    const std::uint64_t free = files.FreeSpace(folder, reason);
    if (reason.empty() && size.DiskBytes > free)
        throw std::runtime_error("The map's files would take about " + Amount(size.DiskBytes) +
                                 ", and the disk of " + folder + " has " + Amount(free) +
                                 " free: make the regions smaller, fewer or with fewer objects, "
                                 "or choose a folder on another disk.");
}
