/*
 * Describes the tree a run writes and refuses region names that would not give each region a
 * folder of its own. MapTree lists seven map-level entries. Then, for each region, it lists the
 * region folder, six subfolders, ten files, thirteen object files and the nodes file: 31 entries a
 * region, so two regions give 69. CheckRegionFolderNames throws std::invalid_argument at the first
 * bad name. It uses FolderNameFaultOf to judge the form of each name and a case-insensitive
 * comparison to find duplicates.
 */
#include "writer/map_tree.h"

#include "text/ascii.h"

#include <stdexcept>

std::vector<TreeEntry> MapTree(const TRegionList& regions) {
    std::vector<TreeEntry> tree = {
        {"index", true},
        {"info", true},
        {"regions", true},
        {"main.gas", false},
        {"index/stitch_index.gas", false},
        {"info/hotpoints.gas", false},
        {"info/start_positions.gas", false},
    };
    // The files of a region's folder in the order WriteRegionFiles writes them, besides its object
    // files and nodes file.
    static constexpr std::string_view RegionFiles[] = {
        "main.gas",
        "decals/decals.gas",
        "editor/hotpoints.gas",
        "editor/light_locks.gas",
        "editor/logical_flags.gas",
        "editor/stitch_helper.gas",
        "index/node_mesh_index.gas",
        "index/streamer_node_index.gas",
        "index/streamer_node_content_index.gas",
        "lights/lights.gas",
    };
    for (int r = 0; r < regions.Count(); ++r) {
        // Paths join the name as it stands: region Farm gives regions/Farm/objects/actor.gas.
        const std::string folder = "regions/" + regions.GetRegion(r).Name;
        tree.push_back({folder, true});
        for (const std::string_view sub : RegionSubfolders)
            tree.push_back({folder + '/' + std::string(sub), true});
        for (const std::string_view file : RegionFiles)
            tree.push_back({folder + '/' + std::string(file), false});
        for (const std::string_view file : ObjectFileNames)
            tree.push_back({folder + "/objects/" + std::string(file), false});
        tree.push_back({folder + "/terrain_nodes/nodes.gas", false});
    }
    return tree;
}

namespace {

// Never returns, so the cases of the switch below need no break after it.
[[noreturn]] void Refuse(const std::string& why) {
    throw std::invalid_argument("The region name " + why);
}

} // namespace

FolderNameFault FolderNameFaultOf(std::string_view name) {
    if (name.empty())
        return {FolderNameFault::Empty};
    if (name == "." || name == "..")
        return {FolderNameFault::Dots};
    // A name holding both separators reports whichever comes first.
    if (const std::size_t at = name.find_first_of("/\\"); at != std::string_view::npos)
        return {FolderNameFault::Separator, name[at]};
    return {};
}

void CheckRegionFolderNames(const TRegionList& regions) {
    for (int r = 0; r < regions.Count(); ++r) {
        const std::string& name = regions.GetRegion(r).Name;
        switch (const FolderNameFault fault = FolderNameFaultOf(name); fault.What) {
        case FolderNameFault::Empty:
            Refuse("cannot be empty: it names the region's folder inside the map's regions "
                   "folder.");
        case FolderNameFault::Dots:
            Refuse("cannot be '" + name +
                   "': it must name a folder of its own inside the map's regions folder.");
        case FolderNameFault::Separator:
            Refuse(std::string("cannot contain the character ") + fault.Character +
                   ": it must name one folder inside the map's regions folder.");
        case FolderNameFault::None:
            break;
        }
        // Each name is compared only with the names before it, so a pair such as Farm and FARM is
        // refused once, at the later region.
        for (int before = 0; before < r; ++before)
            if (SameTextIgnoringCase(regions.GetRegion(before).Name, name))
                Refuse("'" + name +
                       "' is given to two regions: each region needs a folder of "
                       "its own.");
    }
}
