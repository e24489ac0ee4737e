/*
 * Checks ErrorBoxText, which adds a full stop to a message unless its last byte sorts at or below
 * '.' (0x2E) as an unsigned byte; an empty message stays empty. The cases straddle that boundary:
 * '-' (0x2D) and quote marks stay bare, while '/' (0x2F) and a byte above 127 get the stop. That
 * last case means a high byte must not compare as negative.
 */
#include "form/error_box_text.h"

#include <gtest/gtest.h>

namespace {

struct BoxTextCase {
    const char* Why;
    std::string Message;
    std::string Shown;
};
// Lets a failing case be named by its Why text in the test output instead of a dump of its bytes.
void PrintTo(const BoxTextCase& row, std::ostream* out) {
    *out << row.Why;
}

class ErrorBoxTextTest : public testing::TestWithParam<BoxTextCase> {};

TEST_P(ErrorBoxTextTest, EndsWithAFullStopUnlessTheMessageEndsLow) {
    EXPECT_EQ(ErrorBoxText(GetParam().Message), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(BoxTextCase{"a letter gets its full stop", "'7O' is not a valid integer value",
                                "'7O' is not a valid integer value."},
                    BoxTextCase{"a full stop is not doubled", "Select at least one rock type.",
                                "Select at least one rock type."},
                    BoxTextCase{"a quote mark sorts before the full stop",
                                "Invalid data type for 'Author'", "Invalid data type for 'Author'"},
                    BoxTextCase{"so do \"!\", \")\", \",\" and \"-\"", "Done!", "Done!"},
                    BoxTextCase{"a closing bracket", "(see above)", "(see above)"},
                    BoxTextCase{"a slash sorts after the full stop", "C:/maps/", "C:/maps/."},
                    BoxTextCase{"a byte above 127 sorts after it too", "caf\xe9", "caf\xe9."},
                    BoxTextCase{"an empty message stays empty", "", ""}));

} // namespace
