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

std::string SystemFileSystem::MakeFolders(const std::string& path) {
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

namespace {

class PosixOutputFile final : public OutputFile {
public:
    PosixOutputFile(int descriptor, std::string temporary, std::string target, mode_t mode,
                    bool keepMode)
        : Descriptor(descriptor), Temporary(std::move(temporary)), Target(std::move(target)),
          Mode(mode), KeepMode(keepMode) {}
    PosixOutputFile(const PosixOutputFile&) = delete;
    PosixOutputFile& operator=(const PosixOutputFile&) = delete;
    ~PosixOutputFile() override { Discard(); }

    std::string Write(const char* data, std::size_t size) override {
        if (Descriptor < 0)
            return Reason(EBADF);
        while (size > 0) {
            const ssize_t done = ::write(Descriptor, data, size);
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

    std::string Commit() override {
        if (Descriptor < 0)
            return Reason(EBADF);
        // A file replaced keeps the permissions the user gave it.
        if (KeepMode && ::fchmod(Descriptor, Mode) != 0)
            return Failed(errno);
        const int descriptor = Descriptor;
        Descriptor = -1;
        if (::close(descriptor) != 0)
            return Failed(errno);
        if (::rename(Temporary.c_str(), Target.c_str()) != 0)
            return Failed(errno);
        Temporary.clear();
        return {};
    }

private:
    std::string Failed(int error) {
        const std::string reason = Reason(error);
        Discard();
        return reason;
    }

    void Discard() {
        if (Descriptor >= 0) {
            ::close(Descriptor);
            Descriptor = -1;
        }
        if (!Temporary.empty()) {
            ::unlink(Temporary.c_str());
            Temporary.clear();
        }
    }

    int Descriptor;
    std::string Temporary;
    std::string Target;
    mode_t Mode;
    bool KeepMode;
};

} // namespace

std::unique_ptr<OutputFile> SystemFileSystem::Create(const std::string& path, std::string& reason) {
    reason.clear();
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    // A file the user made read-only is left alone; root may still write it.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        reason = Reason(errno);
        return nullptr;
    }
    if (exists && S_ISDIR(target.st_mode)) {
        reason = Reason(EISDIR);
        return nullptr;
    }

    // A short name of our own, so that a target name near the system's limit
    // is reported by the final rename, not by the temporary file.
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = folder + ".terrasow-" + std::to_string(::getpid()) + "-" +
                                std::to_string(counter++) + ".tmp";
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return std::make_unique<PosixOutputFile>(descriptor, std::move(temporary), path,
                                                     target.st_mode & 07777, exists);
        if (errno != EEXIST)
            break;
    }
    reason = Reason(errno);
    return nullptr;
}
