/*
 * Shared file-layer pieces that sit above any one system: the too-large reason, the create probe
 * and the single system instance.
 */
#include "platform/file_system.h"

std::string TooLargeReason(std::uint64_t limit) {
    static constexpr const char* Units[] = {"GiB", "MiB", "KiB"};
    std::string size = std::to_string(limit) + " bytes";
    for (int k = 0; k < 3; ++k) {
        // Units are tried largest first, and only an exact multiple is used: 4194304 gives "4
        // MiB", while 1536 stays "1536 bytes".
        const std::uint64_t unit = std::uint64_t{1} << (30 - 10 * k);
        if (limit >= unit && limit % unit == 0) {
            size = std::to_string(limit / unit) + " " + Units[k];
            break;
        }
    }
    return "larger than " + size + ", the most this file may hold";
}

std::string CannotCreate(FileSystem& files, const std::string& path) {
    std::string reason;
    files.Create(path, reason);
    return reason;
}

FileSystem& SystemFiles() {
    static SystemFileSystem files;
    return files;
}
