#pragma once

#include "file_system.h"
#include "write_log.h"

#include <string>
#include <string_view>

// One gas file being written: lines end with CR LF and are indented with
// TABs. Lines collect in a large buffer that goes to the system in big
// blocks. The first failure is logged and the rest of the file is dropped;
// the file replaces any old one only when it was written whole.
class GasFile {
public:
    GasFile(std::string path, WriteLog& log);
    GasFile(const GasFile&) = delete;
    GasFile& operator=(const GasFile&) = delete;
    ~GasFile();

    // A whole line of fixed text.
    void Line(int tabs, std::string_view text) {
        Begin(tabs) += text;
        End();
    }
    // Starts a line built from pieces: append them to the returned text.
    std::string& Begin(int tabs) {
        Buffer.append(static_cast<std::size_t>(tabs), '\t');
        return Buffer;
    }
    void End() {
        Buffer += "\r\n";
        if (Buffer.size() >= FlushSize)
            Flush();
    }

    // For blocks formatted elsewhere: append whole lines, CR LF included, to
    // the returned text, then call Done.
    std::string& Append() { return Buffer; }
    void Done() {
        if (Buffer.size() >= FlushSize)
            Flush();
    }

    // Writes out what is left and puts the file in place.
    void Close();

private:
    static constexpr std::size_t FlushSize = 1 << 18;

    void Flush();
    void Fail(const std::string& reason);

    std::string Path;
    WriteLog& Log;
    OutputFile File;
    std::string Buffer;
    bool Failed = false;
    bool Closed = false;
};
