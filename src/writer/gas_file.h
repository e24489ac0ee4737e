#pragma once

#include "platform/file_system.h"
#include "writer/write_log.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// One gas file being written: lines end with CR LF and are indented with
// TABs. Lines collect in a large buffer that goes to the system in big
// blocks. The first failure is logged and the rest of the file is dropped;
// the file replaces any old one only when it was written whole.
class GasFile {
public:
    GasFile(std::string path, FileSystem& files, WriteLog& log);
    GasFile(const GasFile&) = delete;
    GasFile& operator=(const GasFile&) = delete;
    ~GasFile();

    // A whole line of fixed text.
    void Line(int tabs, std::string_view text) {
        char* p = Room(static_cast<std::size_t>(tabs) + text.size() + 2);
        std::memset(p, '\t', static_cast<std::size_t>(tabs));
        p += tabs;
        std::memcpy(p, text.data(), text.size());
        p += text.size();
        *p++ = '\r';
        *p++ = '\n';
        Advance(p);
    }

    // A line built from pieces: append them to the returned text, then End.
    std::string& Begin(int tabs) {
        Pieces.assign(static_cast<std::size_t>(tabs), '\t');
        return Pieces;
    }
    void End() {
        Pieces += "\r\n";
        char* p = Room(Pieces.size());
        std::memcpy(p, Pieces.data(), Pieces.size());
        Advance(p + Pieces.size());
    }

    // For the long runs of lines: at least `size` bytes to format into; hand
    // the end of what was written to Advance. Formatting past the room asked
    // for would overrun the buffer in some later file: debug builds stop there.
    char* Room(std::size_t size) {
        if (Capacity - Used < size)
            MakeRoom(size);
        RoomEnd = Data.get() + Used + size;
        return Data.get() + Used;
    }
    void Advance(char* end) {
        assert(end >= Data.get() + Used && end <= RoomEnd && "a record overran its room");
        Used = static_cast<std::size_t>(end - Data.get());
        if (Used >= FlushSize)
            Flush();
    }

    // Writes out what is left and puts the file in place.
    void Close();

private:
    static constexpr std::size_t FlushSize = 1 << 18;

    void MakeRoom(std::size_t size);
    void Flush();
    void Fail(const std::string& reason);

    std::string Path;
    WriteLog& Log;
    std::unique_ptr<OutputFile> File; // none when it could not be made
    std::unique_ptr<char[]> Data;
    std::size_t Capacity = 0;
    std::size_t Used = 0;
    const char* RoomEnd = nullptr;
    std::string Pieces;
    bool Failed = false;
    bool Closed = false;
    int ExceptionsAtStart; // a file left by an exception is discarded, never put in place
};
