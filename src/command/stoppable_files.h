#pragma once

#include "map/stop_request.h"
#include "platform/file_system.h"

#include <functional>
#include <memory>
#include <string>

// The file system of a run that its user can stop: once Stopped says so,
// every folder, file and write it is asked for fails with StoppedReason, so
// the writer winds down in a moment and the run can remove what it began.
// Whatever looks, removes, moves or flushes goes on as asked.
class StoppableFiles final : public FileSystem {
public:
    StoppableFiles(FileSystem& inner, std::function<bool()> stopped);

    std::string MakeFolders(const std::string& path) override;
    std::unique_ptr<OutputFile> Create(const std::string& path, std::string& reason) override;
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, std::string& reason) override;
    std::unique_ptr<InputFile> Read(const std::string& path, std::string& reason,
                                    std::uint64_t limit) override;
    std::string ListFolder(const std::string& path, std::vector<FolderEntry>& entries) override;
    PathKind KindOf(const std::string& path, std::string& reason) override;
    std::string Move(const std::string& from, const std::string& to) override;
    std::string RemoveAll(const std::string& path) override;
    std::string CopyPermissions(const std::string& from, const std::string& to) override;
    std::string CheckPathLength(const std::string& path, bool folder) const override;
    std::unique_ptr<FileLock> TryLock(const std::string& path, std::string& reason) override;
    std::string RemoveWithin(const std::string& base, const std::string& relative) override;
    bool IsLink(const std::string& path) override;
    std::string FlushFolder(const std::string& path) override;
    std::string FlushTree(const std::string& path) override;
    std::uint64_t FreeSpace(const std::string& path, std::string& reason) override;

private:
    FileSystem& Inner;
    std::function<bool()> Stopped;
};
