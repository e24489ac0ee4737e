#pragma once

#include "platform/file_system.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The system's file system with one failure brought about on purpose, so that
// every failure path can be tested on every system without a full disk: the
// chosen operation fails with Reason for paths that contain PathPart (every
// path when it is empty). A write fails once the file would pass
// BytesBeforeFailure bytes; the bytes before that are written.
//
// With Record set, it notes in Steps each file committed ("commit <path>"),
// folder flushed ("flush <path>"), tree flushed ("flush tree <path>") and move ("move <from> to
// <to>"), in order. With MovesBeforeKill set, the move after that many ends the run as a kill
// would: it throws SimulatedKill, and from then on nothing is done at all.
class FaultyFileSystem final : public FileSystem {
public:
    struct SimulatedKill : std::runtime_error {
        SimulatedKill() : std::runtime_error("killed") {}
    };

    enum class Operation { None, MakeFolders, Create, Write, Commit, Read, List, Move, Remove };

    Operation FailOn = Operation::None;
    std::string PathPart;
    std::string Reason = "Injected failure";
    std::size_t BytesBeforeFailure = 0;
    bool Record = false;
    std::vector<std::string> Steps;
    int MovesBeforeKill = -1;
    std::optional<std::uint64_t> FreeBytes; // the system's free space unless set

    std::string MakeFolders(const std::string& path) override {
        if (Dead)
            return "killed";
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

    std::unique_ptr<InputFile> Read(const std::string& path, std::string& reason,
                                    std::uint64_t limit) override {
        if (Hits(Operation::Read, path)) {
            reason = Reason;
            return nullptr;
        }
        return SystemFiles().Read(path, reason, limit);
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
        if (Dead)
            return "killed";
        if (Hits(Operation::Move, from))
            return Reason;
        if (MovesBeforeKill == 0) {
            Dead = true;
            throw SimulatedKill();
        }
        std::string reason = SystemFiles().Move(from, to);
        if (reason.empty()) {
            Note("move " + from + " to " + to);
            if (MovesBeforeKill > 0)
                --MovesBeforeKill;
        }
        return reason;
    }

    std::string RemoveAll(const std::string& path) override {
        if (Dead)
            return "killed";
        if (Hits(Operation::Remove, path))
            return Reason;
        return SystemFiles().RemoveAll(path);
    }

    std::string RemoveWithin(const std::string& base, const std::string& relative) override {
        if (Dead)
            return "killed";
        if (Hits(Operation::Remove, JoinPath(base, relative)))
            return Reason;
        return SystemFiles().RemoveWithin(base, relative);
    }

    bool IsLink(const std::string& path) override { return SystemFiles().IsLink(path); }

    std::string FlushFolder(const std::string& path) override {
        if (Dead)
            return "killed";
        std::string reason = SystemFiles().FlushFolder(path);
        if (reason.empty())
            Note("flush " + path);
        return reason;
    }

    std::string FlushTree(const std::string& path) override {
        if (Dead)
            return "killed";
        std::string reason = SystemFiles().FlushTree(path);
        if (reason.empty())
            Note("flush tree " + path);
        return reason;
    }

    std::uint64_t FreeSpace(const std::string& path, std::string& reason) override {
        const std::uint64_t free = SystemFiles().FreeSpace(path, reason);
        return FreeBytes && reason.empty() ? *FreeBytes : free;
    }

    std::string CopyPermissions(const std::string& from, const std::string& to) override {
        if (Dead)
            return "killed";
        return SystemFiles().CopyPermissions(from, to);
    }

    std::string CheckPathLength(const std::string& path, bool folder) const override {
        return SystemFiles().CheckPathLength(path, folder);
    }

    std::unique_ptr<FileLock> TryLock(const std::string& path, std::string& reason) override {
        if (Dead) {
            reason = "killed";
            return nullptr;
        }
        return SystemFiles().TryLock(path, reason);
    }

private:
    bool Dead = false;
    std::mutex StepsLock; // files are committed by the write queue's thread

    void Note(std::string step) {
        if (!Record)
            return;
        const std::lock_guard hold(StepsLock);
        Steps.push_back(std::move(step));
    }

    // A file from make, failing as asked.
    template <class Make>
    std::unique_ptr<OutputFile> Made(const std::string& path, std::string& reason, Make make) {
        if (Dead || Hits(Operation::Create, path)) {
            reason = Dead ? "killed" : Reason;
            return nullptr;
        }
        std::unique_ptr<OutputFile> real = make();
        if (!real || (!Hits(Operation::Write, path) && !Hits(Operation::Commit, path) && !Record))
            return real;
        return std::make_unique<FaultyFile>(*this, std::move(real), path);
    }

    class FaultyFile final : public OutputFile {
    public:
        FaultyFile(FaultyFileSystem& owner, std::unique_ptr<OutputFile> real, std::string path)
            : Owner(owner), Real(std::move(real)), Path(std::move(path)) {}

        std::string Write(const char* data, std::size_t size) override {
            if (Owner.FailOn == Operation::Write && Owner.Hits(Operation::Write, Path)) {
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
            if (Owner.FailOn == Operation::Commit && Owner.Hits(Operation::Commit, Path))
                return Owner.Reason; // the real file goes with this one, uncommitted
            std::string reason = Real->Commit();
            if (reason.empty())
                Owner.Note("commit " + Path);
            return reason;
        }

    private:
        FaultyFileSystem& Owner;
        std::unique_ptr<OutputFile> Real;
        std::string Path;
        std::size_t Written = 0;
    };

    bool Hits(Operation operation, const std::string& path) const {
        return FailOn == operation &&
               (PathPart.empty() || path.find(PathPart) != std::string::npos);
    }
};
