#include "command/map_swap.h"

#include "command/stoppable_files.h"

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

// A step the stopped run's file system refused fails as a stop, not as the
// step: the user asked for it, and nothing is wrong with the folder.
[[noreturn]] void FailStep(const std::string& reason, const std::string& message) {
    Fail(reason == StoppedReason ? std::string(StoppedReason) : message + reason);
}

// The whole text as a number of at most nine digits, or nothing.
std::optional<int> Number(std::string_view text) {
    int number = 0;
    if (text.empty() || text.size() > 9 || text.front() == '0')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// k of "<name>.new<k>", "<name>.new<k>.lock" or "<name>.new<k>.was".
std::optional<int> BuildNumber(std::string_view entry, std::string_view name) {
    const std::string_view infix = ".new";
    if (!entry.starts_with(name) || !entry.substr(name.size()).starts_with(infix))
        return std::nullopt;
    entry.remove_prefix(name.size() + infix.size());
    for (const std::string_view suffix : {".lock", ".was"})
        if (entry.ends_with(suffix))
            entry.remove_suffix(suffix.size());
    return Number(entry);
}

// n of a backup "<name>-<n>-YYYY-MM-DD-hhmmss". The backups of a map whose
// name is this one's and more ("<name>-2") never match: theirs hold one
// number more.
std::optional<int> BackupNumber(std::string_view entry, std::string_view name) {
    constexpr std::string_view Pattern = "-0000-00-00-000000";
    if (!entry.starts_with(name) || entry.size() <= name.size() + 1 + Pattern.size() ||
        entry[name.size()] != '-')
        return std::nullopt;
    entry.remove_prefix(name.size() + 1);
    const std::string_view stamp = entry.substr(entry.size() - Pattern.size());
    for (std::size_t i = 0; i < Pattern.size(); ++i)
        if ((Pattern[i] == '-') != (stamp[i] == '-') ||
            (Pattern[i] == '0' && (stamp[i] < '0' || stamp[i] > '9')))
            return std::nullopt;
    return Number(entry.substr(0, entry.size() - Pattern.size()));
}

// A name in the work folder as RemoveWithin takes it from the maps folder.
std::string InWork(const std::string& name) {
    return std::string(WorkFolderName) + "/" + name;
}

void RefuseLinks(const MapPlace& place, FileSystem& files) {
    for (const std::string* folder : {&place.WorkFolder, &place.BackupFolder})
        if (files.IsLink(*folder))
            Fail("The folder " + *folder +
                 " is a symbolic link: Terrasow enters no link where it builds maps and keeps "
                 "their backups, so that it never removes anything elsewhere. Remove the link "
                 "and try again.");
}

// Replacing a folder takes milliseconds; a run that holds the lock for
// longer than this has hung.
constexpr auto SwapWait = std::chrono::seconds(60);
constexpr auto SwapPoll = std::chrono::milliseconds(20);

std::unique_ptr<FileLock> WaitForSwapLock(const MapPlace& place, FileSystem& files,
                                          const std::function<bool()>& stopped) {
    const auto deadline = std::chrono::steady_clock::now() + SwapWait;
    while (true) {
        if (stopped())
            Fail(StoppedReason);
        std::string reason;
        if (std::unique_ptr<FileLock> hold = files.TryLock(place.SwapLock(), reason))
            return hold;
        if (!reason.empty())
            Fail("Unable to lock " + place.SwapLock() + ": " + reason);
        if (std::chrono::steady_clock::now() > deadline)
            Fail("Another run is still replacing the map folder " + place.MapFolder +
                 "; try again when it has finished.");
        std::this_thread::sleep_for(SwapPoll);
    }
}

// The two names of a replacement under way, each checked to be one of this
// map's in the work folder, whatever the note holds.
struct SwapNote {
    std::string Build;
    std::string Backup; // empty when the map folder held no map
};

std::optional<SwapNote> ReadSwapNote(const MapPlace& place, FileSystem& files) {
    std::string reason;
    // Two paths and their line ends.
    constexpr std::uint64_t LargestNote = 64 * 1024;
    const std::unique_ptr<InputFile> file = files.Read(place.SwapNote(), reason, LargestNote);
    if (!file)
        return std::nullopt;
    const std::string_view text = file->Bytes();
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    SwapNote note{std::string(text.substr(0, first)),
                  std::string(text.substr(first + 1, second - first - 1))};
    const std::optional<int> k = BuildNumber(note.Build, place.Name);
    if (!k || note.Build != place.BuildName(*k) ||
        (!note.Backup.empty() && !BackupNumber(note.Backup, place.Name)))
        return std::nullopt;
    return note;
}

// The permissions the user gave the folders of a map, from where that map
// or the empty folder it replaced now is. The new map is in place by then:
// a permission that cannot be given costs no more than the permission.
void CopyFolderPermissions(FileSystem& files, const std::string& from, const std::string& to,
                           const std::vector<TreeEntry>& tree) {
    std::string reason;
    files.CopyPermissions(from, to);
    for (const TreeEntry& entry : tree)
        if (entry.IsFolder && files.KindOf(JoinPath(from, entry.Path), reason) == PathKind::Folder)
            files.CopyPermissions(JoinPath(from, entry.Path), JoinPath(to, entry.Path));
}

bool IsFolder(FileSystem& files, const std::string& path) {
    std::string reason;
    return files.KindOf(path, reason) == PathKind::Folder;
}

// Under the swap lock: what a run ended between the two steps of its
// replacement left, put right. Its note is gone afterwards.
std::string FinishEarlierSwap(const MapPlace& place, FileSystem& files) {
    const std::optional<SwapNote> note = ReadSwapNote(place, files);
    std::string said;
    std::string reason;
    if (note && files.KindOf(place.MapFolder, reason) == PathKind::Missing && reason.empty()) {
        const std::string build = JoinPath(place.WorkFolder, note->Build);
        const std::string backup =
            note->Backup.empty() ? std::string() : JoinPath(place.BackupFolder, note->Backup);
        const std::string aside = build + ".was";
        const std::string ended =
            "An earlier run was ended while it replaced the map in " + place.MapFolder;
        if (IsFolder(files, build)) {
            if (reason = files.Move(build, place.MapFolder); !reason.empty())
                Fail(ended + ", and the new map it had finished cannot be put there: " + reason +
                     ". It is in " + build + ".");
            const std::string old = !backup.empty() ? backup : aside;
            if (IsFolder(files, old))
                CopyFolderPermissions(files, old, place.MapFolder, {});
            said = ended + ": the new map it had finished is now in place.";
        } else if (!backup.empty() && IsFolder(files, backup)) {
            if (reason = files.Move(backup, place.MapFolder); !reason.empty())
                Fail(ended + ", and the previous map cannot be put back: " + reason +
                     ". It is in " + backup + ".");
            said = ended + ": the previous map was put back from " + backup + ".";
        } else if (IsFolder(files, aside)) {
            files.Move(aside, place.MapFolder);
        }
        files.FlushFolder(place.MapsFolder);
    }
    if (note)
        files.RemoveWithin(place.MapsFolder, InWork(note->Build + ".was"));
    files.RemoveWithin(place.MapsFolder, InWork(place.Name + ".swap"));
    return said;
}

// A build folder whose lock nobody holds belongs to a run that has ended
// without cleaning up: killed, or stopped by a power cut.
void Sweep(const MapPlace& place, FileSystem& files) {
    std::vector<FolderEntry> entries;
    if (!files.ListFolder(place.WorkFolder, entries).empty())
        return;
    std::set<int> numbers;
    for (const FolderEntry& entry : entries)
        if (const std::optional<int> k = BuildNumber(entry.Name, place.Name))
            numbers.insert(*k);
    for (const int k : numbers) {
        std::string reason;
        if (const std::unique_ptr<FileLock> hold = files.TryLock(place.BuildLock(k), reason)) {
            files.RemoveWithin(place.MapsFolder, InWork(place.BuildName(k)));
            files.RemoveWithin(place.MapsFolder, InWork(place.BuildName(k) + ".was"));
        }
    }
}

} // namespace

std::string RecoverMap(const MapPlace& place, FileSystem& files,
                       const std::function<bool()>& stopped) {
    RefuseLinks(place, files);
    if (!IsFolder(files, place.WorkFolder))
        return {};
    const std::unique_ptr<FileLock> swapping = WaitForSwapLock(place, files, stopped);
    std::string said = FinishEarlierSwap(place, files);
    Sweep(place, files);
    return said;
}

StagedMap::StagedMap(const MapPlace& place, FileSystem& files, std::function<bool()> stopped)
    : Place(place), Files(files), Stopped(std::move(stopped)) {
    RefuseLinks(Place, Files);
    if (std::string reason = Files.MakeFolders(Place.WorkFolder); !reason.empty())
        FailStep(reason,
                 "Unable to make the folder " + Place.WorkFolder + ", where the map is built: ");
    for (int k = 1; k < 1000; ++k) {
        std::string reason;
        std::unique_ptr<FileLock> hold = Files.TryLock(Place.BuildLock(k), reason);
        if (!hold && reason.empty())
            continue; // another run's
        if (!hold)
            Fail("Unable to lock " + Place.BuildLock(k) + ": " + reason);
        const std::string folder = Place.BuildFolder(k);
        for (const std::string& name : {Place.BuildName(k), Place.BuildName(k) + ".was"})
            if (reason = Files.RemoveWithin(Place.MapsFolder, InWork(name)); !reason.empty())
                Fail("Unable to remove what an earlier run left in " +
                     JoinPath(Place.WorkFolder, name) + ": " + reason);
        if (reason = Files.MakeFolders(folder); !reason.empty())
            FailStep(reason, "Unable to make the folder " + folder + ", where the map is built: ");
        Hold = std::move(hold);
        BuildName = Place.BuildName(k);
        Build = folder;
        return;
    }
    Fail("Too many runs are building the map " + Place.MapFolder + " at once.");
}

StagedMap::~StagedMap() {
    if (!Placed && !Build.empty())
        Files.RemoveWithin(Place.MapsFolder, InWork(BuildName));
}

// The new map's files and folders go out to the disk, then the work
// folder's names, so that the note of the replacement never names a build a
// power cut could take away.
void StagedMap::Flush() {
    const auto check = [](const std::string& folder, const std::string& reason) {
        if (!reason.empty())
            Fail("Unable to write the new map out to the disk at " + folder + ": " + reason +
                 ". The map folder is as it was.");
    };
    check(Build, Files.FlushTree(Build));
    check(Place.WorkFolder, Files.FlushFolder(Place.WorkFolder));
}

// The backup's name: one number above the last backup's of this map.
std::string StagedMap::NextBackup(const std::string& stamp) {
    if (std::string reason = Files.MakeFolders(Place.BackupFolder); !reason.empty())
        FailStep(reason, "Unable to make the folder " + Place.BackupFolder +
                             " for the map being replaced: ");
    RefuseLinks(Place, Files);
    std::vector<FolderEntry> entries;
    if (std::string reason = Files.ListFolder(Place.BackupFolder, entries); !reason.empty())
        Fail("Unable to read the folder " + Place.BackupFolder + ": " + reason);
    int last = 0;
    for (const FolderEntry& entry : entries)
        if (const std::optional<int> n = BackupNumber(entry.Name, Place.Name))
            last = std::max(last, *n);
    for (int n = last + 1; n < last + 1000; ++n) {
        std::string name = Place.Name + "-" + std::to_string(n) + "-" + stamp;
        std::string reason;
        if (Files.KindOf(JoinPath(Place.BackupFolder, name), reason) == PathKind::Missing &&
            reason.empty())
            return name;
    }
    Fail("Unable to find a free name for a backup in " + Place.BackupFolder + ".");
}

// Made new, flushed and named in the flushed work folder before the first
// step: a run ended between the steps leaves it, and the next run finishes
// the replacement from it (RecoverMap).
void StagedMap::WriteSwapNote(const std::string& backup) {
    const std::string path = Place.SwapNote();
    const std::string text = BuildName + "\n" + backup + "\n";
    std::string reason = Files.RemoveWithin(Place.MapsFolder, InWork(Place.Name + ".swap"));
    if (reason.empty()) {
        if (const std::unique_ptr<OutputFile> note = Files.CreateNew(path, reason)) {
            reason = note->Write(text.data(), text.size());
            if (reason.empty())
                reason = note->Commit();
        }
    }
    if (reason.empty())
        reason = Files.FlushFolder(Place.WorkFolder);
    if (!reason.empty()) {
        Files.RemoveWithin(Place.MapsFolder, InWork(Place.Name + ".swap"));
        Fail("Unable to write " + path + ": " + reason + ". The map folder is as it was.");
    }
}

Placement StagedMap::PutInPlace(const std::vector<TreeEntry>& tree, const std::string& stamp) {
    const std::unique_ptr<FileLock> swapping = WaitForSwapLock(Place, Files, Stopped);
    RefuseLinks(Place, Files);
    Placement placed;
    placed.Recovered = FinishEarlierSwap(Place, Files);

    // Under the lock the folder is looked at again: another run may have
    // replaced it since this one started.
    std::string reason;
    const PathKind kind = Files.KindOf(Place.MapFolder, reason);
    const bool holdsMap = kind == PathKind::Folder && HoldsMap(Place.MapFolder, Files);
    const bool empty = kind == PathKind::Folder && !holdsMap;
    if (empty) {
        std::vector<FolderEntry> entries;
        if (reason = Files.ListFolder(Place.MapFolder, entries); !reason.empty())
            Fail("Unable to read the map folder " + Place.MapFolder + ": " + reason);
        if (!entries.empty())
            Fail("The folder " + Place.MapFolder +
                 " is no longer empty and holds no map: the new map was not put there.");
    } else if (kind != PathKind::Missing && !holdsMap) {
        Fail("The map folder " + Place.MapFolder + " is a file: the new map was not put there.");
    }

    Flush();
    // The user's permissions stay with the map's files; its folders take
    // theirs once in place, as a folder that may not be written cannot be
    // moved, nor what it holds removed should the run fail.
    if (holdsMap)
        for (const TreeEntry& entry : tree) {
            const std::string old = JoinPath(Place.MapFolder, entry.Path);
            if (entry.IsFolder || Files.KindOf(old, reason) != PathKind::File)
                continue;
            if (reason = Files.CopyPermissions(old, JoinPath(Build, entry.Path)); !reason.empty())
                Fail("Unable to give " + old + " its permissions again: " + reason);
        }
    const std::string backupName = holdsMap ? NextBackup(stamp) : std::string();
    const std::string backup = holdsMap ? JoinPath(Place.BackupFolder, backupName) : std::string();
    const std::string aside = Build + ".was";
    if (Stopped())
        Fail(StoppedReason);
    WriteSwapNote(backupName);
    const auto dropNote = [&] {
        Files.RemoveWithin(Place.MapsFolder, InWork(Place.Name + ".swap"));
    };

    // From here on the replacement is finished whatever the user asks.
    if (empty && !(reason = Files.Move(Place.MapFolder, aside)).empty()) {
        dropNote();
        Fail("Unable to replace the empty folder " + Place.MapFolder + ": " + reason);
    }
    if (holdsMap && !(reason = Files.Move(Place.MapFolder, backup)).empty()) {
        dropNote();
        Fail("Unable to move the map in " + Place.MapFolder + " to " + backup + ": " + reason +
             ". The map folder is as it was.");
    }
    if (reason = Files.Move(Build, Place.MapFolder); !reason.empty()) {
        const std::string old = holdsMap ? backup : empty ? aside : std::string();
        if (old.empty()) {
            dropNote();
            Fail("Unable to put the new map in " + Place.MapFolder + ": " + reason);
        }
        if (const std::string back = Files.Move(old, Place.MapFolder); !back.empty())
            Fail("Unable to put the new map in " + Place.MapFolder + ": " + reason +
                 (holdsMap ? ". The previous map is in " + backup + "." : "."));
        dropNote();
        Fail("Unable to put the new map in " + Place.MapFolder + ": " + reason +
             ". The previous map is still there.");
    }
    Placed = true;
    if (holdsMap || empty)
        CopyFolderPermissions(Files, holdsMap ? backup : aside, Place.MapFolder, tree);
    if (empty)
        Files.RemoveWithin(Place.MapsFolder, InWork(BuildName + ".was"));
    dropNote();
    // The new map's name is in the maps folder for good once this is out.
    Files.FlushFolder(Place.MapsFolder);
    Files.FlushFolder(Place.WorkFolder);
    placed.Backup = backup;
    if (holdsMap) {
        Files.FlushFolder(Place.BackupFolder);
        placed.RemovedBackups = PruneBackups(backupName);
    }
    return placed;
}

// The backups beyond the BackupsKept last made go, never the one kept
// (just made). A failure costs only disk space: the new map is in place.
std::vector<std::string> StagedMap::PruneBackups(const std::string& kept) {
    std::vector<std::string> removed;
    std::vector<FolderEntry> entries;
    if (!Files.ListFolder(Place.BackupFolder, entries).empty())
        return removed;
    std::vector<std::pair<int, std::string>> backups;
    for (const FolderEntry& entry : entries)
        if (const std::optional<int> n = BackupNumber(entry.Name, Place.Name);
            n && entry.IsFolder && entry.Name != kept)
            backups.push_back({*n, entry.Name});
    std::sort(backups.begin(), backups.end(), std::greater<>());
    for (std::size_t i = BackupsKept - 1; i < backups.size(); ++i)
        if (Files.RemoveWithin(Place.MapsFolder, InWork("backups/" + backups[i].second)).empty())
            removed.push_back(JoinPath(Place.BackupFolder, backups[i].second));
    return removed;
}
