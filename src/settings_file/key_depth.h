#pragma once

#include <string_view>

// The deepest key a settings file may hold: a.b.c is 3 deep.
inline constexpr int MaxKeyDepth = 64;

// Refuses, before TOML reads it, a text whose dotted keys or table names
// ([a.b.c]) nest deeper than MaxKeyDepth, which TOML reading and its tables
// would otherwise follow as deep as the text goes: fails with
// SettingsFileError "<source>:<line>: a key nested more than 64 deep". Dots
// in texts and comments are not counted; whatever else the text gets wrong
// is left to the TOML reader.
void CheckKeyDepth(std::string_view text, std::string_view source);
