/*
 * Gathers problems and notes with a cap per file. Each Add or AddNote counts the finding overall
 * and by kind, then Keep stores its text only while the file has fewer than ProblemsKeptPerFile
 * kept, and otherwise counts it as left out. Sorted, called once on an expiring list, orders what
 * was kept and appends a summary line to each file with findings left out.
 */
#include "check/problem_list.h"

#include <algorithm>

namespace {

std::string LeftOutText(std::size_t count, const std::string& what) {
    // Three gives "and 3 more problems in this file"; one gives "and 1 more problem".
    return "and " + std::to_string(count) + " more " + what + (count == 1 ? "" : "s") +
           " in this file";
}

} // namespace

std::string ProblemLine(const MapProblem& problem) {
    std::string line = problem.File;
    if (problem.Line > 0)
        line.append(":").append(std::to_string(problem.Line));
    return line.append(problem.Note ? ": note: " : ": ").append(problem.Text);
}

ProblemList::Tally& ProblemList::TallyOf(std::string_view file) {
    // A file's findings mostly come in a run, so the last tally is reused without a search. The
    // pointer stays valid because std::map never moves its elements when others are inserted.
    if (LastTally && file == LastFile)
        return *LastTally;
    const auto at = Files.find(file);
    LastTally = at != Files.end() ? &at->second : &Files[std::string(file)];
    LastFile = file;
    return *LastTally;
}

void ProblemList::Add(std::string_view file, int line, std::string_view kind,
                      std::initializer_list<std::string_view> parts) {
    ++Found;
    ++ProblemsByKind[kind];
    Keep(file, line, parts, false);
}

void ProblemList::AddNote(std::string_view file, int line, std::string_view kind,
                          std::initializer_list<std::string_view> parts) {
    ++NotesFound;
    ++NotesByKind[kind];
    Keep(file, line, parts, true);
}

std::vector<KindCount> ProblemList::ByCount(const KindTally& kinds) {
    std::vector<KindCount> counts;
    for (const auto& [kind, count] : kinds)
        counts.push_back({std::string(kind), count});
    std::ranges::stable_sort(
        counts, [](const KindCount& a, const KindCount& b) { return a.Count > b.Count; });
    return counts;
}

void ProblemList::Keep(std::string_view file, int line,
                       std::initializer_list<std::string_view> parts, bool note) {
    Tally& tally = TallyOf(file);
    // Problems and notes share one cap per file: once it is reached, a further one of either kind
    // is only counted.
    if (tally.Kept == ProblemsKeptPerFile) {
        ++(note ? tally.NotesLeftOut : tally.ProblemsLeftOut);
        return;
    }
    ++tally.Kept;
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    Problems.push_back({std::string(file), line, std::move(text), note});
}

std::vector<MapProblem> ProblemList::Sorted() && {
    // Stable, so findings on one line keep the order in which they were added.
    std::ranges::stable_sort(Problems, [](const MapProblem& a, const MapProblem& b) {
        return a.File != b.File ? a.File < b.File : a.Line < b.Line;
    });
    std::vector<MapProblem> sorted;
    sorted.reserve(Problems.size() + Files.size());
    auto next = Problems.begin();
    // Files holds every file that has a finding, kept or left out, in the same name order as the
    // sorted Problems, so one cursor walks both. A file whose findings were all kept gets no
    // summary.
    for (const auto& [file, tally] : Files) {
        for (; next != Problems.end() && next->File == file; ++next)
            sorted.push_back(std::move(*next));
        if (tally.ProblemsLeftOut > 0)
            sorted.push_back({file, 0, LeftOutText(tally.ProblemsLeftOut, "problem")});
        if (tally.NotesLeftOut > 0)
            sorted.push_back({file, 0, LeftOutText(tally.NotesLeftOut, "note"), true});
    }
    return sorted;
}

std::string HexText(std::uint32_t value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    // The digits are filled in from the last place leftward until the value runs out: 0x1F fills
    // two places, giving 0x0000001F.
    std::string text = "0x00000000";
    for (std::size_t i = 9; value != 0; --i, value >>= 4)
        text[i] = Digits[value & 0xF];
    return text;
}
