/*
 * Records write failures: each file failure is counted, folder failures only noted, and just the
 * first failure's path and reason are kept for Message.
 */
#include "writer/write_log.h"

namespace {
void Remember(WriteLog& log, const std::string& path, const std::string& reason) {
    // An empty FirstPath means nothing has failed yet, so later failures never replace the first.
    if (log.FirstPath.empty()) {
        log.FirstPath = path;
        log.FirstReason = reason;
    }
}
} // namespace

// Not counted in FilesFailed, so Message's totals cover files only.
void WriteLog::FolderFailed(const std::string& path, const std::string& reason) {
    Remember(*this, path, reason);
}

void WriteLog::FileFailed(const std::string& path, const std::string& reason) {
    ++FilesFailed;
    Remember(*this, path, reason);
}

std::string WriteLog::Message() const {
    // For example, 32 written and 2 failed give "2 of 34 files".
    const int total = FilesWritten + FilesFailed;
    return std::to_string(FilesFailed) + " of " + std::to_string(total) +
           (total == 1 ? " file" : " files") +
           " could not be written. First failure: " + FirstPath + ": " + FirstReason;
}
