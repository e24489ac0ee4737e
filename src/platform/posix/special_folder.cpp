#include "platform/special_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>

// The desktop's user folders: the xdg-user-dirs file names them (documents,
// desktop, templates) and the home folder stands in for the rest.

namespace {

// A variable that holds an absolute path, or the empty text. Relative values
// are ignored, as the base-directory rules ask.
std::string AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return {};
    return value;
}

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string Join(const std::string& folder, std::string_view below) {
    if (below.empty())
        return folder;
    return folder.back() == '/' ? folder + std::string(below) : folder + "/" + std::string(below);
}

std::string HomeFolder() {
    return WithoutTrailingSeparators(AbsoluteFromEnv("HOME"));
}

std::string ConfigFolder(const std::string& home) {
    if (std::string config = AbsoluteFromEnv("XDG_CONFIG_HOME"); !config.empty())
        return WithoutTrailingSeparators(config);
    return home.empty() ? std::string() : Join(home, ".config");
}

// The value of one "NAME=\"...\"" line of user-dirs.dirs, or the empty text.
// The value is "$HOME" followed by a path below it, or an absolute path;
// backslash escapes the next character, as the file is shell syntax.
std::string ParseUserDirLine(std::string_view line, std::string_view name,
                             const std::string& home) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with(name))
        return {};
    line.remove_prefix(name.size());
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with("=\""))
        return {};
    line.remove_prefix(2);

    std::string path;
    if (line.starts_with("$HOME")) {
        line.remove_prefix(5);
        if (!line.empty() && line[0] != '/' && line[0] != '"')
            return {}; // "$HOMEWORK" is a different variable
        if (home != "/")
            path = home;
    } else if (!line.starts_with("/")) {
        return {};
    }
    for (std::size_t i = 0; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        path += line[i];
    }
    path = WithoutTrailingSeparators(std::move(path));
    // A folder set to the home folder itself is switched off.
    return path == home ? std::string() : path;
}

// The folder named `name` in user-dirs.dirs (the last line wins, as when the
// file is sourced), or `fallback` below the home folder.
std::string UserDir(std::string_view name, std::string_view fallback) {
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    std::string found;
    std::ifstream file(Join(ConfigFolder(home), "user-dirs.dirs"));
    for (std::string line; std::getline(file, line);)
        if (std::string path = ParseUserDirLine(line, name, home); !path.empty())
            found = std::move(path);
    if (!found.empty())
        return found;
    return fallback.empty() ? std::string() : Join(home, fallback);
}

} // namespace

std::string GetSpecialFolderPath(TSpecialFolder folder) {
    switch (folder) {
    case sfPersonal:
        return UserDir("XDG_DOCUMENTS_DIR", "Documents");
    case sfDesktop:
    case sfDesktopDirectory:
        return UserDir("XDG_DESKTOP_DIR", "Desktop");
    case sfTemplates:
        return UserDir("XDG_TEMPLATES_DIR", "");
    case sfAppData:
        return ConfigFolder(HomeFolder());
    case sfStartMenu:
    case sfPrograms:
    case sfDrives:
    case sfFavorites:
        return {};
    }
    return {};
}
