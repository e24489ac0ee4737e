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

// The file's bytes, empty when it does not exist, nothing when it exists but
// cannot be read.
std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
        return std::string();
    if (error || status.type() != fs::file_type::regular)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::string_view LineEndOf(std::string_view text) {
    const std::size_t end = text.find('\n');
    return end != std::string_view::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

// The old bytes untouched, then a blank line and the new section.
std::string WithSectionAppended(const std::string& old, const std::string& section) {
    const std::string_view eol = LineEndOf(old);
    std::string text = old;
    if (text.empty())
        (text += Version5Header) += eol;
    else if (!text.ends_with('\n'))
        text += eol;
    if (!text.ends_with("\n\n") && !text.ends_with("\n\r\n"))
        text += eol;
    ((text += '[') += section) += ']';
    return text += eol;
}

// Writes a complete new copy next to the file and puts it in place of the
// file, so that readers see either the old bytes or the new ones.
bool ReplaceFile(FileSystem& files, const fs::path& file, const std::string& bytes) {
    if (file.has_parent_path() && !files.MakeFolders(file.parent_path().string()).empty())
        return false;
    std::string reason;
    const std::unique_ptr<OutputFile> out = files.Create(file.string(), reason);
    return out && out->Write(bytes.data(), bytes.size()).empty() && out->Commit().empty();
}

// A settings file kept as a link (dotfile managers do that) stays a link: the
// new copy replaces the file it points to.
fs::path LinkTarget(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error)))
        return file;
    fs::path target = fs::weakly_canonical(file, error);
    return error ? file : target;
}

} // namespace

RegFileSettingsStore::RegFileSettingsStore(fs::path file, FileSystem& files)
    : FilePath(std::move(file)), Files(files) {}

std::unique_ptr<SettingsKey> RegFileSettingsStore::OpenOrCreateKey(const std::string& path) {
    if (FilePath.empty() || !IsValidKeyPath(path))
        return nullptr;
    const fs::path file = LinkTarget(FilePath);
    const std::optional<std::string> old = ReadWholeFile(file);
    if (!old)
        return nullptr;
    std::optional<Keys> keys = RegFile::Parse(*old);
    if (!keys)
        return nullptr;
    const std::string section = SectionName(path);
    if (auto it = keys->find(LowerAscii(section)); it != keys->end())
        return std::make_unique<SettingsValuesKey>(std::move(it->second));
    if (!ReplaceFile(Files, file, WithSectionAppended(*old, section)))
        return nullptr;
    return std::make_unique<SettingsValuesKey>(SettingsValues{});
}

fs::path DefaultSettingsFilePath() {
    const std::string folder = GetSpecialFolderPath(sfAppData);
    if (folder.empty())
        return {};
    return fs::path(folder) / "terrasow" / "user.reg";
}
