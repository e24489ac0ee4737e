/*
 * Works out, from the map folder's path, the names of the work folder, backups, build folders and
 * locks beside it, and checks before anything is generated that the folder may take a map and that
 * the tree's paths fit the system's length limits. FindMapPlace splits the path, derives every
 * name from the folder's own name, then looks at what is there, using HoldsMap to tell a map from
 * other contents. CheckTreePaths takes the MapPlace it returns and the tree to be written. Every
 * refusal throws runtime_error carrying the message to show.
 */
#include "command/map_place.h"

#include <stdexcept>
#include <string_view>

// For Name "my_map" and k 2 this gives "my_map.new2".
std::string MapPlace::BuildName(int k) const {
    return Name + ".new" + std::to_string(k);
}

std::string MapPlace::BuildFolder(int k) const {
    return JoinPath(WorkFolder, BuildName(k));
}

std::string MapPlace::BuildLock(int k) const {
    return BuildFolder(k) + ".lock";
}

std::string MapPlace::SwapLock() const {
    return JoinPath(WorkFolder, Name + ".lock");
}

std::string MapPlace::SwapNote() const {
    return JoinPath(WorkFolder, Name + ".swap");
}

namespace {

[[noreturn]] void Refuse(const std::string& message) {
    throw std::runtime_error(message);
}

} // namespace

bool HoldsMap(const std::string& folder, FileSystem& files) {
    // A map's main.gas is a few kilobytes; only its first line counts.
    constexpr std::uint64_t LargestMain = 1024 * 1024;
    std::string reason;
    const std::unique_ptr<InputFile> main =
        files.Read(JoinPath(folder, "main.gas"), reason, LargestMain);
    // Any failure to read main.gas counts as no map; its reason is dropped.
    if (!main)
        return false;
    const std::string_view bytes = main->Bytes();
    // With no line end, find_first_of gives npos and substr keeps the whole text, so a one-line
    // file still matches; "\r\n" is cut at the "\r".
    const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
    return first == "[t:map,n:map]";
}

MapPlace FindMapPlace(const std::string& mapFolder, FileSystem& files) {
    const PathParts parts = SplitPath(mapFolder);
    // Every build, lock and backup name is derived from Name, so a path without a name of its own
    // cannot have them.
    if (parts.Name.empty() || parts.Name == "." || parts.Name == "..")
        Refuse("The map folder " + mapFolder +
               " does not name a folder of its own: give the folder the map goes into.");
    MapPlace place;
    // "maps/my_map/" names the same folder; a link given so would be moved
    // as its target but removed as itself.
    place.MapFolder = mapFolder.substr(0, mapFolder.rfind(parts.Name) + parts.Name.size());
    place.Name = parts.Name;
    place.MapsFolder = parts.Parent;
    place.WorkFolder = JoinPath(parts.Parent, WorkFolderName);
    place.BackupFolder = JoinPath(place.WorkFolder, "backups");

    std::string reason;
    switch (files.KindOf(place.MapFolder, reason)) {
    case PathKind::Missing:
        // Missing with a reason means the look itself failed; a plain missing folder is fine and
        // HoldsMap stays false.
        if (!reason.empty())
            Refuse("Unable to look at the map folder " + mapFolder + ": " + reason);
        return place;
    case PathKind::File:
        Refuse("The map folder " + mapFolder + " is a file: give a folder for the map.");
    case PathKind::Folder:
        break;
    }
    std::vector<FolderEntry> entries;
    if (std::string error = files.ListFolder(place.MapFolder, entries); !error.empty())
        Refuse("Unable to read the map folder " + mapFolder + ": " + error);
    place.HoldsMap = HoldsMap(place.MapFolder, files);
    // Only a folder with entries whose main.gas is not a map is refused.
    if (!entries.empty() && !place.HoldsMap)
        Refuse("The folder " + mapFolder +
               " is not empty and holds no map: Terrasow writes a map only into an empty "
               "folder, a new one or one that holds a map. Choose another folder.");
    return place;
}

void CheckTreePaths(const MapPlace& place, const std::vector<TreeEntry>& tree,
                    const FileSystem& files) {
    const auto check = [&](const std::string& path, bool folder, const char* what) {
        if (std::string reason = files.CheckPathLength(path, folder); !reason.empty())
            Refuse(std::string("Unable to write ") + what + path + ": " + reason +
                   ". Choose a shorter map folder, map name or region name.");
    };
    // Build paths are checked only for k = 1.
    const std::string build = place.BuildFolder(1);
    check(place.MapFolder, true, "the map folder ");
    for (const TreeEntry& entry : tree)
        check(JoinPath(place.MapFolder, entry.Path), entry.IsFolder, "");
    // Built beside its folder, the map lies a few characters deeper for a while.
    check(place.BuildLock(1), false, "");
    for (const TreeEntry& entry : tree)
        check(JoinPath(build, entry.Path), entry.IsFolder, "the map while it is built, at ");
}
