#include "gas_file.h"

GasFile::GasFile(std::string path, WriteLog& log) : Path(std::move(path)), Log(log) {
    Buffer.reserve(FlushSize + 4096);
    if (std::string reason = File.Open(Path); !reason.empty())
        Fail(reason);
}

GasFile::~GasFile() {
    if (!Closed)
        Close();
}

void GasFile::Fail(const std::string& reason) {
    Failed = true;
    Log.FileFailed(Path, reason);
}

void GasFile::Flush() {
    if (!Failed && !Buffer.empty())
        if (std::string reason = File.Write(Buffer.data(), Buffer.size()); !reason.empty())
            Fail(reason);
    Buffer.clear();
}

void GasFile::Close() {
    Closed = true;
    Flush();
    if (Failed)
        return;
    if (std::string reason = File.Commit(); !reason.empty())
        Fail(reason);
    else
        ++Log.FilesWritten;
}
