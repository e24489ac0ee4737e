#include "writer/write_queue.h"

#include <utility>

WriteQueue::WriteQueue(FileSystem& files, WriteLog& log, FileTarget target, std::size_t depth)
    : Files(files), Log(log), Target(target), Depth(depth < 1 ? 1 : depth),
      Writer([this] { Run(); }) {}

WriteQueue::~WriteQueue() {
    {
        std::lock_guard<std::mutex> hold(Lock);
        Stopping = true;
    }
    WorkArrived.notify_one();
    Writer.join();
}

void WriteQueue::MakeFolders(std::string path) {
    Push({Step::MakeFolders, 0, std::move(path), {}});
}

WriteQueue::FileId WriteQueue::Create(std::string path) {
    const FileId file = NextFile++;
    Push({Step::Create, file, std::move(path), {}});
    return file;
}

void WriteQueue::Write(FileId file, TextBlock block) {
    Push({Step::Write, file, {}, std::move(block)});
}

void WriteQueue::Commit(FileId file) {
    Push({Step::Commit, file, {}, {}});
}

void WriteQueue::Discard(FileId file) {
    Push({Step::Discard, file, {}, {}});
}

void WriteQueue::Push(Job job) {
    const bool block = job.What == Step::Write;
    std::unique_lock<std::mutex> hold(Lock);
    if (block && BlocksOnTheirWay >= Depth) {
        // Full: wait until half the blocks are back rather than one, so that
        // the two threads wake each other a few times per file, not per block.
        CallerWaits = true;
        WorkDone.wait(hold, [this] { return BlocksOnTheirWay <= Depth / 2; });
        CallerWaits = false;
    }
    Jobs.push_back(std::move(job));
    BlocksOnTheirWay += block ? 1 : 0;
    ++JobsUnfinished;
    // Waking the thread costs two system calls: small steps wait for a block
    // or for a few more to go with them.
    const bool wake = WriterIdle && (block || Jobs.size() >= StepsPerWake);
    hold.unlock();
    if (wake)
        WorkArrived.notify_one();
}

TextBlock WriteQueue::Spare(std::size_t capacity) {
    {
        std::lock_guard<std::mutex> hold(Lock);
        for (auto block = Pool.begin(); block != Pool.end(); ++block)
            if (block->Capacity >= capacity) {
                TextBlock spare = std::move(*block);
                Pool.erase(block);
                spare.Size = 0;
                return spare;
            }
        ++Made;
    }
    return {std::make_unique_for_overwrite<char[]>(capacity), capacity, 0};
}

void WriteQueue::Return(TextBlock block) {
    if (!block.Data)
        return;
    std::lock_guard<std::mutex> hold(Lock);
    Pool.push_back(std::move(block));
}

void WriteQueue::Finish() {
    WorkArrived.notify_one(); // whatever small steps wait
    std::unique_lock<std::mutex> hold(Lock);
    CallerWaits = true;
    WorkDone.wait(hold, [this] { return JobsUnfinished == 0; });
    CallerWaits = false;
    if (Broken)
        std::rethrow_exception(std::exchange(Broken, nullptr));
}

std::size_t WriteQueue::BlocksMade() const {
    std::lock_guard<std::mutex> hold(Lock);
    return Made;
}

void WriteQueue::Run() {
    std::deque<Job> batch;
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(Lock);
            WriterIdle = true;
            WorkArrived.wait(hold, [this] { return !Jobs.empty() || Stopping; });
            WriterIdle = false;
            if (Jobs.empty())
                break;
            // Everything handed over so far, taken at once.
            batch.swap(Jobs);
        }
        for (Job& job : batch) {
            bool broken = false;
            {
                std::lock_guard<std::mutex> hold(Lock);
                broken = Broken != nullptr;
            }
            try {
                if (broken)
                    job.What = Step::Discard;
                CarryOut(job);
            } catch (...) {
                std::lock_guard<std::mutex> hold(Lock);
                Broken = std::current_exception();
            }
            bool wake = false;
            {
                std::lock_guard<std::mutex> hold(Lock);
                if (job.Block.Data) {
                    --BlocksOnTheirWay;
                    Pool.push_back(std::move(job.Block));
                }
                --JobsUnfinished;
                wake = CallerWaits && (BlocksOnTheirWay <= Depth / 2 || JobsUnfinished == 0);
            }
            if (wake)
                WorkDone.notify_one();
        }
        batch.clear();
    }
    // Files the caller left open are dropped, as their destructors would.
    Open.clear();
}

void WriteQueue::Failed(std::unordered_map<FileId, OpenFile>::iterator file,
                        const std::string& reason) {
    file->second.Output.reset();
    Log.FileFailed(file->second.Path, reason);
}

void WriteQueue::CarryOut(Job& job) {
    switch (job.What) {
    case Step::MakeFolders:
        if (std::string reason = Files.MakeFolders(job.Path); !reason.empty())
            Log.FolderFailed(job.Path, reason);
        return;
    case Step::Create: {
        std::string reason;
        const auto file = Open.emplace(job.File, OpenFile{std::move(job.Path), nullptr}).first;
        const std::string& path = file->second.Path;
        file->second.Output = Target == FileTarget::New ? Files.CreateNew(path, reason)
                                                        : Files.Create(path, reason);
        if (!file->second.Output)
            Log.FileFailed(file->second.Path, reason);
        return;
    }
    case Step::Write: {
        const auto file = Open.find(job.File);
        if (file == Open.end() || !file->second.Output)
            return;
        if (std::string reason = file->second.Output->Write(job.Block.Data.get(), job.Block.Size);
            !reason.empty())
            Failed(file, reason);
        return;
    }
    case Step::Commit: {
        const auto file = Open.find(job.File);
        if (file == Open.end())
            return;
        if (file->second.Output) {
            if (std::string reason = file->second.Output->Commit(); !reason.empty())
                Failed(file, reason);
            else
                ++Log.FilesWritten;
        }
        Open.erase(file);
        return;
    }
    case Step::Discard:
        Open.erase(job.File);
        return;
    }
}
