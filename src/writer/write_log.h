#pragma once

#include <string>

// What went wrong while a tree was written. Writing goes on past a failure,
// so that one bad file costs only itself; the log says afterwards whether the
// whole tree reached the disk.
struct WriteLog {
    int FilesWritten = 0;
    int FilesFailed = 0;
    std::string FirstPath;   // where the first failure happened, file or folder
    std::string FirstReason; // the system's reason for it

    void FolderFailed(const std::string& path, const std::string& reason);
    void FileFailed(const std::string& path, const std::string& reason);
    bool Ok() const { return FirstPath.empty(); }
    // "2 of 34 files could not be written. First failure: <path>: <reason>"
    std::string Message() const;
};
