#pragma once

#include "platform/file_system.h"
#include "writer/map_tree.h"

#include <string>
#include <vector>

// Where a run builds a map and where it keeps the maps it replaces. A map is
// never written into its folder file by file: it is built whole in a work
// folder beside it, on the same file system, and then put in its place at
// once (map_swap.h), so the folder always holds one whole map.
//
// The work folder is ".terrasow" in the folder that holds the map folder
// (the maps folder). It has no main.gas of its own, so neither the game nor
// the world editor takes it, or anything in it, for a map:
//   <name>.new<k>          a map being built by a run, k = 1, 2, ...
//   <name>.new<k>.lock     held by that run for as long as it lives
//   <name>.new<k>.was      an empty map folder the map replaces, for a moment
//   <name>.lock            held while the map folder is being replaced
//   <name>.swap            the two names of a replacement under way: the
//                          build that is finished and flushed, and the
//                          backup the old map goes to
//   backups/<name>-<n>-<YYYY-MM-DD-hhmmss>   the maps replaced, n counting
//                          up from 1, the newest kept
// The work folder, its backups folder and what they hold are never entered
// through a link.
struct MapPlace {
    std::string MapFolder;
    std::string Name;         // the map folder's own name
    std::string MapsFolder;   // the folder that holds the map folder
    std::string WorkFolder;   // <maps folder>/.terrasow
    std::string BackupFolder; // <work folder>/backups
    bool HoldsMap = false;    // the map folder holds a map now

    std::string BuildName(int k) const; // <name>.new<k>
    std::string BuildFolder(int k) const;
    std::string BuildLock(int k) const;
    std::string SwapLock() const;
    std::string SwapNote() const;
};

inline constexpr const char* WorkFolderName = ".terrasow";

// Looks at the map folder before anything is generated or written. A missing
// folder or an empty one is fine; a folder that holds a map (a main.gas whose
// first line is "[t:map,n:map]") is replaced whole. Fails, naming the folder,
// when it is a file, when it cannot be read, or when it holds other things
// and no map: such a folder is never emptied, moved or mixed with map files.
MapPlace FindMapPlace(const std::string& mapFolder, FileSystem& files);

// Whether the folder holds a map: a main.gas whose first line is
// "[t:map,n:map]".
bool HoldsMap(const std::string& folder, FileSystem& files);

// Refuses, before anything is made, a tree whose paths the system would
// refuse for their length, in the map folder or in the folder where it is
// built. The message names the path and the system's reason.
void CheckTreePaths(const MapPlace& place, const std::vector<TreeEntry>& tree,
                    const FileSystem& files);
