#include "command/summary.h"

#include <gtest/gtest.h>

namespace {

TEST(SummaryText, ShowsEachFigureOnItsOwnCrEndedLine) {
    const struct {
        const char* Reason;
        GenerateSummary Summary;
        std::string Text;
    } cases[] = {
        {"the default map, made at once",
         {1, 1024, 170, 0},
         "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
         "Time to generate: 0ms\rRegions: 1\rNodes: 1024\rObjects: 170\r"},
        {"every figure different, so none stands in another's place",
         {2, 6, 9, 12345},
         "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
         "Time to generate: 12345ms\rRegions: 2\rNodes: 6\rObjects: 9\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummaryText(c.Summary), c.Text) << c.Reason;
}

} // namespace
