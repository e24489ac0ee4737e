#pragma once

#include "command/map_place.h"
#include "platform/file_system.h"

#include <memory>
#include <string>

// How many replaced maps are kept of each map, newest first.
inline constexpr int BackupsKept = 3;

// A map being built in the work folder (map_place.h) by this run. Taking one
// removes what runs that are no longer running left behind of this map.
// Until PutInPlace succeeds, destroying it removes what was built, so a run
// that fails or is stopped leaves nothing behind.
class StagedMap {
public:
    // Makes the work folder and takes a build folder. Fails, naming the work
    // folder, when it cannot be made.
    StagedMap(const MapPlace& place, FileSystem& files);
    StagedMap(const StagedMap&) = delete;
    StagedMap& operator=(const StagedMap&) = delete;
    ~StagedMap();

    // Where the run writes the map: an empty folder.
    const std::string& Folder() const { return Build; }

    // Gives the new map's files the permissions of the files they replace,
    // then puts the new map in place of the map folder in one step; the map
    // it replaces goes to the backups, named with the stamp, and the oldest
    // backups beyond BackupsKept go. Returns where the replaced map went,
    // empty when the folder held none. Another run replacing the same folder
    // at the same time waits for this one. On failure the map folder stays
    // as it was and the message names it (and the backup, should the old map
    // be unable to go back).
    std::string PutInPlace(const std::vector<TreeEntry>& tree, const std::string& stamp);

private:
    void Sweep();
    std::string KeepOldMap(const std::string& stamp);
    void PruneBackups();

    MapPlace Place;
    FileSystem& Files;
    std::unique_ptr<FileLock> Hold;
    std::string Build;
    bool Placed = false;
};
