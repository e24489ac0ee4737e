/*
 * Table tests of the number readers used for gas text. ReadHex takes 0x identifiers of up to 32
 * bits, ReadInteger takes signed decimals, and ReadWholeNumber takes either form into an int32.
 * IsHexText and IsWholeNumberText recognise a form whatever its value, and Fields splits a line at
 * commas. Throughout, a blank next to the number is refused, and a value out of range gives
 * nullopt rather than wrapping around.
 */
#include "gas/gas_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Leading zeros past eight digits are accepted while the value fits: "0x001100000" has nine digits
// but the value 0x01100000.
TEST(GasNumbers, ReadHexTakesWholeIdentifiersOf32Bits) {
    const struct {
        const char* Reason;
        std::string Text;
        std::optional<std::uint32_t> Expected;
    } cases[] = {
        {"a node identifier", "0x00A0B0C0", 0x00A0B0C0u},
        {"either case", "0X00a0b0c0", 0x00A0B0C0u},
        {"leading zeros past eight digits", "0x001100000", 0x01100000u},
        {"the largest", "0xFFFFFFFF", 0xFFFFFFFFu},
        {"past 32 bits", "0x100000000", std::nullopt},
        {"no digits", "0x", std::nullopt},
        {"no 0x", "00A0B0C0", std::nullopt},
        {"a stray character", "0x00A0B0CG", std::nullopt},
        {"a blank", "0x00A0B0C0 ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadHex(c.Text), c.Expected) << c.Reason;
}

// "2147483648" is one above the int32 maximum, so it gives nullopt rather than wrapping to a
// negative number.
TEST(GasNumbers, ReadIntegerTakesWholeDecimalNumbers) {
    const struct {
        const char* Reason;
        std::string Text;
        std::optional<std::int32_t> Expected;
    } cases[] = {
        {"a door number", "4", 4},
        {"unlinked", "-1", -1},
        {"empty", "", std::nullopt},
        {"hexadecimal", "0x4", std::nullopt},
        {"a trailing blank", "4 ", std::nullopt},
        {"past 32 bits", "2147483648", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(c.Text), c.Expected) << c.Reason;
}

// The hexadecimal form here must fit an int32, so 0x80000000, which ReadHex would take, is
// refused.
TEST(GasNumbers, ReadWholeNumberTakesBothFormsTheEditorWrites) {
    const struct {
        const char* Reason;
        std::string Text;
        std::optional<std::int32_t> Expected;
    } cases[] = {
        {"decimal", "50", 50},
        {"negative", "-1", -1},
        {"the editor's x scid_range", "0x00000032", 50},
        {"the largest hexadecimal", "0x7FFFFFFF", 0x7FFFFFFF},
        {"hexadecimal past 31 bits", "0x80000000", std::nullopt},
        {"neither", "0x", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadWholeNumber(c.Text), c.Expected) << c.Reason;
}

// A number in its form whatever its value: what the readers above refuse in
// such a form lies beyond their range, and is told so.
TEST(GasNumbers, NumberFormsAreKnownWhateverTheValue) {
    // In every row where Hex is true, Whole is true as well; a sign is never part of a hexadecimal
    // form, and "+" is never part of either form.
    const struct {
        const char* Reason;
        std::string Text;
        bool Hex;
        bool Whole;
    } cases[] = {
        {"an identifier past 32 bits", "0x100000000", true, true},
        {"a decimal past 64 bits", "123456789012345678901234567890", false, true},
        {"a negative one", "-2147483649", false, true},
        {"either case", "0XaB", true, true},
        {"a sign alone", "-", false, false},
        {"a plus sign", "+5", false, false},
        {"a negative hexadecimal", "-0x5", false, false},
        {"no digits", "0x", false, false},
        {"a stray character", "0x5G", false, false},
        {"a blank", "5 ", false, false},
        {"empty", "", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHexText(c.Text), c.Hex) << c.Reason;
        EXPECT_EQ(IsWholeNumberText(c.Text), c.Whole) << c.Reason;
    }
}

// Blanks and tabs are trimmed from each field. A trailing comma gives an empty last field, and an
// empty text gives one empty field, not none.
TEST(GasNumbers, FieldsSplitAtCommasAndLoseTheirBlanks) {
    using Views = std::vector<std::string_view>;
    EXPECT_EQ(Fields("0.5,0,0.25,0x00A0B0C4"), (Views{"0.5", "0", "0.25", "0x00A0B0C4"}));
    EXPECT_EQ(Fields(" 1 ,\t2, "), (Views{"1", "2", ""}));
    EXPECT_EQ(Fields(""), (Views{""}));
}

} // namespace
