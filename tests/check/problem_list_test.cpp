#include "check/problem_list.h"

#include <gtest/gtest.h>

namespace {

TEST(ProblemList, SortsByFileThenLineAndKeepsTheOrderWithinALine) {
    ProblemList problems;
    problems.Add("regions/a/main.gas", 3, "faults", {"third"});
    problems.Add("main.gas", 9, "faults", {"second"});
    problems.Add("regions/a/main.gas", 3, "faults", {"fourth, found after the third"});
    problems.Add("main.gas", 0, "faults", {"first: the whole file's"});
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
        problems.Add("b.gas", static_cast<int>(ProblemsKeptPerFile + 5 - i), "faults", {"fault"});
    problems.Add("a.gas", 1, "faults", {"one"});
    problems.Add("b.gas", 1, "faults", {"after another file's"});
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
    problems.AddNote("a.gas", 2, "faults", {"only a ", "note"});
    EXPECT_TRUE(problems.Empty());
    problems.Add("a.gas", 1, "faults", {"a problem"});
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
        problems.AddNote("a.gas", 1, "faults", {"kept"});
    problems.AddNote("a.gas", 2, "faults", {"left out"});
    problems.AddNote("a.gas", 3, "faults", {"left out"});
    problems.Add("a.gas", 4, "faults", {"left out"});
    EXPECT_EQ(problems.Count(), 1u);
    EXPECT_EQ(problems.NoteCount(), ProblemsKeptPerFile + 2);
    const std::vector<MapProblem> sorted = std::move(problems).Sorted();
    ASSERT_EQ(sorted.size(), ProblemsKeptPerFile + 2);
    EXPECT_EQ(ProblemLine(sorted[ProblemsKeptPerFile]), "a.gas: and 1 more problem in this file");
    EXPECT_EQ(ProblemLine(sorted.back()), "a.gas: note: and 2 more notes in this file");
}

// Each kind is counted, problems and notes apart, those left out included:
// the most frequent first, kinds of one count by name.
TEST(ProblemList, CountsEachKind) {
    ProblemList problems;
    for (std::size_t i = 0; i < ProblemsKeptPerFile + 1; ++i)
        problems.Add("a.gas", 1, "doors not led back", {"fault"});
    problems.Add("b.gas", 1, "nodes on one cell", {"fault"});
    problems.Add("b.gas", 2, "lights named twice", {"fault"});
    problems.Add("b.gas", 3, "nodes on one cell", {"fault"});
    problems.AddNote("b.gas", 4, "doors not led back", {"a note of a kind problems have too"});
    EXPECT_EQ(problems.ProblemKinds(), (std::vector<KindCount>{
                                           {"doors not led back", ProblemsKeptPerFile + 1},
                                           {"nodes on one cell", 2},
                                           {"lights named twice", 1},
                                       }));
    EXPECT_EQ(problems.NoteKinds(), (std::vector<KindCount>{{"doors not led back", 1}}));
}

TEST(ProblemList, HexTextHasEightUpperCaseDigits) {
    EXPECT_EQ(HexText(0), "0x00000000");
    EXPECT_EQ(HexText(0x00a0b0c0), "0x00A0B0C0");
    EXPECT_EQ(HexText(0xFFFFFFFF), "0xFFFFFFFF");
}

} // namespace
