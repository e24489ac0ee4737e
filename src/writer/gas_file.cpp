#include "writer/gas_file.h"

#include <exception>
#include <utility>

GasFile::GasFile(std::string path, WriteQueue& out)
    : Out(out), File(out.Create(std::move(path))), Block(out.Spare(FirstBlockSize)),
      ExceptionsAtStart(std::uncaught_exceptions()) {}

GasFile::~GasFile() {
    if (Closed)
        return;
    // Leaving the scope closes the file, unless an exception cut the writing
    // short: then the unfinished file is dropped and the old one stays.
    if (std::uncaught_exceptions() == ExceptionsAtStart) {
        Close();
        return;
    }
    Out.Discard(File);
    Out.Return(std::move(Block));
}

void GasFile::MakeRoom(std::size_t size) {
    Flush(size > FlushSize + Slack ? size : FlushSize + Slack);
}

void GasFile::Flush(std::size_t nextCapacity) {
    // The block goes whole and formatting goes on in another, while the
    // queue's thread writes this one.
    if (Block.Size > 0)
        Out.Write(File, std::exchange(Block, TextBlock{}));
    else
        Out.Return(std::exchange(Block, TextBlock{}));
    Block = Out.Spare(nextCapacity);
}

void GasFile::Close() {
    Closed = true;
    if (Block.Size > 0)
        Out.Write(File, std::move(Block));
    else
        Out.Return(std::move(Block));
    Out.Commit(File);
}
