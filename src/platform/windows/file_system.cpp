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

// The folder that holds path, or the empty text when path names a root
// ("C:\", "\\server\share") or has no folder part.
std::string Parent(const std::string& path) {
    std::size_t end = path.size();
    while (end > 0 && !IsSeparator(path[end - 1]))
        --end;
    while (end > 0 && IsSeparator(path[end - 1]))
        --end;
    if (end == 0 || path[end - 1] == ':')
        return {};
    return path.substr(0, end);
}

// Makes path after every missing folder above it; 0 or the system's error.
DWORD MakeFolder(const std::string& path) {
    if (IsFolder(path) || CreateDirectoryA(path.c_str(), nullptr))
        return 0;
    DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND) {
        const std::string parent = Parent(path);
        if (parent.empty() || parent == path)
            return error;
        if (const DWORD above = MakeFolder(parent); above != 0)
            return above;
        if (CreateDirectoryA(path.c_str(), nullptr))
            return 0;
        error = GetLastError();
    }
    // Someone else may have made it in the meantime.
    return error == ERROR_ALREADY_EXISTS && IsFolder(path) ? 0 : error;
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
        if (!CloseHandle(file) ||
            !MoveFileExA(Temporary.c_str(), Target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            const std::string reason = Reason(GetLastError());
            Discard();
            return reason;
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
    std::string Temporary;
    std::string Target;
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
std::unique_ptr<InputFile> SystemFileSystem::Read(const std::string& path, std::string& reason) {
    reason.clear();
    if (path.size() > LongestFilePath) {
        reason = Reason(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    // A folder cannot be opened this way: the system refuses it as it
    // refuses writing one.
    const Handle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (file.Value == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.Value, &size)) {
        reason = Reason(GetLastError());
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
