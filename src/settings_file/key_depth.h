#pragma once

#include <string_view>

// The deepest a settings file may nest: a.b.c is 3 deep, and each list or
// table a value opens lies one deeper than the key or list that holds it.
inline constexpr int MaxKeyDepth = 64;

// Refuses, before TOML reads it, a text that nests deeper than MaxKeyDepth,
// which TOML reading and its tables would otherwise follow as deep as the
// text goes, deep enough to overflow the stack. The depth counts whatever
// makes it, together: dotted keys, table names ([a.b.c] names a table 3 deep;
// [[a.b]] a list 2 deep of tables 3 deep, and a table named through a list
// of tables lies in its last table), inline tables and lists within values.
// Fails with SettingsFileError "<source>:<line>: keys and lists nested more
// than 64 deep". Dots in texts, comments and numbers are not counted; whatever
// else the text gets wrong is left to the TOML reader.
void CheckKeyDepth(std::string_view text, std::string_view source);
