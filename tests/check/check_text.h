#pragma once

#include "check/map_check.h"
#include "check/problem_list.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Every problem of a check as the command line prints it.
inline std::vector<std::string> Lines(const MapCheck& check) {
    std::vector<std::string> lines;
    for (const MapProblem& problem : check.Problems)
        lines.push_back(ProblemLine(problem));
    return lines;
}

// A number as the gas files write identifiers: 0x and eight upper-case digits.
inline std::string Hex(std::uint32_t value) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}
