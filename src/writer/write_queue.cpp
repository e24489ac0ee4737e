#include "writer/write_queue.h"

#include <utility>

WriteQueue::WriteQueue(FileSystem& files, WriteLog& log, FileTarget target, std::size_t budget)
    : Files(files), Log(log), Target(target), Budget(budget), Writer([this] { Run(); }) {}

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
    const std::size_t capacity = job.Block.Capacity;
    const bool large = job.Block.Size >= LargeBlock;
    std::unique_lock<std::mutex> hold(Lock);
    if (capacity > 0 && OnTheirWay > 0 && OnTheirWay + capacity > Budget) {
        // Full: wait until half the budget is back rather than one block, so
        // that the two threads wake each other a few times per file, not per
        // block.
        CallerWaits = true;
        WorkDone.wait(hold, [this] { return OnTheirWay <= Budget / 2; });
        CallerWaits = false;
    }
    Jobs.push_back(std::move(job));
    OnTheirWay += capacity;
    ++JobsUnfinished;
    // Waking the thread costs two system calls: a small file's steps wait
    // for a large block, for a few more steps or for half the budget.
    const bool wake =
        WriterIdle && (large || Jobs.size() >= StepsPerWake || OnTheirWay >= Budget / 2);
    hold.unlock();
    if (wake)
        WorkArrived.notify_one();
}

TextBlock WriteQueue::Spare(std::size_t capacity) {
    {
        // The smallest that will do, so that small files keep to small blocks.
        std::lock_guard<std::mutex> hold(Lock);
        auto best = Pool.end();
        for (auto block = Pool.begin(); block != Pool.end(); ++block)
            if (block->Capacity >= capacity &&
                (best == Pool.end() || block->Capacity < best->Capacity))
                best = block;
        if (best != Pool.end()) {
            TextBlock spare = std::move(*best);
            Pool.erase(best);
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
    bool broken = false; // Broken is only ever set here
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
        std::size_t stepsDone = 0; // reported with the next block, or at the end of the batch
        for (Job& job : batch) {
            try {
                if (broken)
                    job.What = Step::Discard;
                CarryOut(job);
            } catch (...) {
                broken = true;
                std::lock_guard<std::mutex> hold(Lock);
                Broken = std::current_exception();
            }
            ++stepsDone;
            if (!job.Block.Data)
                continue;
            // A block goes back at once: the caller may be waiting for room.
            bool wake = false;
            {
                std::lock_guard<std::mutex> hold(Lock);
                OnTheirWay -= job.Block.Capacity;
                Pool.push_back(std::move(job.Block));
                JobsUnfinished -= std::exchange(stepsDone, 0);
                wake = CallerWaits && (OnTheirWay <= Budget / 2 || JobsUnfinished == 0);
            }
            if (wake)
                WorkDone.notify_one();
        }
        batch.clear();
        bool wake = false;
        {
            std::lock_guard<std::mutex> hold(Lock);
            JobsUnfinished -= stepsDone;
            wake = CallerWaits && JobsUnfinished == 0;
        }
        if (wake)
            WorkDone.notify_one();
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
        file->second.Output =
            Target == FileTarget::New ? Files.CreateNew(path, reason) : Files.Create(path, reason);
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
