#include "writer/gas_file.h"

#include <exception>

GasFile::GasFile(std::string path, FileSystem& files, WriteLog& log)
    : Path(std::move(path)), Log(log), Data(new char[FlushSize + 65536]),
      Capacity(FlushSize + 65536), ExceptionsAtStart(std::uncaught_exceptions()) {
    std::string reason;
    File = files.Create(Path, reason);
    if (!File)
        Fail(reason);
}

GasFile::~GasFile() {
    // Leaving the scope closes the file, unless an exception cut the writing
    // short: then the unfinished file is dropped and the old one stays.
    if (!Closed && std::uncaught_exceptions() == ExceptionsAtStart)
        Close();
}

void GasFile::Fail(const std::string& reason) {
    Failed = true;
    Log.FileFailed(Path, reason);
}

void GasFile::MakeRoom(std::size_t size) {
    Flush();
    if (size > Capacity) {
        Data.reset(new char[size]);
        Capacity = size;
    }
}

void GasFile::Flush() {
    if (!Failed && Used > 0)
        if (std::string reason = File->Write(Data.get(), Used); !reason.empty())
            Fail(reason);
    Used = 0;
}

void GasFile::Close() {
    Closed = true;
    Flush();
    if (Failed)
        return;
    if (std::string reason = File->Commit(); !reason.empty())
        Fail(reason);
    else
        ++Log.FilesWritten;
}
