/*
 * Checks ParseReliefTexts, which turns the four edit texts for relief, levels, ramps and cliff
 * height into ReliefSettings, or throws invalid_argument with a message naming the setting and its
 * range. The ranges are relief 0 to 100, levels 1 to 3, ramps 1 to 8, and a cliff height of 4, 8
 * or 12 metres. Each case holds either the expected settings or, when Message is non-empty, the
 * exact message expected. The one parameterised test chooses between these by whether Message is
 * empty.
 */
#include "form/relief_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct ReliefCase {
    const char* Why;
    ReliefTexts Texts;
    ReliefSettings Settings; // read when Message is empty
    std::string Message;
};
// Lets gtest name a failing case by its Why text rather than printing the case's bytes.
void PrintTo(const ReliefCase& row, std::ostream* out) {
    *out << row.Why;
}

class ReliefTextsTest : public testing::TestWithParam<ReliefCase> {};

TEST_P(ReliefTextsTest, ReadsTheTextsOrNamesTheSettingAndItsRange) {
    const ReliefCase& row = GetParam();
    if (row.Message.empty()) {
        EXPECT_EQ(ParseReliefTexts(row.Texts), row.Settings);
        return;
    }
    try {
        ParseReliefTexts(row.Texts);
        // Reached only if parsing returned normally; an exception of any other type than
        // invalid_argument escapes the try block and fails the test on its own.
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& failure) {
        EXPECT_EQ(failure.what(), row.Message);
    }
}

// The cases show " 60", "$2" and "0x3" are accepted, so leading blanks and both hexadecimal
// prefixes are read. Every text is read before any range is checked: in the last case "200" is out
// of range, yet the failure names the unreadable "x" given for levels. A default ReliefTexts
// parses to relief 0, 1 level, 1 ramp and 4 m cliffs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReliefTextsTest,
    testing::Values(
        ReliefCase{"a reset's texts are the flat map", {}, {0, 1, 1, 4}, ""},
        ReliefCase{"every upper bound", {"100", "3", "8", "12"}, {100, 3, 8, 12}, ""},
        ReliefCase{"the window's number forms: spaces, hexadecimal",
                   {" 60", "$2", "0x3", "8"},
                   {60, 2, 3, 8},
                   ""},
        ReliefCase{"relief above 100",
                   {"101", "1", "1", "4"},
                   {},
                   "The relief must be from 0 to 100, not 101."},
        ReliefCase{"a negative relief",
                   {"-1", "1", "1", "4"},
                   {},
                   "The relief must be from 0 to 100, not -1."},
        ReliefCase{
            "no level at all", {"50", "0", "1", "4"}, {}, "The levels must be from 1 to 3, not 0."},
        ReliefCase{
            "a fourth level", {"50", "4", "1", "4"}, {}, "The levels must be from 1 to 3, not 4."},
        ReliefCase{"a plateau needs a ramp",
                   {"50", "2", "0", "4"},
                   {},
                   "The ramps must be from 1 to 8, not 0."},
        ReliefCase{"more ramps than a plateau takes",
                   {"50", "2", "9", "4"},
                   {},
                   "The ramps must be from 1 to 8, not 9."},
        ReliefCase{"the kit has no 6 m cliff",
                   {"50", "2", "1", "6"},
                   {},
                   "The cliff height must be 4, 8 or 12 metres, not 6."},
        ReliefCase{"nor a 16 m one",
                   {"50", "2", "1", "16"},
                   {},
                   "The cliff height must be 4, 8 or 12 metres, not 16."},
        ReliefCase{"words are no relief",
                   {"hilly", "1", "1", "4"},
                   {},
                   "'hilly' is not a valid relief: give a whole number from 0 to 100"},
        ReliefCase{"an empty levels edit",
                   {"50", "", "1", "4"},
                   {},
                   "'' is not a valid number of levels: give a whole number from 1 to 3"},
        ReliefCase{"a fraction of a ramp",
                   {"50", "1", "1.5", "4"},
                   {},
                   "'1.5' is not a valid number of ramps: give a whole number from 1 to 8"},
        ReliefCase{"a unit typed into the cliff height",
                   {"50", "1", "1", "8 m"},
                   {},
                   "'8 m' is not a valid cliff height: give 4, 8 or 12 metres"},
        ReliefCase{"a text that cannot be read fails before any range is checked",
                   {"200", "x", "1", "4"},
                   {},
                   "'x' is not a valid number of levels: give a whole number from 1 to 3"}));

} // namespace
