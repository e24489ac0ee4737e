#include "platform/file_system.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char PathSeparator = '/';

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string JoinPath(const std::string& base, std::string_view tail) {
    std::string path = base;
    path += PathSeparator;
    path += tail;
    return path;
}

std::string MakeFolders(const std::string& path) {
    if (path.empty())
        return Reason(ENOENT);
    // Make each missing folder from the top down.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0777) != 0 &&
            errno != EEXIST)
            return Reason(errno);
        if (slash == std::string::npos)
            break;
    }
    return IsFolder(path) ? std::string() : Reason(ENOTDIR);
}

OutputFile::~OutputFile() {
    Discard();
}

void OutputFile::Discard() {
    if (Handle >= 0) {
        ::close(Handle);
        Handle = -1;
    }
    if (!Temporary.empty()) {
        ::unlink(Temporary.c_str());
        Temporary.clear();
    }
}

std::string OutputFile::Open(const std::string& path) {
    Discard();
    Target = path;
    // A file the user made read-only is left alone; root may still write it.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        return Reason(errno);
    if (IsFolder(path))
        return Reason(EISDIR);

    // A short name of our own, so that a target name near the system's limit
    // is reported by the final rename, not by the temporary file.
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = folder + ".terrasow-" + std::to_string(::getpid()) + "-" +
                                std::to_string(counter++) + ".tmp";
        Handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Handle >= 0) {
            Temporary = std::move(temporary);
            return {};
        }
        if (errno != EEXIST)
            break;
    }
    return Reason(errno);
}

std::string OutputFile::Write(const char* data, std::size_t size) {
    if (Handle < 0)
        return Reason(EBADF);
    while (size > 0) {
        const ssize_t done = ::write(Handle, data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return Reason(errno);
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return {};
}

std::string OutputFile::Commit() {
    if (Handle < 0)
        return Reason(EBADF);
    const int handle = Handle;
    Handle = -1;
    if (::close(handle) != 0) {
        const std::string reason = Reason(errno);
        Discard();
        return reason;
    }
    if (::rename(Temporary.c_str(), Target.c_str()) != 0) {
        const std::string reason = Reason(errno);
        Discard();
        return reason;
    }
    Temporary.clear();
    return {};
}
