#pragma once

#include "map/object_kind.h"
#include "map/theme.h"
#include "settings_file/settings_text.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The keys of a settings file as its messages name them, and the failure
// that names one.

// A theme's key under [types]: "snow", "dry_grass". Kept for the program's
// life, as the readers' fields hold their keys as views.
const std::string& ThemeKey(RegionTheme theme);

// One theme's list of a kind, under the kind's key (ObjectKindRow::Key):
// "types.rocks" for Classic, "types.snow.trees" for another theme.
std::string TypesKey(RegionTheme theme, ObjectKind kind);

// The index'th [[region]] table (counted from 0), "region[2]", and a key of
// it, "region[2].name".
std::string RegionTable(std::size_t index);
std::string RegionKey(std::size_t index, std::string_view key);

// The keys a file gave values to, each with its value's line.
using GivenKeys = std::map<std::string, std::size_t, std::less<>>;

// "<source>:<line>: <key>: <problem>", the key and the problem shown as
// ShownText shows text, for either may quote the file.
SettingsFileError KeyFailure(std::string_view source, std::size_t line, std::string_view key,
                             std::string_view problem);
