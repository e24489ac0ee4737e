/*
 * Checks the key-depth guard CheckKeyDepth on generated TOML texts. Each shape builds a text of a
 * chosen depth, and the tests assert that 64 deep passes while 65 fails with the file name and the
 * line of the offending text. Long but shallow texts must also pass. DepthFailure turns the
 * guard's outcome into a string, so a pass and every failure compare the same way. The deepest
 * accepted text is also fed to ReadSettingsText, which ties each shape to real TOML rather than to
 * the guard alone.
 */
#include "settings_file/key_depth.h"
#include "settings_file/settings_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// "a.a.a": a key of that many parts.
std::string Dotted(int parts) {
    std::string key = "a";
    for (int i = 1; i < parts; ++i)
        key += ".a";
    return key;
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Returns the guard's message, or "no failure" when it returns normally. Only SettingsFileError is
// caught, so any other exception fails the test outright.
std::string DepthFailure(const std::string& text) {
    try {
        CheckKeyDepth(text, "my.toml");
    } catch (const SettingsFileError& failure) {
        return failure.what();
    }
    return "no failure";
}

// Each shape makes a text whose deepest key or list lies exactly `depth`
// deep: a.b.c is 3 deep, and each list or table a value opens lies one below
// the key or list that holds it.
struct Shape {
    const char* Why;
    std::function<std::string(int depth)> Text;
    int Line; // where the text 65 deep goes too deep
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"a dotted key", [](int n) { return Dotted(n) + " = 1\n"; }, 1},
        {"a table's name", [](int n) { return "[" + Dotted(n) + "]\n"; }, 1},
        {"a key in a table", [](int n) { return "[" + Dotted(n - 1) + "]\nb = 1\n"; }, 2},
        {"a list of tables' name, its tables one deeper",
         [](int n) { return "[[" + Dotted(n - 1) + "]]\n"; }, 1},
        {"lists of tables in lists of tables, two deeper each",
         [](int n) {
             std::string text;
             for (int parts = 1; parts <= n / 2; ++parts)
                 text += "[[" + Dotted(parts) + "]]\n";
             return n % 2 == 1 ? text + "b = 1\n" : text;
         },
         33},
        {"lists in lists",
         [](int n) { return "x = " + Repeated("[", n) + Repeated("]", n) + "\n"; }, 1},
        {"lists over lines, with comments",
         [](int n) { return "x = " + Repeated("[ # [\n", n) + Repeated("]\n", n); }, 65},
        {"inline tables",
         [](int n) {
             return "x = " + Repeated("{a = ", n - 1) + "1" + Repeated("}", n - 1) + "\n";
         },
         1},
        {"inline tables in lists",
         [](int n) {
             // (n - 1) / 2 pairs leave the dotted key one or two parts: for 64, 31 pairs and a key
             // of 2 parts; for 65, 32 pairs and a key of 1 part.
             const int pairs = (n - 1) / 2;
             return Dotted(n - 2 * pairs) + " = " + Repeated("[{a = ", pairs) + "1" +
                    Repeated("}]", pairs) + "\n";
         },
         1},
        {"inline tables opening with dotted keys, as the guard once let through",
         [](int n) { return "x = {" + Dotted(30) + " = {" + Dotted(n - 31) + " = 1}}\n"; }, 1},
        {"a table, a dotted key, an inline table, lists and a dotted key within",
         [](int n) {
             // The 20-part table name and the value's own nesting are fixed, so only the key on
             // the second line, at n - 25 parts, changes with n.
             return "[" + Dotted(20) + "]\n" + Dotted(n - 25) + " = {a = [[{b.c = 1}]]}\n";
         },
         2},
        {"a quoted key and a quoted table name",
         [](int n) { return "['a.b'.\"c.d\"]\n\"e.f\"." + Dotted(n - 3) + " = 1\n"; }, 2},
    };
    return shapes;
}

TEST(KeyDepthTest, EveryShapeMayNestSixtyFourDeepAndNoDeeper) {
    for (const Shape& shape : Shapes()) {
        // MaxKeyDepth is the depth the guard allows; the expected message spells out 64, so it
        // holds only while MaxKeyDepth is 64.
        const std::string deepest = shape.Text(MaxKeyDepth);
        EXPECT_EQ(DepthFailure(deepest), "no failure") << shape.Why;
        // The TOML reader takes it: the text is the shape it is meant to be.
        EXPECT_NO_THROW(ReadSettingsText(deepest, "my.toml", {})) << shape.Why;
        EXPECT_EQ(DepthFailure(shape.Text(MaxKeyDepth + 1)),
                  "my.toml:" + std::to_string(shape.Line) +
                      ": keys and lists nested more than 64 deep")
            << shape.Why;
    }
}

// 255 inline tables, each opening with a key 63 deep: some 16,000 deep in
// all, which overflows the reader's stack.
TEST(KeyDepthTest, TheGuardCountsAcrossInlineTablesAndTheirDottedKeys) {
    const std::string text =
        "x = " + Repeated("{" + Dotted(63) + " = ", 255) + "1" + Repeated("}", 255) + "\n";
    EXPECT_EQ(DepthFailure(text), "my.toml:1: keys and lists nested more than 64 deep");
}

TEST(KeyDepthTest, WideAndFlatTextsPass) {
    struct Case {
        const char* Why;
        std::string Text;
    };
    // Sixty lists deep is under the limit, and they close before the next line, so the 64-part key
    // after them must count from the start again.
    const std::string deepList = "x = " + Repeated("[", 60) + Repeated("]", 60) + "\n";
    // Each case is wide, long or full of dots, but never deeper than 64. The cases include a
    // 64-part key with x joined to its last part, repeated 2000 times; 2000 inline tables side by
    // side; and dots inside strings, comments, floats and date-times, none of which split a key.
    const std::vector<Case> cases = {
        {"many keys side by side", Repeated(Dotted(64) + "x = 1\n", 2000)},
        {"many inline tables side by side",
         "x = [" + Repeated("{" + Dotted(62) + " = 1}, ", 2000) + "]\n"},
        {"a long flat list", "x = [" + Repeated("1.5, ", 100000) + "]\n"},
        {"a long list of short lists", "x = [" + Repeated("[[1], [2.5]], ", 20000) + "]\n"},
        {"many tables", Repeated("[" + Dotted(63) + "]\n[[" + Dotted(62) + "]]\n", 1000)},
        {"a deep key after a deep list has closed", deepList + Dotted(64) + " = 1\n"},
        {"a list of tables' name after a list of tables of another name",
         "[[x]]\n[b]\n[[" + Dotted(63) + "]]\n"},
        {"dots in texts and comments", "x = \"" + Repeated(".", 200) + "\" # " +
                                           Repeated(".", 200) + "\n'" + Repeated(".", 200) +
                                           "' = '''" + Repeated(".\n", 200) + "'''\n"},
        {"dots in numbers, dates and times",
         "x = [" + Repeated("1.5e-3, 1979-05-27T07:32:00.999, ", 1000) + "]\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DepthFailure(c.Text), "no failure") << c.Why;
}

} // namespace
