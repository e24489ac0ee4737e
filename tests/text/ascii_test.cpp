/*
 * Checks the ASCII helpers against tables of cases: comparison ignoring case and LowerAscii fold
 * only 'A' to 'Z', and HexDigitValue gives 0 to 15 for decimal digits and either case of 'a' to
 * 'f', and -1 for any other character.
 */
#include "text/ascii.h"

#include <gtest/gtest.h>

namespace {

TEST(Ascii, OnlyAsciiLettersHaveCase) {
    const struct {
        std::string_view A, B;
        bool Same;
        const char* Why;
    } cases[] = {
        {"Rock - Small", "rock - small", true, "letters fold"},
        {"ROCK GROUP - LARGE", "Rock Group - Large", true, "either way"},
        {"[", "{", false, "the characters just after 'Z' and 'z'"},
        {"@", "`", false, "the characters just before 'A' and 'a'"},
        {"\xC4", "\xE4", false, "8-bit letters are not folded: no locale decides"},
        {"a", "ab", false, "a prefix is not the same text"},
        {"", "", true, "empty texts"},
    };
    // Why is streamed into each failure so the broken case is named, since the loop itself gives
    // no other clue.
    for (const auto& c : cases)
        EXPECT_EQ(SameTextIgnoringCase(c.A, c.B), c.Same) << c.Why;
    // Only ASCII letters are lowered; the byte above 0x7F at the end comes out unchanged.
    EXPECT_EQ(LowerAscii("Save_As_DSMod\xC4"), "save_as_dsmod\xC4");
}

TEST(Ascii, HexDigitValues) {
    const struct {
        char Digit;
        int Value;
    } cases[] = {
        {'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15}, {'/', -1},
        {':', -1}, {'@', -1}, {'G', -1}, {'`', -1}, {'g', -1}, {' ', -1}, {'\0', -1},
    };
    // The -1 cases are the neighbours just outside each accepted range, plus a space and NUL.
    for (const auto& c : cases)
        EXPECT_EQ(HexDigitValue(c.Digit), c.Value) << "'" << c.Digit << "'";
}

} // namespace
