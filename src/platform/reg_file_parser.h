#pragma once

#include "platform/settings_store.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Reading the registry's export syntax: a "Windows Registry Editor Version
// 5.00" or "REGEDIT4" header, "[HKEY_...\Key]" sections and "Name"=value lines
// (text, dword:, hex:, hex(N):). Keys and names match without regard to case,
// as the registry's do, so both are kept in lower case.

namespace RegFile {

// Text data as the registry hands it out: 8-bit text with its closing zero.
using Value = SettingsValue;
using Values = SettingsValues;
using Keys = std::map<std::string, Values>; // by lower-case full path, root included

inline constexpr std::string_view UserRoot = "HKEY_CURRENT_USER";
// The header a new file gets.
inline constexpr std::string_view Version5Header = "Windows Registry Editor Version 5.00";

// The keys and values of a whole file; nothing when it is not a well-formed
// export. An empty text is an empty store.
std::optional<Keys> Parse(std::string_view text);

} // namespace RegFile
