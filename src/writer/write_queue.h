#pragma once

#include "platform/file_system.h"
#include "writer/write_log.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// A buffer of formatted text on its way to a file: Size bytes of Capacity
// are filled.
struct TextBlock {
    std::unique_ptr<char[]> Data;
    std::size_t Capacity = 0;
    std::size_t Size = 0;
};

// How each file of the tree reaches its path: replacing what is there only
// once it is written whole (FileSystem::Create), or made new in place, for a
// tree built in a folder of its own that is put in place whole
// (FileSystem::CreateNew).
enum class FileTarget { Replace, New };

// The files of a tree on their way to the disk. The caller formats; a thread
// of the queue's own makes the folders, writes the blocks and puts the files
// in place, in the order they were handed over, so that formatting one block
// and writing the one before go on at once. Blocks change hands, they are
// never copied.
//
// Failures reach the log as they would if the caller wrote itself: each
// costs the file it hits (which is never put in place), writing goes on past
// it, and the log keeps the first. The file system and the log belong to the
// queue's thread until Finish returns: the caller must not use them meanwhile.
//
// The blocks waiting or being written hold at most Budget bytes between them
// (or one block, should it be larger), so memory stays bounded however large
// the tree: a caller that formats faster than the disk takes the text waits
// for blocks to come back.
class WriteQueue {
public:
    using FileId = std::uint64_t;

    explicit WriteQueue(FileSystem& files, WriteLog& log, FileTarget target = FileTarget::Replace,
                        std::size_t budget = std::size_t{4} << 20);
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    // Carries out what was handed over, then ends the thread. A file neither
    // committed nor discarded by then is discarded.
    ~WriteQueue();

    // Makes the folder and every missing folder above it (FileSystem::MakeFolders).
    void MakeFolders(std::string path);
    // A new file that will take the place of the one at path.
    FileId Create(std::string path);
    // Appends the block's Size bytes to the file. Waits while the budget is
    // taken.
    void Write(FileId file, TextBlock block);
    // Puts the file in place, when nothing of it failed.
    void Commit(FileId file);
    // Drops the file: nothing of it is put in place.
    void Discard(FileId file);

    // An empty block of at least `capacity` bytes to fill: the smallest such
    // that came back from the disk where there is one.
    TextBlock Spare(std::size_t capacity);
    // Gives back a block that is not to be written.
    void Return(TextBlock block);

    // Waits until everything handed over has been carried out; the log then
    // tells how it went. Rethrows what the thread could not go on after
    // (std::bad_alloc); once that happened, the rest is dropped.
    void Finish();

    // How many blocks the queue has made so far: a bound on its memory.
    std::size_t BlocksMade() const;

private:
    enum class Step { MakeFolders, Create, Write, Commit, Discard };
    struct Job {
        Step What = Step::Create;
        FileId File = 0;
        std::string Path;
        TextBlock Block;
    };
    struct OpenFile {
        std::string Path;
        std::unique_ptr<OutputFile> Output; // none once the file failed
    };

    void Push(Job job);
    void Run();
    void CarryOut(Job& job);
    void Failed(std::unordered_map<FileId, OpenFile>::iterator file, const std::string& reason);

    FileSystem& Files;
    WriteLog& Log;
    const FileTarget Target;
    const std::size_t Budget;
    FileId NextFile = 0;

    mutable std::mutex Lock;
    std::condition_variable WorkArrived;
    std::condition_variable WorkDone;
    std::deque<Job> Jobs;           // handed over, not yet taken by the thread
    std::size_t JobsUnfinished = 0; // in Jobs or being carried out
    std::size_t OnTheirWay = 0;     // the capacity of the blocks handed over, not yet back
    std::vector<TextBlock> Pool;    // blocks back from the disk, ready to fill again
    std::size_t Made = 0;
    std::exception_ptr Broken;
    bool Stopping = false;
    bool WriterIdle = false;  // the thread waits for work
    bool CallerWaits = false; // the caller waits for blocks or for the end
    static constexpr std::size_t StepsPerWake = 16;
    static constexpr std::size_t LargeBlock = std::size_t{1} << 16; // worth waking the thread for

    // The thread's own: the files it has open.
    std::unordered_map<FileId, OpenFile> Open;

    std::thread Writer; // last, so that it starts once everything above is ready
};
