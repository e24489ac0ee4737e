#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The file system as the writer, the settings file and the map check need
// it. Every operation reports how it went as a text: empty on success, else
// the system's reason ("No space left on device"). Nothing here throws but
// std::bad_alloc.

// The character between the parts of a path on this system.
extern const char PathSeparator;

// base followed by tail, whose parts are written with "/" and are joined with
// this system's separator.
std::string JoinPath(const std::string& base, std::string_view tail);

// The folder part of path and its last name: "a/b/my_map" gives "a/b" and
// "my_map". Separators at the end are dropped first. A path of one name has
// the parent "."; a root ("/", "C:\") has no last name.
struct PathParts {
    std::string Parent;
    std::string Name;
};
PathParts SplitPath(const std::string& path);

// What a path names, links followed.
enum class PathKind { Missing, File, Folder };

// An exclusive hold on a lock file, for as long as the object lives. The
// file is removed when the hold ends; a process that dies loses its holds.
class FileLock {
public:
    virtual ~FileLock() = default;
};

// One entry of a folder: a file or a folder, by its name alone.
struct FolderEntry {
    std::string Name;
    bool IsFolder = false;

    bool operator==(const FolderEntry&) const = default;
};

// Why Read refused a file larger than its caller's limit: "larger than
// 4 MiB, the most this file may hold" (the limit in GiB, MiB or KiB where it
// is a whole number of them, else in bytes).
std::string TooLargeReason(std::uint64_t limit);
inline constexpr const char* NotAFileReason = "not a regular file";

// A file read whole, for the map check: its bytes stay as they were read for
// as long as the object lives. The system may map the file rather than copy
// it, so the file must not be cut short meanwhile.
class InputFile {
public:
    virtual ~InputFile() = default;
    virtual std::string_view Bytes() const = 0;
};

// A file being written. The new content goes to a file of its own beside the
// target and replaces the target only when Commit succeeds, so a file that
// cannot be written in full stays exactly as it was; an existing target keeps
// its permissions. Destroying it without a successful Commit discards the new
// content and leaves nothing behind.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual std::string Write(const char* data, std::size_t size) = 0;
    // Writes out, flushes to the disk (once it returns, the file's bytes
    // survive a power cut; but see CreateNew), closes and puts the file in
    // place of the target. Called once; whatever it reports, the file is
    // finished with.
    virtual std::string Commit() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Makes the folder and every missing folder above it. An existing folder
    // is no error.
    virtual std::string MakeFolders(const std::string& path) = 0;
    // A new file that will take the place of the one at path; nothing, with
    // the reason set, when it cannot be made. A folder or a file the user may
    // not write is refused here rather than after the whole file is written,
    // and so is what is neither a file nor a folder (a device, a pipe), left
    // as it was. A link at path is written through: the file it leads to is
    // replaced, and the link stays.
    virtual std::unique_ptr<OutputFile> Create(const std::string& path, std::string& reason) = 0;
    // A new file written at path itself, for a folder of the caller's own
    // that nobody reads before it is finished (a map being built beside its
    // place): it spares the temporary and the move of each file. Fails,
    // rather than replace it, when something is at path already. Commit only
    // closes it, flushing it where the system has no cheaper way (Windows):
    // elsewhere it only starts its bytes on their way to the disk, and the
    // caller flushes the whole tree once it is written (FlushTree).
    // Destroying it without a successful Commit removes it.
    virtual std::unique_ptr<OutputFile> CreateNew(const std::string& path, std::string& reason) = 0;
    // The whole file at path; nothing, with the reason set, when it cannot be
    // read. Only a regular file (a link to one is followed) of at most
    // `limit` bytes is read: a folder, a pipe or a device is refused with
    // NotAFileReason, without waiting for a writer or reading without end,
    // and a larger file with TooLargeReason(limit), its size told before a
    // byte of it is read.
    virtual std::unique_ptr<InputFile> Read(const std::string& path, std::string& reason,
                                            std::uint64_t limit) = 0;
    // What the folder at path holds, in entries (emptied first), in no
    // particular order and without "." and "..". A link counts as what it
    // leads to.
    virtual std::string ListFolder(const std::string& path, std::vector<FolderEntry>& entries) = 0;

    // What is at path; Missing, with the reason set, when that cannot be told
    // (a folder above that may not be read).
    virtual PathKind KindOf(const std::string& path, std::string& reason) = 0;
    // Gives a file or folder another name on the same file system. Fails,
    // rather than replace it, when something is at `to` already.
    virtual std::string Move(const std::string& from, const std::string& to) = 0;
    // Removes the file or folder at path with everything in it. A link is
    // removed, never what it leads to; a missing path is no error. A folder
    // of the user's own that may not be written (read-only, as a copied
    // permission can leave it) is made writable first, so that what the
    // program made can always go.
    virtual std::string RemoveAll(const std::string& path) = 0;
    // RemoveAll of base/relative (relative's names joined with "/"), following
    // no link on the way from base: a link anywhere in relative is removed
    // if it is the last name, else the removal is refused. Where the system
    // allows, the way is walked by open folders, so nobody can put a link in
    // it meanwhile.
    virtual std::string RemoveWithin(const std::string& base, const std::string& relative) {
        return RemoveAll(JoinPath(base, relative));
    }
    // Whether path itself is a symbolic link (on Windows any reparse point: a
    // link or a junction), whatever it leads to.
    virtual bool IsLink(const std::string& path) {
        (void)path;
        return false;
    }
    // Writes the folder's list of names out to the disk, so that what was
    // made, moved or removed in it survives a power cut. Does nothing where
    // the system keeps its folders so by itself (NTFS's journal).
    virtual std::string FlushFolder(const std::string& path) {
        (void)path;
        return {};
    }
    // Writes every file and folder below the folder at path out to the disk,
    // the files made by CreateNew included, so that they survive a power cut;
    // only the tree's own, never waiting for what other programs write. Links
    // below it are not followed.
    virtual std::string FlushTree(const std::string& path) {
        (void)path;
        return {};
    }
    // The bytes the user may still write on the file system that holds the
    // folder at path; nothing, with the reason set, when that cannot be told.
    virtual std::uint64_t FreeSpace(const std::string& path, std::string& reason) {
        (void)path;
        reason.clear();
        return UINT64_MAX;
    }
    // Gives the file or folder at `to` the permissions of the one at `from`
    // where the system keeps them as mode bits; elsewhere does nothing.
    virtual std::string CopyPermissions(const std::string& from, const std::string& to) = 0;
    // Why the system would refuse a file (or a folder) at path for the length
    // of the path or of one of its names: empty when it would not. Asks the
    // system nothing, so it can check a whole tree before anything is made.
    virtual std::string CheckPathLength(const std::string& path, bool folder) const = 0;
    // Takes the lock at path, making the file, without waiting. Nothing when
    // it cannot: with the reason empty when another process holds it, with
    // the reason set when the file cannot be made or locked.
    virtual std::unique_ptr<FileLock> TryLock(const std::string& path, std::string& reason) = 0;
};

// The system's own files and folders.
class SystemFileSystem final : public FileSystem {
public:
    std::string MakeFolders(const std::string& path) override;
    std::unique_ptr<OutputFile> Create(const std::string& path, std::string& reason) override;
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, std::string& reason) override;
    std::unique_ptr<InputFile> Read(const std::string& path, std::string& reason,
                                    std::uint64_t limit) override;
    std::string ListFolder(const std::string& path, std::vector<FolderEntry>& entries) override;
    PathKind KindOf(const std::string& path, std::string& reason) override;
    std::string Move(const std::string& from, const std::string& to) override;
    std::string RemoveAll(const std::string& path) override;
    std::string CopyPermissions(const std::string& from, const std::string& to) override;
    std::string CheckPathLength(const std::string& path, bool folder) const override;
    std::unique_ptr<FileLock> TryLock(const std::string& path, std::string& reason) override;
    std::string RemoveWithin(const std::string& base, const std::string& relative) override;
    bool IsLink(const std::string& path) override;
    std::string FlushFolder(const std::string& path) override;
    std::string FlushTree(const std::string& path) override;
    std::uint64_t FreeSpace(const std::string& path, std::string& reason) override;
};

// Why files.Create would refuse a file at path, empty when it would make
// one. Makes nothing: the file it tries is dropped unwritten, and whatever is
// at path stays as it was.
std::string CannotCreate(FileSystem& files, const std::string& path);

// One SystemFileSystem for the program's lifetime; it holds no state.
FileSystem& SystemFiles();
