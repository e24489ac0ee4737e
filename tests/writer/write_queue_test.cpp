#include "writer/write_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// Files kept in memory, every step recorded in the order the file system saw
// it. Writes can be made slow, or made to throw.
class RecordingFiles final : public FileSystem {
public:
    std::vector<std::string> Steps;
    std::map<std::string, std::string> Committed;
    std::chrono::milliseconds WriteTime{0};
    std::string ThrowOnWriteTo;

    std::string MakeFolders(const std::string& path) override {
        Steps.push_back("folder " + path);
        return {};
    }
    std::unique_ptr<OutputFile> Create(const std::string& path, std::string&) override {
        Steps.push_back("create " + path);
        return std::make_unique<File>(*this, path);
    }
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, std::string&) override {
        Steps.push_back("create new " + path);
        return std::make_unique<File>(*this, path);
    }
    std::unique_ptr<InputFile> Read(const std::string&, std::string& reason,
                                    std::uint64_t) override {
        reason = "not kept";
        return nullptr;
    }
    std::string ListFolder(const std::string&, std::vector<FolderEntry>&) override { return {}; }
    PathKind KindOf(const std::string&, std::string&) override { return PathKind::Missing; }
    std::string Move(const std::string&, const std::string&) override { return {}; }
    std::string RemoveAll(const std::string&) override { return {}; }
    std::string CopyPermissions(const std::string&, const std::string&) override { return {}; }
    std::string CheckPathLength(const std::string&, bool) const override { return {}; }
    std::unique_ptr<FileLock> TryLock(const std::string&, std::string&) override { return nullptr; }

private:
    class File final : public OutputFile {
    public:
        File(RecordingFiles& files, std::string path) : Files(files), Path(std::move(path)) {}
        std::string Write(const char* data, std::size_t size) override {
            if (Path == Files.ThrowOnWriteTo)
                throw std::bad_alloc();
            std::this_thread::sleep_for(Files.WriteTime);
            Files.Steps.push_back("write " + Path + " " + std::string(data, size));
            Text.append(data, size);
            return {};
        }
        std::string Commit() override {
            Files.Steps.push_back("commit " + Path);
            Files.Committed[Path] = Text;
            return {};
        }

    private:
        RecordingFiles& Files;
        std::string Path;
        std::string Text;
    };
};

constexpr std::size_t BlockSize = 64;

TextBlock Filled(WriteQueue& out, const std::string& text) {
    TextBlock block = out.Spare(BlockSize);
    std::memcpy(block.Data.get(), text.data(), text.size());
    block.Size = text.size();
    return block;
}

// The thread must keep the order it was given, across files open at once:
// a folder before its files, each file's blocks in turn.
TEST(WriteQueue, CarriesOutEveryStepInTheOrderHandedOver) {
    RecordingFiles files;
    WriteLog log;
    WriteQueue out(files, log, FileTarget::Replace, BlockSize);
    out.MakeFolders("m");
    const auto a = out.Create("m/a");
    const auto b = out.Create("m/b");
    out.Write(b, Filled(out, "b1"));
    out.Write(a, Filled(out, "a1"));
    out.Write(b, Filled(out, "b2"));
    out.Commit(b);
    out.Commit(a);
    const auto c = out.Create("m/c");
    out.Discard(c);
    out.Finish();
    EXPECT_EQ(files.Steps, (std::vector<std::string>{"folder m", "create m/a", "create m/b",
                                                     "write m/b b1", "write m/a a1", "write m/b b2",
                                                     "commit m/b", "commit m/a", "create m/c"}));
    EXPECT_EQ(files.Committed,
              (std::map<std::string, std::string>{{"m/a", "a1"}, {"m/b", "b1b2"}}));
    EXPECT_EQ(log.FilesWritten, 2);
    EXPECT_TRUE(log.Ok());
}

// A caller that formats faster than the disk writes waits for blocks to come
// back instead of making new ones: memory stays bounded whatever the size.
TEST(WriteQueue, FastCallerReusesTheBlocksOfASlowDisk) {
    RecordingFiles files;
    files.WriteTime = std::chrono::milliseconds(1);
    WriteLog log;
    WriteQueue out(files, log, FileTarget::Replace, 2 * BlockSize);
    const auto file = out.Create("big");
    std::string expected;
    for (int k = 0; k < 40; ++k) {
        const std::string text = std::to_string(k) + ";";
        out.Write(file, Filled(out, text));
        expected += text;
    }
    out.Commit(file);
    out.Finish();
    EXPECT_EQ(files.Committed["big"], expected);
    EXPECT_LE(out.BlocksMade(), 3u) << "the two of the budget, and the one being filled";
}

// What the thread cannot go on after reaches the caller at Finish; nothing
// handed over later is put in place, and nothing hangs.
TEST(WriteQueue, ExceptionOnTheThreadReachesFinish) {
    RecordingFiles files;
    files.ThrowOnWriteTo = "a";
    WriteLog log;
    WriteQueue out(files, log, FileTarget::Replace, BlockSize);
    const auto a = out.Create("a");
    out.Write(a, Filled(out, "x"));
    out.Commit(a);
    const auto b = out.Create("b");
    out.Write(b, Filled(out, "y"));
    out.Commit(b);
    EXPECT_THROW(out.Finish(), std::bad_alloc);
    EXPECT_TRUE(files.Committed.empty());
    out.Finish(); // once reported, the exception is not thrown again
}

// A queue ended without Finish (the caller's exception) still carries out
// what it was given, but puts nothing in place that was not committed.
TEST(WriteQueue, FileLeftOpenIsNeverPutInPlace) {
    RecordingFiles files;
    WriteLog log;
    {
        WriteQueue out(files, log);
        const auto a = out.Create("a");
        out.Write(a, Filled(out, "x"));
        const auto b = out.Create("b");
        out.Commit(b);
    }
    EXPECT_EQ(files.Committed, (std::map<std::string, std::string>{{"b", ""}}));
    EXPECT_EQ(log.FilesWritten, 1);
}

} // namespace
