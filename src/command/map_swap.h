#pragma once

#include "command/map_place.h"
#include "platform/file_system.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// How many replaced maps are kept of each map: the last ones made.
inline constexpr int BackupsKept = 3;

// What putting a map in place did besides.
struct Placement {
    std::string Backup; // where the replaced map went; empty when the folder held none
    std::vector<std::string> RemovedBackups; // older backups removed to keep BackupsKept
    std::string Recovered; // what was put right of an earlier run's replacement (RecoverMap)
};

// Puts right what a run ended between the two steps of a replacement (a
// kill, a power cut) left: when the map folder is missing, the finished new
// map goes in its place, or the old map back from the backups should the
// new one be gone. Then removes what runs no longer running left in the work
// folder of this map. Does nothing when there is no work folder. Returns
// what to tell the user, empty when nothing was put right.
//
// Waits, while another run replaces the map folder, for at most a minute,
// and gives up at once, failing with StoppedReason, once stopped says so.
// Fails, naming it, when the work folder or its backups folder is a link,
// or when the map cannot be put back.
std::string RecoverMap(const MapPlace& place, FileSystem& files,
                       const std::function<bool()>& stopped);

// A map being built in the work folder (map_place.h) by this run. Until
// PutInPlace succeeds, destroying it removes what was built, so a run that
// fails or is stopped leaves nothing behind.
class StagedMap {
public:
    // Makes the work folder and takes a build folder, writable by its owner.
    // Fails, naming it, when the work folder cannot be made or it, or its
    // backups folder, is a link; with StoppedReason when `files` refused a
    // folder because the run was stopped (command/stoppable_files.h).
    StagedMap(const MapPlace& place, FileSystem& files, std::function<bool()> stopped);
    StagedMap(const StagedMap&) = delete;
    StagedMap& operator=(const StagedMap&) = delete;
    ~StagedMap();

    // Where the run writes the map: an empty folder.
    const std::string& Folder() const { return Build; }

    // Puts the new map, every file of it committed, in place of the map
    // folder. First the whole new map is flushed, so that a power
    // cut from then on finds the whole new map or the whole old one; the new
    // map's files take the permissions of the files they replace. Then the
    // map folder goes to the backups (as <name>-<n>-<stamp>, n one above the
    // last backup's), the new map takes its name and the permissions of the
    // folders it replaces, the maps folder is flushed, and the backups beyond
    // the BackupsKept last made are removed (never the one just made).
    //
    // Another run replacing the same folder at the same time is waited for
    // as RecoverMap waits. Once stopped says so before the first step, the
    // map is not put in place and it fails with StoppedReason; a stop after
    // the first step changes nothing. On failure the map folder stays as it
    // was and the message names it (and the backup, should the old map be
    // unable to go back).
    Placement PutInPlace(const std::vector<TreeEntry>& tree, const std::string& stamp);

private:
    std::string NextBackup(const std::string& stamp);
    void WriteSwapNote(const std::string& backup);
    void Flush();
    std::vector<std::string> PruneBackups(const std::string& kept);

    MapPlace Place;
    FileSystem& Files;
    std::function<bool()> Stopped;
    std::unique_ptr<FileLock> Hold;
    std::string BuildName;
    std::string Build;
    bool Placed = false;
};
