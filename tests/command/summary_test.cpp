#include "command/summary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SummaryText, HasEightCarriageReturnsAndTheFigures) {
    const std::string text = SummaryText({1, 1024, 170, 0});
    EXPECT_EQ(text, "Map Created Successfully!\r\rBelow is a summary of your map:\r\r"
                    "Time to generate: 0ms\rRegions: 1\rNodes: 1024\rObjects: 170\r");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 8);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(SummaryText({1, 6, 0, 12345}).find("Time to generate: 12345ms\r"), std::string::npos);
}

} // namespace
