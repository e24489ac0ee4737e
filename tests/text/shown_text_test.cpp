/*
 * Checks two ways of making text safe to print. ShownText escapes C0 controls, DEL, C1 controls
 * written in UTF-8 and bytes that start no valid UTF-8 character, keeping letters and backslashes.
 * TerminalText escapes controls but keeps stray bytes, so a name in a Windows code page prints as
 * it is.
 */
#include "text/shown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ShownTextTest, ControlCharactersAndStrayBytesAreEscapedAndTheRestKept) {
    struct Case {
        const char* Why;
        std::string Text;
        std::string Shown;
    };
    const std::vector<Case> cases = {
        {"an escape sequence, which would clear the screen", "\x1b[2J", "\\x1b[2J"},
        {"the bell, NUL and DEL", std::string("\a\0\x7f", 3), "\\x07\\x00\\x7f"},
        {"line breaks and tabs, which would move the cursor", "a\r\nb\tc", "a\\r\\nb\\tc"},
        {"C1 controls, CSI among them", "\xC2\x80 \xC2\x9B", "\\u0080 \\u009b"},
        {"the first letter after C1", "\xC2\xA0", "\xC2\xA0"},
        {"letters beyond ASCII", "M\xC3\xBCller \xF0\x9F\x8C\xB2",
         "M\xC3\xBCller \xF0\x9F\x8C\xB2"},
        {"bytes of no UTF-8 character", "\xFF caf\xC3", "\\xff caf\\xc3"},
        {"a backslash, kept as it is", "C:\\maps", "C:\\maps"},
    };
    // Why names the failing case, since every case goes through the same line.
    for (const Case& c : cases)
        EXPECT_EQ(ShownText(c.Text), c.Shown) << c.Why;
}

// What a program prints on its terminal: on Windows a name in the system's
// code page (0xE9 for an e acute) stays a letter; a control never passes.
TEST(ShownTextTest, TerminalTextKeepsStrayBytesButNoControl) {
    struct Case {
        const char* Why;
        std::string Text;
        std::string Shown;
    };
    // A lone lead byte at the end is escaped by ShownText, as "caf\xC3" shows above, but kept
    // here.
    const std::vector<Case> cases = {
        {"a name in a Windows code page", "For\xEAt caf\xE9", "For\xEAt caf\xE9"},
        {"an escape sequence", "\x1b[31mred", "\\x1b[31mred"},
        {"a C1 control in UTF-8", "\xC2\x9B", "\\u009b"},
        {"a lead byte at the very end", "caf\xC2", "caf\xC2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalText(c.Text), c.Shown) << c.Why;
}

} // namespace
