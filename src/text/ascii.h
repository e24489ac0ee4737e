#pragma once

#include <string>
#include <string_view>

// Character rules the whole program shares. Only ASCII letters have case
// here: the names compared (catalog rows, registry keys and values, type lists
// on the command line) are ASCII, and the answer must not depend on the
// locale.

char LowerAscii(char c);
std::string LowerAscii(std::string_view text);

// Equal when ASCII letters are folded to one case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// The value of a hexadecimal digit of either case, or -1 for any other
// character.
int HexDigitValue(char c);
