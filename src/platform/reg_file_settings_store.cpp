#include "platform/reg_file_settings_store.h"

#include "platform/reg_file_parser.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;
using RegFile::Keys;
using RegFile::Lower;
using RegFile::UserRoot;
using RegFile::Values;
using RegFile::Version5Header;

namespace {

class RegFileKey final : public SettingsKey {
public:
    explicit RegFileKey(Values values) : Contents(std::move(values)) {}

    std::optional<SettingsValueInfo> QueryValue(const std::string& name) override {
        const auto it = Contents.find(Lower(name));
        if (it == Contents.end())
            return std::nullopt;
        return SettingsValueInfo{it->second.Type, it->second.Data.size()};
    }

    std::optional<std::string> ReadValue(const std::string& name) override {
        const auto it = Contents.find(Lower(name));
        if (it == Contents.end())
            return std::nullopt;
        return it->second.Data;
    }

private:
    Values Contents;
};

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

fs::path TemporarySibling(const fs::path& file) {
    std::random_device random;
    const std::string suffix = '.' + std::to_string(random()) + ".tmp";
    return file.parent_path() / (file.filename().string() + suffix);
}

// Writes a complete new copy next to the file and renames it over the file, so
// that readers see either the old bytes or the new ones.
bool ReplaceFile(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
        if (error)
            return false;
    }
    const fs::path temporary = TemporarySibling(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    const fs::file_status old = fs::status(file, error);
    if (!error && fs::exists(old))
        fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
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

fs::path ConfigHomeFrom(const char* name, const fs::path& below) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    const fs::path path(value);
    return path.is_absolute() ? path / below : fs::path();
}

} // namespace

RegFileSettingsStore::RegFileSettingsStore() : FilePath(DefaultSettingsFilePath()) {}

RegFileSettingsStore::RegFileSettingsStore(fs::path file) : FilePath(std::move(file)) {}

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
    if (auto it = keys->find(Lower(section)); it != keys->end())
        return std::make_unique<RegFileKey>(std::move(it->second));
    if (!ReplaceFile(file, WithSectionAppended(*old, section)))
        return nullptr;
    return std::make_unique<RegFileKey>(Values{});
}

fs::path DefaultSettingsFilePath() {
    const fs::path file = fs::path("terrasow") / "user.reg";
    if (fs::path path = ConfigHomeFrom("XDG_CONFIG_HOME", file); !path.empty())
        return path;
    return ConfigHomeFrom("HOME", fs::path(".config") / file);
}
