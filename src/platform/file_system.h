#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The file system as the writer and the settings file need it. Every
// operation reports how it went as a text: empty on success, else the
// system's reason ("No space left on device"). Nothing here throws.

// The character between the parts of a path on this system.
extern const char PathSeparator;

// base followed by tail, whose parts are written with "/" and are joined with
// this system's separator.
std::string JoinPath(const std::string& base, std::string_view tail);

// A file being written. The new content goes to a file of its own beside the
// target and replaces the target only when Commit succeeds, so a file that
// cannot be written in full stays exactly as it was; an existing target keeps
// its permissions. Destroying it without a successful Commit discards the new
// content and leaves nothing behind.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual std::string Write(const char* data, std::size_t size) = 0;
    // Writes out, closes and puts the file in place of the target. Called
    // once; whatever it reports, the file is finished with.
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
    // not write is refused here rather than after the whole file is written.
    virtual std::unique_ptr<OutputFile> Create(const std::string& path, std::string& reason) = 0;
};

// The system's own files and folders.
class SystemFileSystem final : public FileSystem {
public:
    std::string MakeFolders(const std::string& path) override;
    std::unique_ptr<OutputFile> Create(const std::string& path, std::string& reason) override;
};

// One SystemFileSystem for the program's lifetime; it holds no state.
FileSystem& SystemFiles();
