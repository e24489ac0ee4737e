#pragma once

#include "writer/write_queue.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// One gas file being written: lines end with CR LF and are indented with
// TABs. Lines collect in large blocks that go to the queue's writing thread
// as each fills. The queue logs a failure and drops the rest of the file;
// the file replaces any old one only when it was written whole.
class GasFile {
public:
    GasFile(std::string path, WriteQueue& out);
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
        if (Block.Capacity - Block.Size < size)
            MakeRoom(size);
        RoomEnd = Block.Data.get() + Block.Size + size;
        return Block.Data.get() + Block.Size;
    }
    void Advance(char* end) {
        assert(end >= Block.Data.get() + Block.Size && end <= RoomEnd &&
               "a record overran its room");
        Block.Size = static_cast<std::size_t>(end - Block.Data.get());
        if (Block.Size >= FlushSize)
            Flush(FlushSize + Slack);
    }

    // Hands what is left to the queue and has the file put in place.
    void Close();

private:
    // A block goes to the queue once this full; the slack takes the record
    // that fills it.
    static constexpr std::size_t FlushSize = 1 << 20;
    static constexpr std::size_t Slack = 1 << 16;
    // Most of a map's files are smaller than this: they start in a small
    // block, the others go on in large ones.
    static constexpr std::size_t FirstBlockSize = 1 << 16;

    void MakeRoom(std::size_t size);
    void Flush(std::size_t nextCapacity);

    WriteQueue& Out;
    WriteQueue::FileId File;
    TextBlock Block;
    const char* RoomEnd = nullptr;
    std::string Pieces;
    bool Closed = false;
    int ExceptionsAtStart; // a file left by an exception is discarded, never put in place
};
