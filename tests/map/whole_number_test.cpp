#include "failure_of.h"
#include "map/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Accepted {
    const char* text;
    int value;
};

TEST(ParseWholeNumber, AcceptsDecimalAndHexForms) {
    const Accepted cases[] = {
        {"0", 0},
        {"50", 50},
        {"   50", 50},
        {"+7", 7},
        {"-3", -3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"$000000001", 1}, // leading zeros do not count towards the 32 bits
        {"  $10", 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text;
}

TEST(ParseWholeNumber, RejectsEverythingElseNamingTheText) {
    const char* rejected[] = {
        "",            // empty
        "   ",         // spaces only
        "50 ",         // trailing space
        "5O",          // letter O for zero
        "1.5",         // decimal point
        "2147483648",  // above the range
        "-2147483649", // below the range
        "$100000000",  // more than 32 bits
        "-$1F",        // no sign before hex
        "+0x1",        // no sign before hex
        "$",           // prefix without digits
        "0x",          // prefix without digits
        "-",           // sign without digits
        "\t5",         // only spaces may lead
        "1e3",         // no exponent
        "0x1G",        // not a hex digit
    };
    for (const char* text : rejected)
        EXPECT_EQ(FailureOf([&] { ParseWholeNumber(text); }),
                  // Appended rather than inserted in front: GCC 12 at -O3 takes
                  // "'" + std::string(...) for an overlapping copy (-Wrestrict).
                  std::string("'") + text + "' is not a valid integer value");
}

TEST(ParseUnsignedWholeNumber, TakesTheSameFormsUpTo32Bits) {
    const struct {
        const char* text;
        std::uint32_t value;
        const char* reason;
    } accepted[] = {
        {"0", 0, "the lowest"},
        {"4294967295", 4294967295u, "the highest, past the signed range"},
        {"$FFFFFFFF", 4294967295u, "all 32 bits set is not -1 here"},
        {"0x1F", 31, "hexadecimal prefix"},
        {"x1f", 31, "short hexadecimal prefix"},
        {" 7", 7, "leading spaces"},
        {"+7", 7, "a plus sign"},
        {"$000000001", 1, "leading zeros do not count towards the 32 bits"},
    };
    for (const auto& c : accepted)
        EXPECT_EQ(ParseUnsignedWholeNumber(c.text), c.value) << c.reason;

    const struct {
        const char* text;
        const char* reason;
    } rejected[] = {
        {"4294967296", "one past the highest"},
        {"$100000000", "more than 32 bits"},
        {"-1", "negative"},
        {"-0", "no sign but plus"},
        {"7 ", "trailing space"},
        {"", "empty"},
        {"0x", "prefix without digits"},
    };
    for (const auto& c : rejected)
        EXPECT_EQ(FailureOf([&] { ParseUnsignedWholeNumber(c.text); }),
                  std::string("'") + c.text + "' is not a valid integer value")
            << c.reason;
}

} // namespace
