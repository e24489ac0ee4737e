#pragma once

#include "map/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// A layout's objects as text, a line each, and comparisons of such lines
// that show which objects differ. The reals are written in the fewest digits
// that read back to the same bits: two layouts of the same text are the
// same, draw for draw.

inline std::string KindText(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Rock:
        return "rock";
    case ObjectKind::Tree:
        return "tree";
    case ObjectKind::Foliage:
        return "foliage";
    }
    return std::to_string(static_cast<int>(kind));
}

inline std::string ShortestText(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The column titles, then each object in order.
inline std::vector<std::string> LayoutLines(const RegionLayout& layout) {
    std::vector<std::string> lines{"kind row i j x z orientation scale"};
    for (const LaidObject& object : layout.Objects) {
        std::string line = KindText(object.Kind) + ' ' + std::to_string(object.Row) + ' ' +
                           std::to_string(object.I) + ' ' + std::to_string(object.J);
        for (const double value : {object.X, object.Z, object.Orientation, object.Scale})
            line += ' ' + ShortestText(value);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Passes when the lines are the same; otherwise says how many differ, and
// which are the first few, by line number (from 1).
inline testing::AssertionResult SameLines(const std::vector<std::string>& expected,
                                          const std::vector<std::string>& actual) {
    constexpr std::size_t Shown = 5;
    const auto at = [](const std::vector<std::string>& lines, std::size_t k) {
        return k < lines.size() ? lines[k] : std::string("(no line)");
    };
    std::size_t differing = 0;
    std::string shown;
    for (std::size_t k = 0; k < std::max(expected.size(), actual.size()); ++k) {
        if (k < expected.size() && k < actual.size() && expected[k] == actual[k])
            continue;
        if (++differing <= Shown)
            shown += "\n  line " + std::to_string(k + 1) + "\n    expected: " + at(expected, k) +
                     "\n    actual:   " + at(actual, k);
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << differing << " of " << std::max(expected.size(), actual.size()) << " lines differ";
    if (expected.size() != actual.size())
        failure << " (expected " << expected.size() << " lines, got " << actual.size() << ")";
    return failure << shown;
}

// Compares the lines with those of the named file in the test program's
// data folder. With TERRASOW_UPDATE_GOLDEN set, writes the file first.
inline testing::AssertionResult MatchesDataFile(const std::vector<std::string>& lines,
                                                const std::string& name) {
    const std::string path = std::string(TERRASOW_TEST_DATA) + "/" + name;
    if (std::getenv("TERRASOW_UPDATE_GOLDEN")) {
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines)
            out << line << '\n';
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return testing::AssertionFailure() << "cannot read " << path;
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    return SameLines(expected, lines) << "\n  The expected lines are in " << path
                                      << "; TERRASOW_UPDATE_GOLDEN=1 writes them afresh.";
}
