#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 as TOML takes it: no overlong forms, no surrogates, nothing above
// U+10FFFF.

// The length in bytes of the character that starts at `at`, or 0 when the
// bytes there are no UTF-8 character (a text cut short included).
std::size_t Utf8Length(std::string_view text, std::size_t at);

// Whether every byte of the text belongs to a UTF-8 character.
bool IsUtf8(std::string_view text);
