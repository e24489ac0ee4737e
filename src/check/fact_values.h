#pragma once

#include "check/problem_list.h"
#include "check/stop_test.h"
#include "gas/gas_reader.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

// The file that facts are being taken from, for the problems found in it.
struct FactFile {
    std::string_view Name; // relative to the map folder
    int Index = 0;         // in MapFacts::Files
    ProblemList& Problems;
    const StopTest& Stop; // for the loops over a file's many blocks

    void Report(int line, std::initializer_list<std::string_view> parts) const {
        Problems.Add(Name, line, parts);
    }
};

// The numbers values hold. Each reports a value that holds none, naming it as
// `what` ("the region's guid"), and gives nothing for it. A whole number may
// be decimal or hexadecimal.
std::optional<std::uint32_t> HexOf(std::string_view text, int line, const FactFile& file,
                                   std::string_view what);
std::optional<std::int32_t> IntegerOf(std::string_view text, int line, const FactFile& file,
                                      std::string_view what);
// The node at the end of a position "x,y,z,0xNODE".
std::optional<std::uint32_t> PositionNode(const GasValue& position, const FactFile& file);

// The first of the blocks with that type, ASCII case aside, or null.
const GasBlock* FirstOfType(const GasBlockRange& blocks, std::string_view type);
