#pragma once

#include "settings_file/settings_text.h"

#include <cstddef>
#include <string>
#include <vector>

class FileSystem;

// A settings file larger than this is refused unread: a whole world of
// regions with their descriptions needs far less.
inline constexpr std::size_t MaxSettingsFileBytes = 4 * 1024 * 1024;

// Writes a settings file's text (SettingsFileText) to path, whole or not at
// all (a file there is replaced only once the new one is complete). Fails
// with std::runtime_error "Could not save the settings to <path>: <reason>"
// ("Could not save the settings: no file name was given" for an empty path).
void SaveSettingsFile(const std::string& path, const std::string& text, FileSystem& files);

// Reads the settings file at path over base (ReadSettingsText, its messages
// naming the file by path). A file that cannot be read, or is larger than
// MaxSettingsFileBytes, fails with SettingsFileError "Could not read the
// settings file <path>: <reason>".
SettingsFileContents LoadSettingsFile(const std::string& path, const FormSettings& base,
                                      FileSystem& files);

// The most keys passed over that the warning names.
inline constexpr std::size_t MaxNamedKeys = 20;

// The warning line for keys a file held that this version passes over:
// "<path>: passed over what this version does not know: map.theme (line 4),
// world.depth (line 9)". Past MaxNamedKeys keys it names the first of them
// and counts the rest: "... (line 31) and 37 more".
std::string IgnoredKeysWarning(const std::string& path, const std::vector<std::string>& ignored);

// The file's text for settings (SettingsFileText), read back before it is
// handed out: settings a file could not be opened with again (a world's
// region name the stitches cannot hold, an empty type list with something to
// place) fail with std::invalid_argument "These settings could not be opened
// again, so they are not saved: <what reading them says>", so that no file
// is saved that would not open.
std::string OpenableSettingsText(const FormSettings& settings);

// Fails as SaveSettingsFile would for a path it could not write ("Could not
// save the settings to <path>: <reason>"), so that a run can refuse it
// before it makes anything; makes nothing.
void CheckSettingsPath(const std::string& path, FileSystem& files);
