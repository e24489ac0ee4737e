#include "check/problem_list.h"

#include <gtest/gtest.h>

namespace {

TEST(ProblemList, SortsByFileThenLineAndKeepsTheOrderWithinALine) {
    ProblemList problems;
    problems.Add("regions/a/main.gas", 3, {"third"});
    problems.Add("main.gas", 9, {"second"});
    problems.Add("regions/a/main.gas", 3, {"fourth, found after the third"});
    problems.Add("main.gas", 0, {"first: the whole file's"});
    std::vector<std::string> lines;
    for (const MapProblem& problem : std::move(problems).Sorted())
        lines.push_back(ProblemLine(problem));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "main.gas: first: the whole file's",
                         "main.gas:9: second",
                         "regions/a/main.gas:3: third",
                         "regions/a/main.gas:3: fourth, found after the third",
                     }));
}

TEST(ProblemList, HexTextHasEightUpperCaseDigits) {
    EXPECT_EQ(HexText(0), "0x00000000");
    EXPECT_EQ(HexText(0x00a0b0c0), "0x00A0B0C0");
    EXPECT_EQ(HexText(0xFFFFFFFF), "0xFFFFFFFF");
}

} // namespace
