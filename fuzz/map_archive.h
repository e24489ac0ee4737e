#pragma once

#include "memory_file_system.h"

#include <cstddef>
#include <string>
#include <string_view>

// A map folder packed into one input, so that a fuzzer's mutations reach
// every file the check reads: each file is its path relative to the map
// folder, a line feed and its bytes, and a NUL ends it (gas files hold
// none). A part without a line feed is an empty file of that path. A path
// longer than LongestArchivePath is dropped: no map has one, and the memory
// file system keeps every folder above a file by its whole path, so a path
// of thousands of names would cost the unpacking, not the check, its time.
inline constexpr std::size_t LongestArchivePath = 1024;

inline void UnpackMap(std::string_view archive, const std::string& folder,
                      MemoryFileSystem& files) {
    files.MakeFolders(folder);
    while (!archive.empty()) {
        const std::size_t end = archive.find('\0');
        const std::string_view part = archive.substr(0, end);
        const std::size_t feed = part.find('\n');
        const std::string_view path = part.substr(0, feed);
        const std::string_view content =
            feed == std::string_view::npos ? std::string_view() : part.substr(feed + 1);
        if (!path.empty() && path.size() <= LongestArchivePath)
            files.Add(folder + '/' + std::string(path), content);
        archive = end == std::string_view::npos ? std::string_view() : archive.substr(end + 1);
    }
}
