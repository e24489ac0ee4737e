#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The file system as the writer needs it. Every operation reports how it went
// as a text: empty on success, else the system's reason ("No space left on
// device").

// The character between the parts of a path on this system.
extern const char PathSeparator;

// base followed by tail, whose parts are written with "/" and are joined with
// this system's separator.
std::string JoinPath(const std::string& base, std::string_view tail);

// Makes the folder and every missing folder above it. An existing folder is
// no error.
std::string MakeFolders(const std::string& path);

// A file being written. The new content goes to a file of its own beside the
// target and replaces the target only when Commit succeeds, so a file that
// cannot be written in full stays exactly as it was.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile(); // discards whatever was not committed

    std::string Open(const std::string& path);
    std::string Write(const char* data, std::size_t size);
    // Writes out, closes and puts the file in place of the target.
    std::string Commit();

private:
    void Discard();

    std::intptr_t Handle = -1; // the temporary file's descriptor or handle; -1 when none
    std::string Target;
    std::string Temporary;
};
