#include "platform/file_system.h"

#include "platform/windows/system_error_text.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <charconv>

const char PathSeparator = '\\';

namespace {

// The longest paths the system's 8-bit functions take: a file path holds at
// most MAX_PATH - 1 characters, and a folder path stays below MAX_PATH - 12,
// so that an 8.3 name still fits below it. Wine takes longer ones, so they
// are refused here, before the system is asked, for the same outcome on both.
constexpr std::size_t LongestFilePath = MAX_PATH - 1;
constexpr std::size_t LongestFolderPath = MAX_PATH - 13;
// NTFS and FAT32 hold names of at most 255 characters.
constexpr std::size_t LongestName = 255;

std::string Reason(DWORD error) {
    return SystemErrorText(error);
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

DWORD Attributes(const std::string& path) {
    return GetFileAttributesA(path.c_str());
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// How much of path is its root: "C:\", "C:" (the drive's current folder),
// "\" (the current drive's root) or "\\server\share"; nothing for a relative
// path.
std::size_t RootLength(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':')
        return path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        std::size_t end = 2;
        for (int part = 0; part < 2; ++part) { // the server, then the share
            while (end < path.size() && IsSeparator(path[end]))
                ++end;
            while (end < path.size() && !IsSeparator(path[end]))
                ++end;
        }
        return end;
    }
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

// Makes path after every missing folder above it; 0 or the system's error.
DWORD MakeFolder(const std::string& path) {
    if (IsFolder(path) || CreateDirectoryA(path.c_str(), nullptr))
        return 0;
    DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND) {
        const PathParts parts = SplitPath(path);
        // Above a root, or above a relative path's first name, there is
        // nothing to make.
        if (parts.Name.empty() || parts.Parent == ".")
            return error;
        if (const DWORD above = MakeFolder(parts.Parent); above != 0)
            return above;
        if (CreateDirectoryA(path.c_str(), nullptr))
            return 0;
        error = GetLastError();
    }
    // Someone else may have made it in the meantime.
    return error == ERROR_ALREADY_EXISTS && IsFolder(path) ? 0 : error;
}

// Whether path names nothing, or a file on a disk rather than a device or a
// pipe.
bool IsDiskFileOrMissing(const std::string& path) {
    if (Attributes(path) == INVALID_FILE_ATTRIBUTES &&
        (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND))
        return true;
    const HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true; // the move that puts the file in place tells why
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    return type == FILE_TYPE_DISK;
}

std::string Hex(unsigned long number) {
    char digits[16];
    return {digits, std::to_chars(digits, digits + sizeof digits, number, 16).ptr};
}

} // namespace

std::string JoinPath(const std::string& base, std::string_view tail) {
    std::string path = base;
    path += PathSeparator;
    path += tail;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(base.size()), path.end(), '/',
                 PathSeparator);
    return path;
}

PathParts SplitPath(const std::string& path) {
    const std::size_t root = RootLength(path);
    std::size_t end = path.size();
    while (end > root && IsSeparator(path[end - 1]))
        --end;
    if (end == root)
        return {root == 0 ? "." : path.substr(0, root), ""};
    std::size_t start = end;
    while (start > root && !IsSeparator(path[start - 1]))
        --start;
    std::size_t parentEnd = start;
    while (parentEnd > root && IsSeparator(path[parentEnd - 1]))
        --parentEnd;
    return {parentEnd == 0 ? "." : path.substr(0, parentEnd), path.substr(start, end - start)};
}

std::string SystemFileSystem::MakeFolders(const std::string& path) {
    if (path.empty())
        return Reason(ERROR_PATH_NOT_FOUND);
    if (path.size() > LongestFolderPath)
        return Reason(ERROR_FILENAME_EXCED_RANGE);
    std::string folder = path;
    while (folder.size() > 1 && IsSeparator(folder.back()) && folder[folder.size() - 2] != ':')
        folder.pop_back();
    const DWORD error = MakeFolder(folder);
    return error == 0 ? std::string() : Reason(error);
}

namespace {

class WindowsOutputFile final : public OutputFile {
public:
    WindowsOutputFile(HANDLE file, std::string temporary, std::string target)
        : File(file), Temporary(std::move(temporary)), Target(std::move(target)) {}
    WindowsOutputFile(const WindowsOutputFile&) = delete;
    WindowsOutputFile& operator=(const WindowsOutputFile&) = delete;
    ~WindowsOutputFile() override { Discard(); }

    std::string Write(const char* data, std::size_t size) override {
        if (File == INVALID_HANDLE_VALUE)
            return Reason(ERROR_INVALID_HANDLE);
        while (size > 0) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
            DWORD done = 0;
            if (!WriteFile(File, data, chunk, &done, nullptr))
                return Reason(GetLastError());
            if (done == 0)
                return Reason(ERROR_WRITE_FAULT);
            data += done;
            size -= done;
        }
        return {};
    }

    std::string Commit() override {
        if (File == INVALID_HANDLE_VALUE)
            return Reason(ERROR_INVALID_HANDLE);
        const HANDLE file = File;
        File = INVALID_HANDLE_VALUE;
        // Flushed before it takes its name: a power cut after the move would
        // otherwise leave the name with no bytes behind it.
        DWORD error = FlushFileBuffers(file) ? 0 : GetLastError();
        if (!CloseHandle(file) && error == 0)
            error = GetLastError();
        if (error == 0 && !Target.empty() &&
            !MoveFileExA(Temporary.c_str(), Target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            error = GetLastError();
        if (error != 0) {
            Discard();
            return Reason(error);
        }
        Temporary.clear();
        return {};
    }

private:
    void Discard() {
        if (File != INVALID_HANDLE_VALUE) {
            CloseHandle(File);
            File = INVALID_HANDLE_VALUE;
        }
        if (!Temporary.empty()) {
            DeleteFileA(Temporary.c_str());
            Temporary.clear();
        }
    }

    HANDLE File;
    std::string Temporary; // the file written, removed unless committed
    std::string Target;    // where it goes on Commit; none when written in place
};

} // namespace

std::unique_ptr<OutputFile> SystemFileSystem::Create(const std::string& path, std::string& reason) {
    reason.clear();
    if (path.size() > LongestFilePath) {
        reason = Reason(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    // A read-only file or a folder in the way would refuse the final move
    // anyway; finding out now saves writing the whole file first.
    if (const DWORD attributes = Attributes(path);
        attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        reason = Reason(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    // A device ("NUL", "COM1") or a pipe would be replaced by a file, not
    // written.
    if (!IsDiskFileOrMissing(path)) {
        reason = "Not a regular file";
        return nullptr;
    }

    // A short name, unique to this process and this file, so that a target
    // near the length limit is not refused for its temporary's sake; gas
    // files' own names are no shorter.
    static std::atomic<unsigned> counter{0};
    std::size_t slash = path.size();
    while (slash > 0 && !IsSeparator(path[slash - 1]) && path[slash - 1] != ':')
        --slash;
    std::string temporary =
        path.substr(0, slash) + '~' + Hex(GetCurrentProcessId()) + '.' + Hex(counter++);

    const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = Reason(GetLastError());
        return nullptr;
    }
    return std::make_unique<WindowsOutputFile>(file, std::move(temporary), path);
}

std::unique_ptr<OutputFile> SystemFileSystem::CreateNew(const std::string& path,
                                                        std::string& reason) {
    reason.clear();
    if (path.size() > LongestFilePath) {
        reason = Reason(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = Reason(GetLastError());
        return nullptr;
    }
    return std::make_unique<WindowsOutputFile>(file, path, std::string());
}

namespace {

// Each closes what it was given, on every way out.
class Handle {
public:
    explicit Handle(HANDLE handle) : Value(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (Value && Value != INVALID_HANDLE_VALUE)
            CloseHandle(Value);
    }
    HANDLE Value;
};

class Search {
public:
    explicit Search(HANDLE handle) : Value(handle) {}
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
    ~Search() {
        if (Value != INVALID_HANDLE_VALUE)
            FindClose(Value);
    }
    HANDLE Value;
};

} // namespace

namespace {

class MappedFile final : public InputFile {
public:
    MappedFile(const void* data, std::size_t size) : Data(data), Size(size) {}
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() override { UnmapViewOfFile(Data); }
    std::string_view Bytes() const override { return {static_cast<const char*>(Data), Size}; }

private:
    const void* Data;
    std::size_t Size;
};

// The system maps no empty file.
class EmptyFile final : public InputFile {
public:
    std::string_view Bytes() const override { return {}; }
};

} // namespace

// Mapped, not copied: a map's large files are read through once. While the
// view lives, the system refuses to cut the file short.
std::unique_ptr<InputFile> SystemFileSystem::Read(const std::string& path, std::string& reason,
                                                  std::uint64_t limit) {
    reason.clear();
    if (path.size() > LongestFilePath) {
        reason = Reason(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    // A folder cannot be opened this way: the system refuses it as it
    // refuses writing one.
    const Handle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Value == INVALID_HANDLE_VALUE) {
        reason = Reason(GetLastError());
        return nullptr;
    }
    // A pipe, a console or another device ("nodes.gas" may name one through
    // a link) is no file to read whole.
    if (GetFileType(file.Value) != FILE_TYPE_DISK) {
        reason = NotAFileReason;
        return nullptr;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Value, &size)) {
        reason = Reason(GetLastError());
        return nullptr;
    }
    if (static_cast<std::uint64_t>(size.QuadPart) > limit) {
        reason = TooLargeReason(limit);
        return nullptr;
    }
    if (size.QuadPart == 0)
        return std::make_unique<EmptyFile>();
    const Handle mapping(CreateFileMappingA(file.Value, nullptr, PAGE_READONLY, 0, 0, nullptr));
    const void* view =
        mapping.Value ? MapViewOfFile(mapping.Value, FILE_MAP_READ, 0, 0, 0) : nullptr;
    if (!view) {
        reason = Reason(GetLastError());
        return nullptr;
    }
    return std::make_unique<MappedFile>(view, static_cast<std::size_t>(size.QuadPart));
}

std::string SystemFileSystem::ListFolder(const std::string& path,
                                         std::vector<FolderEntry>& entries) {
    entries.clear();
    const std::string pattern = JoinPath(path, "*");
    if (pattern.size() > LongestFilePath)
        return Reason(ERROR_FILENAME_EXCED_RANGE);
    // The search below would take a file for a folder with nothing in it.
    if (const DWORD attributes = Attributes(path);
        attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Reason(ERROR_DIRECTORY);
    WIN32_FIND_DATAA found{};
    const Search search(FindFirstFileA(pattern.c_str(), &found));
    if (search.Value == INVALID_HANDLE_VALUE)
        return Reason(GetLastError());
    do {
        const std::string_view name = found.cFileName;
        if (name != "." && name != "..")
            entries.push_back(
                {std::string(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(search.Value, &found));
    if (const DWORD error = GetLastError(); error != ERROR_NO_MORE_FILES) {
        entries.clear();
        return Reason(error);
    }
    return {};
}

namespace {

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Opened through any link, for what it leads to; nothing when it leads
// nowhere.
DWORD AttributesBehindLink(const std::string& path) {
    const Handle target(CreateFileA(path.c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (target.Value == INVALID_HANDLE_VALUE ||
        !GetFileInformationByHandle(target.Value, &information))
        return INVALID_FILE_ATTRIBUTES;
    return information.dwFileAttributes;
}

} // namespace

PathKind SystemFileSystem::KindOf(const std::string& path, std::string& reason) {
    reason.clear();
    if (path.size() > LongestFilePath) {
        reason = Reason(ERROR_FILENAME_EXCED_RANGE);
        return PathKind::Missing;
    }
    // The attributes are the link's own; what it leads to may be missing or
    // of the other kind.
    DWORD attributes = Attributes(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        attributes = AttributesBehindLink(path);
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathKind::Folder : PathKind::File;
    if (const DWORD error = GetLastError(); !IsMissing(error))
        reason = Reason(error);
    return PathKind::Missing;
}

// Without MOVEFILE_REPLACE_EXISTING the system refuses any target that
// exists, an empty folder included; without MOVEFILE_COPY_ALLOWED it refuses
// another volume rather than copying.
std::string SystemFileSystem::Move(const std::string& from, const std::string& to) {
    if (from.size() > LongestFilePath || to.size() > LongestFilePath)
        return Reason(ERROR_FILENAME_EXCED_RANGE);
    return MoveFileExA(from.c_str(), to.c_str(), 0) ? std::string() : Reason(GetLastError());
}

namespace {

// Removes what path names, given its attributes; 0 or the system's error.
DWORD RemoveTree(const std::string& path, DWORD attributes) {
    // Read-only files and folders refuse deletion until the mark is gone.
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        const DWORD writable = attributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
        if (!SetFileAttributesA(path.c_str(), writable != 0 ? writable : FILE_ATTRIBUTE_NORMAL))
            return GetLastError();
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return DeleteFileA(path.c_str()) ? 0 : GetLastError();
    // A junction or a link to a folder goes as a folder of its own, never
    // entered: what it leads to is not ours.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        const std::string pattern = JoinPath(path, "*");
        if (pattern.size() > LongestFilePath)
            return ERROR_FILENAME_EXCED_RANGE;
        // Listed whole before anything goes, as the system does not promise
        // a search that sees its folder change.
        std::vector<WIN32_FIND_DATAA> entries;
        {
            WIN32_FIND_DATAA found{};
            const Search search(FindFirstFileA(pattern.c_str(), &found));
            if (search.Value == INVALID_HANDLE_VALUE)
                return GetLastError();
            do {
                const std::string_view name = found.cFileName;
                if (name != "." && name != "..")
                    entries.push_back(found);
            } while (FindNextFileA(search.Value, &found));
            if (const DWORD error = GetLastError(); error != ERROR_NO_MORE_FILES)
                return error;
        }
        for (const WIN32_FIND_DATAA& entry : entries)
            if (const DWORD error =
                    RemoveTree(JoinPath(path, entry.cFileName), entry.dwFileAttributes);
                error != 0)
                return error;
    }
    return RemoveDirectoryA(path.c_str()) ? 0 : GetLastError();
}

} // namespace

std::string SystemFileSystem::RemoveAll(const std::string& path) {
    if (path.size() > LongestFilePath)
        return Reason(ERROR_FILENAME_EXCED_RANGE);
    const DWORD attributes = Attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return IsMissing(error) ? std::string() : Reason(error);
    }
    const DWORD error = RemoveTree(path, attributes);
    return error == 0 ? std::string() : Reason(error);
}

std::string SystemFileSystem::RemoveWithin(const std::string& base, const std::string& relative) {
    // Checked name by name; taking a link's place on the way takes the
    // right to make links, which Windows gives only to administrators and
    // developers.
    std::string path = base;
    std::size_t start = 0;
    for (std::size_t slash; (slash = relative.find('/', start)) != std::string::npos;
         start = slash + 1) {
        path = JoinPath(path, relative.substr(start, slash - start));
        const DWORD attributes = Attributes(path);
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return IsMissing(GetLastError()) ? std::string() : Reason(GetLastError());
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return Reason(ERROR_CANT_ACCESS_FILE);
    }
    return RemoveAll(JoinPath(path, relative.substr(start)));
}

bool SystemFileSystem::IsLink(const std::string& path) {
    std::string own = path;
    while (own.size() > 1 && IsSeparator(own.back()) && own[own.size() - 2] != ':')
        own.pop_back();
    const DWORD attributes = Attributes(own);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// NTFS journals its folders' names itself.
std::string SystemFileSystem::FlushFolder(const std::string&) {
    return {};
}

// Each file was flushed as it was committed.
std::string SystemFileSystem::FlushTree(const std::string&) {
    return {};
}

std::uint64_t SystemFileSystem::FreeSpace(const std::string& path, std::string& reason) {
    reason.clear();
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExA(path.c_str(), &available, nullptr, nullptr)) {
        reason = Reason(GetLastError());
        return 0;
    }
    return available.QuadPart;
}

// Windows keeps permissions as access lists, which a new file takes from its
// folder.
std::string SystemFileSystem::CopyPermissions(const std::string&, const std::string&) {
    return {};
}

namespace {

// The system's limit holds for the whole path that a relative one stands
// for; working that out reads nothing from the disk.
std::size_t FullPathLength(const std::string& path) {
    char full[4 * MAX_PATH];
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return std::max<std::size_t>(path.size(), length >= sizeof full ? length - 1 : length);
}

} // namespace

std::string SystemFileSystem::CheckPathLength(const std::string& path, bool folder) const {
    bool tooLong = FullPathLength(path) > (folder ? LongestFolderPath : LongestFilePath);
    for (std::size_t start = 0; start < path.size() && !tooLong;) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        tooLong = end - start > LongestName;
        start = end + 1;
    }
    return tooLong ? Reason(ERROR_FILENAME_EXCED_RANGE) : std::string();
}

namespace {

// No other handle may open the file while this one lives, and the system
// deletes the file when it is closed, by us or at the process's end.
class WindowsFileLock final : public FileLock {
public:
    explicit WindowsFileLock(HANDLE file) : File(file) {}
    WindowsFileLock(const WindowsFileLock&) = delete;
    WindowsFileLock& operator=(const WindowsFileLock&) = delete;
    ~WindowsFileLock() override { CloseHandle(File); }

private:
    HANDLE File;
};

// Whether the system refused the lock file because someone holds it: open,
// or just let go of and not yet deleted, which the system refuses as access
// denied. A read-only file or a folder in the way is refused in the same
// words, but still shows its attributes.
bool HeldElsewhere(DWORD error, const std::string& path) {
    if (error == ERROR_SHARING_VIOLATION)
        return true;
    return error == ERROR_ACCESS_DENIED && Attributes(path) == INVALID_FILE_ATTRIBUTES &&
           GetLastError() == ERROR_ACCESS_DENIED;
}

} // namespace

std::unique_ptr<FileLock> SystemFileSystem::TryLock(const std::string& path, std::string& reason) {
    reason.clear();
    if (path.size() > LongestFilePath) {
        reason = Reason(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        return std::make_unique<WindowsFileLock>(file);
    if (const DWORD error = GetLastError(); !HeldElsewhere(error, path))
        reason = Reason(error);
    return nullptr;
}
