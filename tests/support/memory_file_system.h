#pragma once

#include "platform/file_system.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Files and folders held in memory, for tests and fuzz targets that give the
// map check or the writer a tree without touching the disk. Paths may use
// "/" or "\" and are taken as they are, without a current folder: "m/a" and
// "m\a" name one file, "." parts are dropped and ".." goes up within the
// tree. Reasons are the texts a POSIX system gives. A file read is a copy of
// exactly its size, so that AddressSanitizer sees a read past its end. It
// holds no links and needs no flushing, so the interface's own RemoveWithin,
// IsLink, FlushFolder and FreeSpace answer for it. Safe to use from several
// threads; it must outlive the files and locks it hands out.
class MemoryFileSystem final : public FileSystem {
public:
    // Puts a file at path, with every folder above it, in place of what was
    // there: a file of a folder's name above it, or a folder at path with
    // all it holds.
    void Add(const std::string& path, std::string_view content) {
        const std::lock_guard hold(Guard);
        const std::string key = Key(path);
        if (key.empty())
            return;
        AddParents(key);
        if (Folders.contains(key))
            EraseWithin(key);
        Files[key] = std::string(content);
    }

    std::string MakeFolders(const std::string& path) override {
        const std::lock_guard hold(Guard);
        const std::string key = Key(path);
        for (std::size_t end = 0; end != std::string::npos;) {
            end = key.find('/', end + 1);
            const std::string part = key.substr(0, end);
            if (Files.contains(part))
                return "Not a directory";
            Folders.insert(part);
        }
        return "";
    }

    std::unique_ptr<OutputFile> Create(const std::string& path, std::string& reason) override {
        const std::lock_guard hold(Guard);
        const std::string key = Key(path);
        reason = CanMake(key);
        if (!reason.empty())
            return nullptr;
        return std::make_unique<MemoryOutput>(*this, key, false);
    }

    std::unique_ptr<OutputFile> CreateNew(const std::string& path, std::string& reason) override {
        const std::lock_guard hold(Guard);
        const std::string key = Key(path);
        reason = Exists(key) ? "File exists" : CanMake(key);
        if (!reason.empty())
            return nullptr;
        Files[key]; // the name is taken from now on, as on a disk
        return std::make_unique<MemoryOutput>(*this, key, true);
    }

    std::unique_ptr<InputFile> Read(const std::string& path, std::string& reason,
                                    std::uint64_t limit) override {
        const std::lock_guard hold(Guard);
        const std::string key = Key(path);
        const auto file = Files.find(key);
        if (file == Files.end()) {
            reason = Folders.contains(key) ? NotAFileReason : "No such file or directory";
            return nullptr;
        }
        if (file->second.size() > limit) {
            reason = TooLargeReason(limit);
            return nullptr;
        }
        return std::make_unique<MemoryInput>(file->second);
    }

    std::string ListFolder(const std::string& path, std::vector<FolderEntry>& entries) override {
        const std::lock_guard hold(Guard);
        entries.clear();
        const std::string key = Key(path);
        if (!Folders.contains(key))
            return Files.contains(key) ? "Not a directory" : "No such file or directory";
        const std::string prefix = key.empty() ? "" : key + '/';
        const auto add = [&](const std::string& inner, bool folder) {
            if (inner.size() > prefix.size() && inner.starts_with(prefix) &&
                inner.find('/', prefix.size()) == std::string::npos)
                entries.push_back({inner.substr(prefix.size()), folder});
        };
        for (const std::string& folder : Folders)
            add(folder, true);
        for (const auto& [file, content] : Files)
            add(file, false);
        return "";
    }

    PathKind KindOf(const std::string& path, std::string& reason) override {
        const std::lock_guard hold(Guard);
        reason.clear();
        const std::string key = Key(path);
        if (Folders.contains(key))
            return PathKind::Folder;
        return Files.contains(key) ? PathKind::File : PathKind::Missing;
    }

    std::string Move(const std::string& from, const std::string& to) override {
        const std::lock_guard hold(Guard);
        const std::string source = Key(from), target = Key(to);
        if (source.empty())
            return "Device or resource busy";
        if (!Exists(source))
            return "No such file or directory";
        if (Exists(target))
            return "File exists";
        if (const std::string reason = CanMake(target); !reason.empty())
            return reason;
        if (target.starts_with(source + '/'))
            return "Invalid argument";
        MoveWithin(source, target);
        return "";
    }

    std::string RemoveAll(const std::string& path) override {
        const std::lock_guard hold(Guard);
        EraseWithin(Key(path));
        return "";
    }

    std::string CopyPermissions(const std::string& from, const std::string& to) override {
        const std::lock_guard hold(Guard);
        return Exists(Key(from)) && Exists(Key(to)) ? "" : "No such file or directory";
    }

    std::string CheckPathLength(const std::string&, bool) const override { return ""; }

    std::unique_ptr<FileLock> TryLock(const std::string& path, std::string& reason) override {
        const std::lock_guard hold(Guard);
        const std::string key = Key(path);
        reason.clear();
        if (Locked.contains(key))
            return nullptr;
        if (!Files.contains(key)) {
            reason = CanMake(key);
            if (!reason.empty())
                return nullptr;
            Files[key];
        }
        Locked.insert(key);
        return std::make_unique<MemoryLock>(*this, key);
    }

private:
    class MemoryInput final : public InputFile {
    public:
        explicit MemoryInput(const std::string& content)
            : Size(content.size()), Data(new char[content.size()]) {
            content.copy(Data.get(), Size);
        }
        std::string_view Bytes() const override { return {Data.get(), Size}; }

    private:
        std::size_t Size;
        std::unique_ptr<char[]> Data;
    };

    // Its content reaches the tree on Commit; a new file's name is taken
    // until then and given back when it is dropped uncommitted.
    class MemoryOutput final : public OutputFile {
    public:
        MemoryOutput(MemoryFileSystem& owner, std::string key, bool isNew)
            : Owner(owner), Key(std::move(key)), IsNew(isNew) {}
        ~MemoryOutput() override {
            if (IsNew && !Committed) {
                const std::lock_guard hold(Owner.Guard);
                Owner.Files.erase(Key);
            }
        }
        std::string Write(const char* data, std::size_t size) override {
            Content.append(data, size);
            return "";
        }
        std::string Commit() override {
            const std::lock_guard hold(Owner.Guard);
            if (const std::string reason = Owner.CanMake(Key); !reason.empty())
                return reason;
            Owner.Files[Key] = std::move(Content);
            Committed = true;
            return "";
        }

    private:
        MemoryFileSystem& Owner;
        std::string Key;
        std::string Content;
        bool IsNew;
        bool Committed = false;
    };

    class MemoryLock final : public FileLock {
    public:
        MemoryLock(MemoryFileSystem& owner, std::string key) : Owner(owner), Key(std::move(key)) {}
        ~MemoryLock() override {
            const std::lock_guard hold(Owner.Guard);
            Owner.Locked.erase(Key);
            Owner.Files.erase(Key);
        }

    private:
        MemoryFileSystem& Owner;
        std::string Key;
    };

    // The path's names joined with "/"; the tree's root is "".
    static std::string Key(std::string_view path) {
        std::vector<std::string_view> parts;
        while (!path.empty()) {
            const std::size_t end = path.find_first_of("/\\");
            const std::string_view part = path.substr(0, end);
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            path = end == std::string_view::npos ? "" : path.substr(end + 1);
        }
        std::string key;
        for (const std::string_view part : parts)
            key.append(key.empty() ? "" : "/").append(part);
        return key;
    }

    static bool Within(const std::string& key, const std::string& top) {
        return top.empty() || key == top || key.starts_with(top + '/');
    }

    // Gives everything at or below from the same place below to.
    void MoveWithin(const std::string& from, const std::string& to) {
        std::map<std::string, std::string> files;
        for (auto it = Files.begin(); it != Files.end();) {
            if (!Within(it->first, from)) {
                ++it;
                continue;
            }
            files.emplace(to + it->first.substr(from.size()), std::move(it->second));
            it = Files.erase(it);
        }
        std::set<std::string> folders;
        for (auto it = Folders.begin(); it != Folders.end();) {
            if (!Within(*it, from)) {
                ++it;
                continue;
            }
            folders.insert(to + it->substr(from.size()));
            it = Folders.erase(it);
        }
        Files.merge(files);
        Folders.merge(folders);
    }

    void EraseWithin(const std::string& key) {
        std::erase_if(Files, [&](const auto& file) { return Within(file.first, key); });
        std::erase_if(Folders, [&](const std::string& folder) {
            return !folder.empty() && Within(folder, key);
        });
    }

    bool Exists(const std::string& key) const {
        return Files.contains(key) || Folders.contains(key);
    }

    // Why a file cannot be made at key: its folder is missing or a file, or
    // a folder stands there.
    std::string CanMake(const std::string& key) const {
        const std::size_t slash = key.rfind('/');
        const std::string parent = slash == std::string::npos ? "" : key.substr(0, slash);
        if (Files.contains(parent))
            return "Not a directory";
        if (!Folders.contains(parent))
            return "No such file or directory";
        return Folders.contains(key) ? "Is a directory" : "";
    }

    void AddParents(const std::string& key) {
        for (std::size_t slash = key.find('/'); slash != std::string::npos;
             slash = key.find('/', slash + 1)) {
            Files.erase(key.substr(0, slash));
            Folders.insert(key.substr(0, slash));
        }
    }

    mutable std::mutex Guard;
    std::map<std::string, std::string> Files;
    std::set<std::string> Folders{""};
    std::set<std::string> Locked;
};
