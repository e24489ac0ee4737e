#include "platform/file_system.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>
#include <vector>

const char PathSeparator = '/';

namespace {

// How many files FlushTree flushes at once.
constexpr std::size_t FlushThreads = 32;

} // namespace

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string JoinPath(const std::string& base, std::string_view tail) {
    std::string path = base;
    path += PathSeparator;
    path += tail;
    return path;
}

std::string SystemFileSystem::MakeFolders(const std::string& path) {
    if (path.empty())
        return Reason(ENOENT);
    // The folder itself first: a map's folders are made below one that
    // exists, so one call usually does. Only a missing parent sends the
    // making up the path.
    if (::mkdir(path.c_str(), 0777) == 0)
        return {};
    int error = errno;
    if (error == ENOENT) {
        const std::size_t end = path.find_last_not_of('/');
        const std::size_t slash = end == std::string::npos ? end : path.rfind('/', end);
        if (slash != std::string::npos && slash > 0) {
            if (std::string reason = MakeFolders(path.substr(0, slash)); !reason.empty())
                return reason;
            if (::mkdir(path.c_str(), 0777) == 0)
                return {};
            error = errno;
        }
    }
    if (error != EEXIST)
        return Reason(error);
    return IsFolder(path) ? std::string() : Reason(ENOTDIR);
}

namespace {

class PosixOutputFile final : public OutputFile {
public:
    PosixOutputFile(int descriptor, std::string temporary, std::string target, mode_t mode,
                    bool keepMode)
        : Descriptor(descriptor), Temporary(std::move(temporary)), Target(std::move(target)),
          Mode(mode), KeepMode(keepMode) {}
    // Written in place, flushed with its whole tree (FlushTree); its bytes
    // start on their way to the disk once it is committed.
    PosixOutputFile(int descriptor, std::string path)
        : Descriptor(descriptor), Temporary(std::move(path)), Mode(0), KeepMode(false),
          Flush(false) {}
    PosixOutputFile(const PosixOutputFile&) = delete;
    PosixOutputFile& operator=(const PosixOutputFile&) = delete;
    ~PosixOutputFile() override { Discard(); }

    std::string Write(const char* data, std::size_t size) override {
        if (Descriptor < 0)
            return Reason(EBADF);
        while (size > 0) {
            const ssize_t done = ::write(Descriptor, data, size);
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                return Reason(errno);
            }
            data += done;
            size -= static_cast<std::size_t>(done);
        }
        return {};
    }

    std::string Commit() override {
        if (Descriptor < 0)
            return Reason(EBADF);
        // Flushed before it takes its name: a power cut after the rename
        // would otherwise leave the name with no bytes behind it.
        if (Flush && ::fsync(Descriptor) != 0)
            return Failed(errno);
        // Started, not waited for: by the time the tree is flushed, most of
        // its bytes are on the disk already. Only a hint, so a system that
        // cannot take it loses nothing.
        if (!Flush)
            ::sync_file_range(Descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
        // A file replaced keeps the permissions the user gave it.
        if (KeepMode && ::fchmod(Descriptor, Mode) != 0)
            return Failed(errno);
        const int descriptor = Descriptor;
        Descriptor = -1;
        if (::close(descriptor) != 0)
            return Failed(errno);
        if (!Target.empty() && ::rename(Temporary.c_str(), Target.c_str()) != 0)
            return Failed(errno);
        Temporary.clear();
        return {};
    }

private:
    std::string Failed(int error) {
        const std::string reason = Reason(error);
        Discard();
        return reason;
    }

    void Discard() {
        if (Descriptor >= 0) {
            ::close(Descriptor);
            Descriptor = -1;
        }
        if (!Temporary.empty()) {
            ::unlink(Temporary.c_str());
            Temporary.clear();
        }
    }

    int Descriptor;
    std::string Temporary; // the file written, removed unless committed
    std::string Target;    // where it goes on Commit; none when written in place
    mode_t Mode;
    bool KeepMode;
    bool Flush = true;
};

} // namespace

std::unique_ptr<OutputFile> SystemFileSystem::Create(const std::string& given,
                                                     std::string& reason) {
    reason.clear();
    if (given.empty()) {
        reason = Reason(ENOENT);
        return nullptr;
    }
    // Through a link to the file it leads to, which is what gets replaced.
    std::string path = given;
    struct stat own {};
    if (::lstat(given.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
        char* resolved = ::realpath(given.c_str(), nullptr);
        if (!resolved) {
            reason = Reason(errno);
            return nullptr;
        }
        path = resolved;
        std::free(resolved);
    }
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
        reason = Reason(EISDIR);
        return nullptr;
    }
    // A device or a pipe would be replaced by a file, not written.
    if (exists && !S_ISREG(target.st_mode)) {
        reason = "Not a regular file";
        return nullptr;
    }
    // A file the user made read-only is left alone; root may still write it.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        reason = Reason(errno);
        return nullptr;
    }

    // A short name of our own, so that a target name near the system's limit
    // is reported by the final rename, not by the temporary file.
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = folder + ".terrasow-" + std::to_string(::getpid()) + "-" +
                                std::to_string(counter++) + ".tmp";
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return std::make_unique<PosixOutputFile>(descriptor, std::move(temporary), path,
                                                     target.st_mode & 07777, exists);
        if (errno != EEXIST)
            break;
    }
    reason = Reason(errno);
    return nullptr;
}

std::unique_ptr<OutputFile> SystemFileSystem::CreateNew(const std::string& path,
                                                        std::string& reason) {
    reason.clear();
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        reason = Reason(errno);
        return nullptr;
    }
    return std::make_unique<PosixOutputFile>(descriptor, path);
}

namespace {

// Each closes what it was given, on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : Value(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Value >= 0)
            ::close(Value);
    }
    int Value;
};

class FolderStream {
public:
    explicit FolderStream(DIR* stream) : Value(stream) {}
    FolderStream(const FolderStream&) = delete;
    FolderStream& operator=(const FolderStream&) = delete;
    ~FolderStream() {
        if (Value)
            ::closedir(Value);
    }
    DIR* Value;
};

} // namespace

namespace {

class MappedFile final : public InputFile {
public:
    MappedFile(void* data, std::size_t size) : Data(data), Size(size) {}
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() override { ::munmap(Data, Size); }
    std::string_view Bytes() const override { return {static_cast<const char*>(Data), Size}; }

private:
    void* Data;
    std::size_t Size;
};

class CopiedFile final : public InputFile {
public:
    explicit CopiedFile(std::string text) : Text(std::move(text)) {}
    std::string_view Bytes() const override { return Text; }

private:
    std::string Text;
};

// A file that cannot be mapped is read as it comes, and one that grows
// meanwhile no further than the limit.
std::unique_ptr<InputFile> Copy(int descriptor, std::size_t expected, std::uint64_t limit,
                                std::string& reason) {
    std::string text(expected + 1, '\0');
    std::size_t used = 0;
    while (true) {
        if (used > limit) {
            reason = TooLargeReason(limit);
            return nullptr;
        }
        // Never more than one byte past the limit, however the file grows.
        if (used == text.size())
            text.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(std::uint64_t{text.size()} * 2, limit + 1)));
        const ssize_t done = ::read(descriptor, text.data() + used, text.size() - used);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            reason = Reason(errno);
            return nullptr;
        }
        if (done == 0)
            break;
        used += static_cast<std::size_t>(done);
    }
    text.resize(used);
    return std::make_unique<CopiedFile>(std::move(text));
}

} // namespace

std::unique_ptr<InputFile> SystemFileSystem::Read(const std::string& path, std::string& reason,
                                                  std::uint64_t limit) {
    reason.clear();
    // Not blocking, so that a pipe does not wait for a writer; what was
    // opened is then told apart by the descriptor itself, which no rename can
    // change.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info {};
    if (file.Value < 0 || ::fstat(file.Value, &info) != 0) {
        reason = Reason(errno);
        return nullptr;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = Reason(EISDIR);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = NotAFileReason;
        return nullptr;
    }
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        reason = TooLargeReason(limit);
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    // A small file is copied: mapping and unmapping one costs more than its
    // bytes, and a map of many regions holds tens of thousands of them.
    constexpr std::size_t SmallestMapped = 256 * 1024;
    if (size >= SmallestMapped) {
        void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Value, 0);
        if (data != MAP_FAILED) {
            // A map's files are read through once, from start to end: the
            // system reads ahead of the reading and may take back the pages
            // behind it first. Bringing every page in at once would hold a
            // node list of gigabytes in memory whole before a byte is read.
            ::posix_madvise(data, size, POSIX_MADV_SEQUENTIAL);
            return std::make_unique<MappedFile>(data, size);
        }
    }
    return Copy(file.Value, size, limit, reason);
}

std::string SystemFileSystem::ListFolder(const std::string& path,
                                         std::vector<FolderEntry>& entries) {
    entries.clear();
    const FolderStream folder(::opendir(path.c_str()));
    if (!folder.Value)
        return Reason(errno);
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(folder.Value);
        if (!entry) {
            if (errno == 0)
                return {};
            const int error = errno;
            entries.clear();
            return Reason(error);
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            isFolder = IsFolder(JoinPath(path, name));
        entries.push_back({std::string(name), isFolder});
    }
}

PathParts SplitPath(const std::string& path) {
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    const std::size_t slash = path.rfind('/', end - 1);
    if (end == 0)
        return {".", ""};
    if (slash == std::string::npos)
        return {".", path.substr(0, end)};
    if (slash + 1 == end) // the root itself
        return {"/", ""};
    std::size_t parentEnd = slash;
    while (parentEnd > 1 && path[parentEnd - 1] == '/')
        --parentEnd;
    return {parentEnd == 0 ? "/" : path.substr(0, parentEnd),
            path.substr(slash + 1, end - slash - 1)};
}

PathKind SystemFileSystem::KindOf(const std::string& path, std::string& reason) {
    reason.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::File;
    if (errno != ENOENT && errno != ENOTDIR)
        reason = Reason(errno);
    return PathKind::Missing;
}

std::string SystemFileSystem::Move(const std::string& from, const std::string& to) {
    // rename() would put a folder in place of an empty one; the system's
    // no-replace form refuses whatever is there.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return Reason(errno);
    // A file system without that form: check first, then move.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0)
        return Reason(EEXIST);
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::string() : Reason(errno);
}

namespace {

// Lets the owner write and enter the open folder, so that what it holds can
// go: a folder the program made read-only by copying a permission included.
// False when the folder is writable already or cannot be made so.
bool MadeWritable(int folder) {
    struct stat info {};
    if (::fstat(folder, &info) != 0 || (info.st_mode & S_IRWXU) == S_IRWXU)
        return false;
    return ::fchmod(folder, (info.st_mode & 07777) | S_IRWXU) == 0;
}

// The folder name in the open folder, opened for removing what it holds;
// never through a link.
int OpenToEmpty(int folder, const char* name) {
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int inner = ::openat(folder, name, flags);
    struct stat info {};
    if (inner < 0 && errno == EACCES && ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(info.st_mode) && ::fchmodat(folder, name, (info.st_mode & 07777) | S_IRWXU, 0) == 0)
        inner = ::openat(folder, name, flags);
    return inner;
}

int RemoveContents(int folder);

// Removes the entry name of the open folder, with all it holds; a link
// goes, never what it leads to. The folder itself is made writable when it
// must be only if it is being removed too: the folder above what is to go
// is the user's, and keeps its permissions. 0 or the system's error.
int RemoveEntry(int folder, const char* name, bool folderGoes) {
    if (::unlinkat(folder, name, 0) == 0 || errno == ENOENT)
        return 0;
    // Linux refuses to unlink a folder with EISDIR, POSIX allows EPERM;
    // an EPERM for a file (immutable, or another user's in a sticky
    // folder) is the reason to give, not the ENOTDIR of opening it.
    const int refused = errno;
    if (refused == EACCES && folderGoes && MadeWritable(folder))
        return RemoveEntry(folder, name, folderGoes);
    if (refused != EISDIR && refused != EPERM)
        return refused;
    const int inner = OpenToEmpty(folder, name);
    if (inner < 0)
        return errno == ENOTDIR ? refused : errno;
    if (const int error = RemoveContents(inner); error != 0)
        return error;
    if (::unlinkat(folder, name, AT_REMOVEDIR) == 0)
        return 0;
    const int error = errno;
    return error == EACCES && folderGoes && MadeWritable(folder) &&
                   ::unlinkat(folder, name, AT_REMOVEDIR) == 0
               ? 0
               : error;
}

// Removes what is in the open folder, then the caller removes the folder.
// Works on descriptors, so that a link met on the way is removed, not
// followed, and deep trees need no long paths.
int RemoveContents(int folder) {
    DIR* stream = ::fdopendir(folder);
    if (!stream) {
        const int error = errno;
        ::close(folder);
        return error;
    }
    const FolderStream closer(stream);
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (!entry)
            return errno;
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (const int error = RemoveEntry(folder, entry->d_name, true); error != 0)
            return error;
    }
}

// A folder on the way to what is removed is only passed through: it need
// not be readable.
#ifdef O_PATH
constexpr int WayFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int WayFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

} // namespace

std::string SystemFileSystem::RemoveAll(const std::string& given) {
    // "link/" names the folder the link leads to, and the link is what goes.
    std::string path = given;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const PathParts parts = SplitPath(path);
    if (parts.Name.empty() || parts.Name == "." || parts.Name == "..")
        return Reason(EINVAL);
    const Descriptor parent(::open(parts.Parent.c_str(), WayFlags));
    if (parent.Value < 0)
        return errno == ENOENT ? std::string() : Reason(errno);
    const int error = RemoveEntry(parent.Value, parts.Name.c_str(), false);
    return error == 0 ? std::string() : Reason(error);
}

std::string SystemFileSystem::RemoveWithin(const std::string& base, const std::string& relative) {
    Descriptor folder(::open(base.c_str(), WayFlags));
    if (folder.Value < 0)
        return errno == ENOENT ? std::string() : Reason(errno);
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = relative.find('/', start);
        const std::string name = relative.substr(start, slash - start);
        if (name.empty() || name == "." || name == "..")
            return Reason(EINVAL);
        if (slash == std::string::npos) {
            const int error = RemoveEntry(folder.Value, name.c_str(), false);
            return error == 0 ? std::string() : Reason(error);
        }
        const int inner = ::openat(folder.Value, name.c_str(), WayFlags | O_NOFOLLOW);
        if (inner < 0)
            return errno == ENOENT ? std::string() : Reason(errno);
        ::close(folder.Value);
        folder.Value = inner;
        start = slash + 1;
    }
}

bool SystemFileSystem::IsLink(const std::string& given) {
    std::string path = given;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string SystemFileSystem::FlushFolder(const std::string& path) {
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Value < 0)
        return Reason(errno);
    // Some file systems keep no folder of their own to flush.
    if (::fsync(folder.Value) != 0 && errno != EINVAL)
        return Reason(errno);
    return {};
}

namespace {

// The paths of a tree's regular files and of its folders, the tree's own
// included; links are not followed, and folders are walked from a list,
// never by recursion.
std::string ListTree(const std::string& path, std::vector<std::string>& files,
                     std::vector<std::string>& folders) {
    std::vector<std::string> waiting{path};
    while (!waiting.empty()) {
        std::string folderPath = std::move(waiting.back());
        waiting.pop_back();
        const int opened =
            ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (opened < 0)
            return Reason(errno);
        const FolderStream stream(::fdopendir(opened));
        if (!stream.Value) {
            const int error = errno;
            ::close(opened);
            return Reason(error);
        }
        while (const dirent* entry = ::readdir(stream.Value)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat info {};
            if (::fstatat(::dirfd(stream.Value), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                return Reason(errno);
            if (S_ISDIR(info.st_mode))
                waiting.push_back(JoinPath(folderPath, name));
            else if (S_ISREG(info.st_mode))
                files.push_back(JoinPath(folderPath, name));
        }
        folders.push_back(std::move(folderPath));
    }
    return {};
}

// Writes one file or folder out to the disk: a file's bytes and what it
// takes to read them back, a folder's list of names. A pipe or a device is
// never opened: it was listed as neither.
std::string FlushOne(const std::string& path, bool folder) {
    const Descriptor opened(
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (folder ? O_DIRECTORY : 0)));
    if (opened.Value < 0)
        return Reason(errno);
    if (folder)
        // Some file systems keep no folder of their own to flush.
        return ::fsync(opened.Value) != 0 && errno != EINVAL ? Reason(errno) : std::string();
    return ::fdatasync(opened.Value) != 0 ? Reason(errno) : std::string();
}

} // namespace

std::string SystemFileSystem::FlushTree(const std::string& path) {
    // File by file and folder by folder, the tree's own and nothing else: a
    // flush of the whole file system (syncfs) would wait for every other
    // program's unwritten data too. The files' bytes went on their way when
    // each was committed, so each flush mostly waits for the disk to confirm
    // them; a few flushes at once let the file system confirm them together.
    std::vector<std::string> files;
    std::vector<std::string> folders;
    if (std::string reason = ListTree(path, files, folders); !reason.empty())
        return reason;
    const std::size_t count = files.size() + folders.size();
    std::atomic<std::size_t> next{0};
    std::vector<std::string> reasons(count);
    const auto flush = [&] {
        for (std::size_t k = next++; k < count; k = next++)
            reasons[k] = k < files.size() ? FlushOne(files[k], false)
                                          : FlushOne(folders[k - files.size()], true);
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < FlushThreads && t < count; ++t)
            helpers.emplace_back(flush);
        flush();
    }
    for (const std::string& reason : reasons)
        if (!reason.empty())
            return reason;
    return {};
}

std::uint64_t SystemFileSystem::FreeSpace(const std::string& path, std::string& reason) {
    reason.clear();
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) {
        reason = Reason(errno);
        return 0;
    }
    return std::uint64_t{info.f_bavail} * info.f_frsize;
}

std::string SystemFileSystem::CopyPermissions(const std::string& from, const std::string& to) {
    struct stat info {};
    if (::stat(from.c_str(), &info) != 0 || ::chmod(to.c_str(), info.st_mode & 07777) != 0)
        return Reason(errno);
    return {};
}

std::string SystemFileSystem::CheckPathLength(const std::string& path, bool) const {
    if (path.size() >= PATH_MAX)
        return Reason(ENAMETOOLONG);
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end - start > NAME_MAX)
            return Reason(ENAMETOOLONG);
        start = end + 1;
    }
    return {};
}

namespace {

class PosixFileLock final : public FileLock {
public:
    PosixFileLock(int descriptor, std::string path)
        : Descriptor(descriptor), Path(std::move(path)) {}
    PosixFileLock(const PosixFileLock&) = delete;
    PosixFileLock& operator=(const PosixFileLock&) = delete;
    // Removed while still held, so that whoever takes the name next makes a
    // new file rather than locking this one.
    ~PosixFileLock() override {
        ::unlink(Path.c_str());
        ::close(Descriptor);
    }

private:
    int Descriptor;
    std::string Path;
};

} // namespace

std::unique_ptr<FileLock> SystemFileSystem::TryLock(const std::string& path, std::string& reason) {
    reason.clear();
    while (true) {
        Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (file.Value < 0) {
            reason = Reason(errno);
            return nullptr;
        }
        if (::flock(file.Value, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return nullptr;
            reason = Reason(errno);
            return nullptr;
        }
        // The holder before us may have removed the file between our open
        // and our lock: a lock on a removed file holds nothing.
        struct stat held {};
        struct stat named {};
        if (::fstat(file.Value, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            const int descriptor = file.Value;
            file.Value = -1;
            return std::make_unique<PosixFileLock>(descriptor, path);
        }
    }
}
