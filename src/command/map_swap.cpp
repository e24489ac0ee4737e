#include "command/map_swap.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

// The whole text as a number of at most six digits, or nothing.
std::optional<int> Number(std::string_view text) {
    int number = 0;
    if (text.empty() || text.size() > 6 || text.front() == '0')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// k of "<name>.new<k>" or "<name>.new<k>.lock".
std::optional<int> BuildNumber(std::string_view entry, std::string_view name) {
    const std::string_view infix = ".new";
    if (!entry.starts_with(name) || !entry.substr(name.size()).starts_with(infix))
        return std::nullopt;
    entry.remove_prefix(name.size() + infix.size());
    if (entry.ends_with(".lock"))
        entry.remove_suffix(5);
    return Number(entry);
}

// A backup's time stamp and its number within that second (1 for the first),
// from "<name>-YYYY-MM-DD-hhmmss" or "<name>-YYYY-MM-DD-hhmmss-<n>".
std::optional<std::pair<std::string, int>> BackupOrder(std::string_view entry,
                                                       std::string_view name) {
    constexpr std::string_view Pattern = "0000-00-00-000000";
    if (!entry.starts_with(name) || entry.size() < name.size() + 1 + Pattern.size() ||
        entry[name.size()] != '-')
        return std::nullopt;
    entry.remove_prefix(name.size() + 1);
    const std::string_view stamp = entry.substr(0, Pattern.size());
    for (std::size_t i = 0; i < Pattern.size(); ++i)
        if ((Pattern[i] == '-') != (stamp[i] == '-') ||
            (Pattern[i] == '0' && (stamp[i] < '0' || stamp[i] > '9')))
            return std::nullopt;
    entry.remove_prefix(Pattern.size());
    if (entry.empty())
        return std::pair{std::string(stamp), 1};
    if (entry.front() != '-')
        return std::nullopt;
    const std::optional<int> n = Number(entry.substr(1));
    if (!n)
        return std::nullopt;
    return std::pair{std::string(stamp), *n};
}

} // namespace

StagedMap::StagedMap(const MapPlace& place, FileSystem& files) : Place(place), Files(files) {
    if (std::string reason = Files.MakeFolders(Place.WorkFolder); !reason.empty())
        Fail("Unable to make the folder " + Place.WorkFolder +
             ", where the map is built: " + reason);
    Sweep();
    for (int k = 1; k < 1000; ++k) {
        std::string reason;
        std::unique_ptr<FileLock> hold = Files.TryLock(Place.BuildLock(k), reason);
        if (!hold && reason.empty())
            continue; // another run's
        if (!hold)
            Fail("Unable to lock " + Place.BuildLock(k) + ": " + reason);
        const std::string folder = Place.BuildFolder(k);
        if (reason = Files.RemoveAll(folder); !reason.empty())
            Fail("Unable to remove what an earlier run left in " + folder + ": " + reason);
        if (reason = Files.MakeFolders(folder); !reason.empty())
            Fail("Unable to make the folder " + folder + ", where the map is built: " + reason);
        Hold = std::move(hold);
        Build = folder;
        return;
    }
    Fail("Too many runs are building the map " + Place.MapFolder + " at once.");
}

StagedMap::~StagedMap() {
    if (!Placed && !Build.empty())
        Files.RemoveAll(Build);
}

// A build folder whose lock nobody holds belongs to a run that has ended
// without cleaning up: killed, or stopped by a power cut.
void StagedMap::Sweep() {
    std::vector<FolderEntry> entries;
    if (!Files.ListFolder(Place.WorkFolder, entries).empty())
        return;
    std::set<int> numbers;
    for (const FolderEntry& entry : entries)
        if (const std::optional<int> k = BuildNumber(entry.Name, Place.Name))
            numbers.insert(*k);
    for (const int k : numbers) {
        std::string reason;
        if (const std::unique_ptr<FileLock> hold = Files.TryLock(Place.BuildLock(k), reason))
            Files.RemoveAll(Place.BuildFolder(k));
    }
}

namespace {

// Replacing a folder takes milliseconds; a run that holds the lock for
// longer than this has hung.
constexpr auto SwapWait = std::chrono::seconds(60);
constexpr auto SwapPoll = std::chrono::milliseconds(20);

std::unique_ptr<FileLock> WaitForLock(const std::string& path, const std::string& mapFolder,
                                      FileSystem& files) {
    const auto deadline = std::chrono::steady_clock::now() + SwapWait;
    while (true) {
        std::string reason;
        if (std::unique_ptr<FileLock> hold = files.TryLock(path, reason))
            return hold;
        if (!reason.empty())
            Fail("Unable to lock " + path + ": " + reason);
        if (std::chrono::steady_clock::now() > deadline)
            Fail("Another run is still replacing the map folder " + mapFolder +
                 "; try again when it has finished.");
        std::this_thread::sleep_for(SwapPoll);
    }
}

} // namespace

std::string StagedMap::PutInPlace(const std::vector<TreeEntry>& tree, const std::string& stamp) {
    const std::unique_ptr<FileLock> swapping =
        WaitForLock(Place.SwapLock(), Place.MapFolder, Files);

    // Under the lock the folder is looked at again: another run may have
    // replaced it since this one started.
    std::string reason;
    const PathKind kind = Files.KindOf(Place.MapFolder, reason);
    const bool holdsMap = kind == PathKind::Folder && HoldsMap(Place.MapFolder, Files);
    if (kind == PathKind::Folder && !holdsMap) {
        std::vector<FolderEntry> entries;
        if (reason = Files.ListFolder(Place.MapFolder, entries); !reason.empty())
            Fail("Unable to read the map folder " + Place.MapFolder + ": " + reason);
        if (!entries.empty())
            Fail("The folder " + Place.MapFolder +
                 " is no longer empty and holds no map: the new map was not put there.");
        if (reason = Files.RemoveAll(Place.MapFolder); !reason.empty())
            Fail("Unable to replace the empty folder " + Place.MapFolder + ": " + reason);
    } else if (kind != PathKind::Missing && !holdsMap) {
        Fail("The map folder " + Place.MapFolder + " is a file: the new map was not put there.");
    }

    if (holdsMap) {
        // The user's permissions stay with the map and its files.
        for (const TreeEntry& entry : tree) {
            const std::string old = JoinPath(Place.MapFolder, entry.Path);
            if (Files.KindOf(old, reason) == PathKind::Missing)
                continue;
            if (reason = Files.CopyPermissions(old, JoinPath(Build, entry.Path)); !reason.empty())
                Fail("Unable to give " + old + " its permissions again: " + reason);
        }
        if (reason = Files.CopyPermissions(Place.MapFolder, Build); !reason.empty())
            Fail("Unable to give " + Place.MapFolder + " its permissions again: " + reason);
    }

    const std::string backup = holdsMap ? KeepOldMap(stamp) : std::string();
    if (reason = Files.Move(Build, Place.MapFolder); !reason.empty()) {
        if (backup.empty())
            Fail("Unable to put the new map in " + Place.MapFolder + ": " + reason);
        if (const std::string back = Files.Move(backup, Place.MapFolder); !back.empty())
            Fail("Unable to put the new map in " + Place.MapFolder + ": " + reason +
                 ". The previous map is in " + backup + ".");
        Fail("Unable to put the new map in " + Place.MapFolder + ": " + reason +
             ". The previous map is still there.");
    }
    Placed = true;
    PruneBackups();
    return backup;
}

std::string StagedMap::KeepOldMap(const std::string& stamp) {
    if (std::string reason = Files.MakeFolders(Place.BackupFolder); !reason.empty())
        Fail("Unable to make the folder " + Place.BackupFolder +
             " for the map being replaced: " + reason);
    const std::string base = JoinPath(Place.BackupFolder, Place.Name + "-" + stamp);
    for (int n = 1; n < 1000; ++n) {
        const std::string backup = n == 1 ? base : base + "-" + std::to_string(n);
        std::string reason;
        if (Files.KindOf(backup, reason) != PathKind::Missing || !reason.empty())
            continue;
        if (reason = Files.Move(Place.MapFolder, backup); !reason.empty())
            Fail("Unable to move the map in " + Place.MapFolder + " to " + backup + ": " + reason +
                 ". The map folder is as it was.");
        return backup;
    }
    Fail("Unable to find a free name for the backup " + base + ".");
}

// A failure here costs only disk space: the new map is in place.
void StagedMap::PruneBackups() {
    std::vector<FolderEntry> entries;
    if (!Files.ListFolder(Place.BackupFolder, entries).empty())
        return;
    std::vector<std::pair<std::pair<std::string, int>, std::string>> backups;
    for (const FolderEntry& entry : entries)
        if (const auto order = BackupOrder(entry.Name, Place.Name); order && entry.IsFolder)
            backups.push_back({*order, entry.Name});
    std::sort(backups.begin(), backups.end(), std::greater<>());
    for (std::size_t i = BackupsKept; i < backups.size(); ++i)
        Files.RemoveAll(JoinPath(Place.BackupFolder, backups[i].second));
}
