/*
 * Folds case and gives hex digit values for ASCII only, whatever the locale; bytes outside
 * 'A'..'Z' pass through unchanged.
 */
#include "text/ascii.h"

#include <algorithm>

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different lengths compare unequal.
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // This lets 'A'..'F' give 10..15 as well.
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
