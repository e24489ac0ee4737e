#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One thing wrong with a map, where it was found.
struct MapProblem {
    std::string File; // relative to the map folder, its parts joined by "/"
    int Line = 0;     // counted from 1; 0 when it is the whole file's
    std::string Text;

    bool operator==(const MapProblem&) const = default;
};

// "<file>:<line>: <text>", or "<file>: <text>" for the whole file's.
std::string ProblemLine(const MapProblem& problem);

// Problems as the check finds them, each told in parts.
class ProblemList {
public:
    void Add(std::string_view file, int line, std::initializer_list<std::string_view> parts);
    // By file, then by line; those of one line in the order found.
    std::vector<MapProblem> Sorted() &&;
    bool Empty() const { return Problems.empty(); }

private:
    std::vector<MapProblem> Problems;
};

// "0x" and eight upper-case hexadecimal digits, as the files write
// identifiers.
std::string HexText(std::uint32_t value);
