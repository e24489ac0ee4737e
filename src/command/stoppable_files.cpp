/*
 * Wraps a FileSystem so that a stopped run fails fast: making folders, creating files, and each
 * write and commit to a created file first ask the stop predicate and, once it says so, return
 * StoppedReason without reaching the inner file system. Creation goes through MadeUnlessStopped,
 * which wraps each file the inner system makes in a StoppableFile asking the same predicate, so a
 * stop that arrives after a file is open still ends its writes. Every other call passes straight
 * to the inner file system, so a stopped run can still look, move, remove and flush to clean up.
 */
#include "command/stoppable_files.h"

namespace {

// An output file that asks the stop predicate before each write and commit, and passes the call on
// to the file it wraps only while the run goes on.
class StoppableFile final : public OutputFile {
public:
    StoppableFile(std::unique_ptr<OutputFile> inner, const std::function<bool()>& stopped)
        : Inner(std::move(inner)), Stopped(stopped) {}

    std::string Write(const char* data, std::size_t size) override {
        return Stopped() ? StoppedReason : Inner->Write(data, size);
    }
    std::string Commit() override { return Stopped() ? StoppedReason : Inner->Commit(); }

private:
    std::unique_ptr<OutputFile> Inner;
    // Holds a reference to the predicate rather than a copy; from Create and CreateNew that is
    // StoppableFiles' own Stopped member, so the file asks the same predicate the file system
    // does.
    const std::function<bool()>& Stopped;
};

// A file of make's making, unless the run was stopped first.
template <class Make>
std::unique_ptr<OutputFile> MadeUnlessStopped(const std::function<bool()>& stopped,
                                              std::string& reason, Make make) {
    // A stop seen before anything is made fills reason itself and skips the inner call, so no file
    // is begun.
    if (stopped()) {
        reason = StoppedReason;
        return nullptr;
    }
    std::unique_ptr<OutputFile> file = make();
    // When make returns null, null is passed through and the reason make wrote is left for the
    // caller.
    return file ? std::make_unique<StoppableFile>(std::move(file), stopped) : nullptr;
}

} // namespace

StoppableFiles::StoppableFiles(FileSystem& inner, std::function<bool()> stopped)
    : Inner(inner), Stopped(std::move(stopped)) {}

std::string StoppableFiles::MakeFolders(const std::string& path) {
    return Stopped() ? StoppedReason : Inner.MakeFolders(path);
}

std::unique_ptr<OutputFile> StoppableFiles::Create(const std::string& path, std::string& reason) {
    // The lambda captures reason by reference, so when the inner system makes no file its reason
    // reaches the caller unchanged.
    return MadeUnlessStopped(Stopped, reason, [&] { return Inner.Create(path, reason); });
}

std::unique_ptr<OutputFile> StoppableFiles::CreateNew(const std::string& path,
                                                      std::string& reason) {
    return MadeUnlessStopped(Stopped, reason, [&] { return Inner.CreateNew(path, reason); });
}

std::unique_ptr<InputFile> StoppableFiles::Read(const std::string& path, std::string& reason,
                                                std::uint64_t limit) {
    // Reading is never refused on a stop, since the run may still need to read what it wrote.
    return Inner.Read(path, reason, limit);
}

std::string StoppableFiles::ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
    return Inner.ListFolder(path, entries);
}

PathKind StoppableFiles::KindOf(const std::string& path, std::string& reason) {
    return Inner.KindOf(path, reason);
}

std::string StoppableFiles::Move(const std::string& from, const std::string& to) {
    return Inner.Move(from, to);
}

std::string StoppableFiles::RemoveAll(const std::string& path) {
    return Inner.RemoveAll(path);
}

std::string StoppableFiles::CopyPermissions(const std::string& from, const std::string& to) {
    return Inner.CopyPermissions(from, to);
}

std::string StoppableFiles::CheckPathLength(const std::string& path, bool folder) const {
    return Inner.CheckPathLength(path, folder);
}

std::unique_ptr<FileLock> StoppableFiles::TryLock(const std::string& path, std::string& reason) {
    return Inner.TryLock(path, reason);
}

std::string StoppableFiles::RemoveWithin(const std::string& base, const std::string& relative) {
    return Inner.RemoveWithin(base, relative);
}

bool StoppableFiles::IsLink(const std::string& path) {
    return Inner.IsLink(path);
}

std::string StoppableFiles::FlushFolder(const std::string& path) {
    return Inner.FlushFolder(path);
}

std::string StoppableFiles::FlushTree(const std::string& path) {
    return Inner.FlushTree(path);
}

std::uint64_t StoppableFiles::FreeSpace(const std::string& path, std::string& reason) {
    return Inner.FreeSpace(path, reason);
}
