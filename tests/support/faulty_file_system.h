#pragma once

#include "platform/file_system.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The system's file system with one failure brought about on purpose, so that
// every failure path can be tested on every system without a full disk: the
// chosen operation fails with Reason for paths that contain PathPart (every
// path when it is empty). A write fails once the file would pass
// BytesBeforeFailure bytes; the bytes before that are written.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Operation { None, MakeFolders, Create, Write, Commit, Read, List, Move, Remove };

    Operation FailOn = Operation::None;
    std::string PathPart;
    std::string Reason = "Injected failure";
    std::size_t BytesBeforeFailure = 0;

    std::string MakeFolders(const std::string& path) override {
        if (Hits(Operation::MakeFolders, path))
            return Reason;
        return SystemFiles().MakeFolders(path);
    }

    std::unique_ptr<OutputFile> Create(const std::string& path, std::string& reason) override {
        return Made(path, reason, [&] { return SystemFiles().Create(path, reason); });
    }

    std::unique_ptr<OutputFile> CreateNew(const std::string& path, std::string& reason) override {
        return Made(path, reason, [&] { return SystemFiles().CreateNew(path, reason); });
    }

    std::unique_ptr<InputFile> Read(const std::string& path, std::string& reason) override {
        if (Hits(Operation::Read, path)) {
            reason = Reason;
            return nullptr;
        }
        return SystemFiles().Read(path, reason);
    }

    std::string ListFolder(const std::string& path, std::vector<FolderEntry>& entries) override {
        if (Hits(Operation::List, path)) {
            entries.clear();
            return Reason;
        }
        return SystemFiles().ListFolder(path, entries);
    }

    PathKind KindOf(const std::string& path, std::string& reason) override {
        return SystemFiles().KindOf(path, reason);
    }

    // A move fails when its source path contains PathPart.
    std::string Move(const std::string& from, const std::string& to) override {
        if (Hits(Operation::Move, from))
            return Reason;
        return SystemFiles().Move(from, to);
    }

    std::string RemoveAll(const std::string& path) override {
        if (Hits(Operation::Remove, path))
            return Reason;
        return SystemFiles().RemoveAll(path);
    }

    std::string CopyPermissions(const std::string& from, const std::string& to) override {
        return SystemFiles().CopyPermissions(from, to);
    }

    std::string CheckPathLength(const std::string& path, bool folder) const override {
        return SystemFiles().CheckPathLength(path, folder);
    }

    std::unique_ptr<FileLock> TryLock(const std::string& path, std::string& reason) override {
        return SystemFiles().TryLock(path, reason);
    }

private:
    // A file from make, failing as asked.
    template <class Make>
    std::unique_ptr<OutputFile> Made(const std::string& path, std::string& reason, Make make) {
        if (Hits(Operation::Create, path)) {
            reason = Reason;
            return nullptr;
        }
        std::unique_ptr<OutputFile> real = make();
        if (!real || (!Hits(Operation::Write, path) && !Hits(Operation::Commit, path)))
            return real;
        return std::make_unique<FaultyFile>(*this, std::move(real));
    }

    class FaultyFile final : public OutputFile {
    public:
        FaultyFile(const FaultyFileSystem& owner, std::unique_ptr<OutputFile> real)
            : Owner(owner), Real(std::move(real)) {}

        std::string Write(const char* data, std::size_t size) override {
            if (Owner.FailOn == Operation::Write) {
                const std::size_t room =
                    Owner.BytesBeforeFailure > Written ? Owner.BytesBeforeFailure - Written : 0;
                if (size > room) {
                    if (room > 0)
                        Real->Write(data, room);
                    Written += room;
                    return Owner.Reason;
                }
            }
            Written += size;
            return Real->Write(data, size);
        }

        std::string Commit() override {
            if (Owner.FailOn == Operation::Commit)
                return Owner.Reason; // the real file goes with this one, uncommitted
            return Real->Commit();
        }

    private:
        const FaultyFileSystem& Owner;
        std::unique_ptr<OutputFile> Real;
        std::size_t Written = 0;
    };

    bool Hits(Operation operation, const std::string& path) const {
        return FailOn == operation &&
               (PathPart.empty() || path.find(PathPart) != std::string::npos);
    }
};
