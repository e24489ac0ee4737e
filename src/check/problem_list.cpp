#include "check/problem_list.h"

#include <algorithm>

std::string ProblemLine(const MapProblem& problem) {
    std::string line = problem.File;
    if (problem.Line > 0)
        line.append(":").append(std::to_string(problem.Line));
    return line.append(": ").append(problem.Text);
}

void ProblemList::Add(std::string_view file, int line,
                      std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    Problems.push_back({std::string(file), line, std::move(text)});
}

std::vector<MapProblem> ProblemList::Sorted() && {
    std::ranges::stable_sort(Problems, [](const MapProblem& a, const MapProblem& b) {
        return a.File != b.File ? a.File < b.File : a.Line < b.Line;
    });
    return std::move(Problems);
}

std::string HexText(std::uint32_t value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "0x00000000";
    for (std::size_t i = 9; value != 0; --i, value >>= 4)
        text[i] = Digits[value & 0xF];
    return text;
}
