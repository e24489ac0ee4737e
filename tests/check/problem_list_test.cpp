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

// A file's problems past the first ProblemsKeptPerFile are only counted, and
// told in one line after those kept.
TEST(ProblemList, KeepsTheFirstOfAFileAndCountsTheRest) {
    ProblemList problems;
    for (std::size_t i = 0; i < ProblemsKeptPerFile + 5; ++i)
        problems.Add("b.gas", static_cast<int>(ProblemsKeptPerFile + 5 - i), {"fault"});
    problems.Add("a.gas", 1, {"one"});
    problems.Add("b.gas", 1, {"after another file's"});
    EXPECT_EQ(problems.Count(), ProblemsKeptPerFile + 7);
    const std::vector<MapProblem> sorted = std::move(problems).Sorted();
    ASSERT_EQ(sorted.size(), ProblemsKeptPerFile + 2);
    EXPECT_EQ(ProblemLine(sorted.front()), "a.gas:1: one");
    EXPECT_EQ(ProblemLine(sorted[1]), "b.gas:6: fault") << "the first found, sorted by line";
    EXPECT_EQ(ProblemLine(sorted.back()), "b.gas: and 6 more problems in this file");
}

// What the editor's own maps do is only noted: told like a problem, with
// "note: " before it, counted apart and never as a problem.
TEST(ProblemList, NotesAreToldAmongProblemsButCountedApart) {
    ProblemList problems;
    problems.AddNote("a.gas", 2, {"only a ", "note"});
    EXPECT_TRUE(problems.Empty());
    problems.Add("a.gas", 1, {"a problem"});
    EXPECT_EQ(problems.Count(), 1u);
    EXPECT_EQ(problems.NoteCount(), 1u);
    std::vector<std::string> lines;
    for (const MapProblem& problem : std::move(problems).Sorted())
        lines.push_back(ProblemLine(problem));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"a.gas:1: a problem", "a.gas:2: note: only a note"}));
}

// Notes past a file's first ProblemsKeptPerFile are counted as notes, in a
// line of their own, and problems left out as problems.
TEST(ProblemList, NotesLeftOutAreCountedAsNotes) {
    ProblemList problems;
    for (std::size_t i = 0; i < ProblemsKeptPerFile; ++i)
        problems.AddNote("a.gas", 1, {"kept"});
    problems.AddNote("a.gas", 2, {"left out"});
    problems.AddNote("a.gas", 3, {"left out"});
    problems.Add("a.gas", 4, {"left out"});
    EXPECT_EQ(problems.Count(), 1u);
    EXPECT_EQ(problems.NoteCount(), ProblemsKeptPerFile + 2);
    const std::vector<MapProblem> sorted = std::move(problems).Sorted();
    ASSERT_EQ(sorted.size(), ProblemsKeptPerFile + 2);
    EXPECT_EQ(ProblemLine(sorted[ProblemsKeptPerFile]), "a.gas: and 1 more problem in this file");
    EXPECT_EQ(ProblemLine(sorted.back()), "a.gas: note: and 2 more notes in this file");
}

TEST(ProblemList, HexTextHasEightUpperCaseDigits) {
    EXPECT_EQ(HexText(0), "0x00000000");
    EXPECT_EQ(HexText(0x00a0b0c0), "0x00A0B0C0");
    EXPECT_EQ(HexText(0xFFFFFFFF), "0xFFFFFFFF");
}

} // namespace
