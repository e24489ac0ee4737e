#include "platform/reg_file_settings_store.h"

#include "platform/reg_file_parser.h"
#include "platform/special_folder.h"
#include "text/ascii.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;
using RegFile::Keys;
using RegFile::UserRoot;
using RegFile::Version5Header;

namespace {

// The registry refuses empty parts (a leading, doubled or trailing "\"); a
// line break could not be written into a section line.
bool IsValidKeyPath(std::string_view path) {
    if (path.find_first_of("\r\n") != std::string_view::npos)
        return false;
    return path.empty() || (!path.starts_with('\\') && !path.ends_with('\\') &&
                            path.find("\\\\") == std::string_view::npos);
}

std::string SectionName(const std::string& path) {
    return path.empty() ? std::string(UserRoot) : std::string(UserRoot) + '\\' + path;
}

// Whether anything, even a link to nothing, is at the path; nothing when
// that cannot be told.
std::optional<bool> Exists(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found)
        return false;
    if (error)
        return std::nullopt;
    return true;
}

// The bytes of the file, or of the file a link points to; nothing when that
// is not a regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(fs::status(file, error)) || error)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Writes the new file whole beside its place and then puts it there, so that
// a reader never sees half of it.
bool WriteNewFile(FileSystem& files, const fs::path& file, const std::string& bytes) {
    if (file.has_parent_path() && !files.MakeFolders(file.parent_path().string()).empty())
        return false;
    std::string reason;
    const std::unique_ptr<OutputFile> out = files.Create(file.string(), reason);
    return out && out->Write(bytes.data(), bytes.size()).empty() && out->Commit().empty();
}

} // namespace

RegFileSettingsStore::RegFileSettingsStore(fs::path file, FileSystem& files)
    : FilePath(std::move(file)), Files(files) {}

std::unique_ptr<SettingsKey> RegFileSettingsStore::OpenOrCreateKey(const std::string& path) {
    if (FilePath.empty() || !IsValidKeyPath(path))
        return nullptr;
    const std::string section = SectionName(path);
    const std::optional<bool> exists = Exists(FilePath);
    if (!exists)
        return nullptr;
    if (!*exists) {
        const std::string text = std::string(Version5Header) + "\n\n[" + section + "]\n";
        if (!WriteNewFile(Files, FilePath, text))
            return nullptr;
        return std::make_unique<SettingsValuesKey>(SettingsValues{});
    }
    const std::optional<std::string> bytes = ReadWholeFile(FilePath);
    if (!bytes)
        return nullptr;
    std::optional<Keys> keys = RegFile::Parse(*bytes);
    if (!keys)
        return nullptr;
    const auto it = keys->find(LowerAscii(section));
    if (it == keys->end())
        return nullptr;
    return std::make_unique<SettingsValuesKey>(std::move(it->second));
}

std::string RegFileSettingsStore::DescribeValue(const std::string&, const std::string&) const {
    return "the settings file " + FilePath.string();
}

fs::path DefaultSettingsFilePath() {
    const std::string folder = GetSpecialFolderPath(sfAppData);
    if (folder.empty())
        return {};
    return fs::path(folder) / "terrasow" / "user.reg";
}
