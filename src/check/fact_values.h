#pragma once

#include "check/problem_list.h"
#include "gas/gas_reader.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

// The file that facts are being taken from, for the problems found in it.
struct FactFile {
    std::string_view Name; // relative to the map folder
    int Index = 0;         // in MapFacts::Files
    ProblemList& Problems;

    void Report(int line, std::string_view kind,
                std::initializer_list<std::string_view> parts) const {
        Problems.Add(Name, line, kind, parts);
    }
};

// The numbers values hold. Each reports a value that holds none, naming it as
// `what` ("the region's guid"), and gives nothing for it: a number in its
// form that lies beyond the range it takes is out of range, anything else is
// no number. A whole number may be decimal or hexadecimal.
std::optional<std::uint32_t> HexOf(std::string_view text, int line, const FactFile& file,
                                   std::string_view what);
std::optional<std::int32_t> IntegerOf(std::string_view text, int line, const FactFile& file,
                                      std::string_view what);

// One number of a list such as "0x00A0B0C2,5": an identifier, hexadecimal,
// or a whole number; `What` names it in a problem ("the stitch's door").
struct NumberField {
    bool Hex = false;
    std::string_view What;
};

// The numbers of the list, one for each of `fields` and as each says; nothing
// when one is not there, reported: a field beyond its range as HexOf and
// IntegerOf report it, anything else as "<noun> '<text>' is not <shape>".
std::optional<std::vector<std::int64_t>> NumbersOf(const GasValue& list, std::string_view noun,
                                                   std::initializer_list<NumberField> fields,
                                                   std::string_view shape, const FactFile& file);

// The node at the end of a position "x,y,z,0xNODE".
std::optional<std::uint32_t> PositionNode(const GasValue& position, const FactFile& file);

// Reads the top level of the text up to the first block that `wanted` takes,
// and enters it; nothing, with the text read to its end, when none is.
template <class Wanted> std::optional<GasBlock> EnterFirst(GasReader& gas, Wanted wanted) {
    while (const std::optional<GasItem> item = gas.Next()) {
        if (item->IsBlock && wanted(item->Block)) {
            gas.Enter();
            return item->Block;
        }
    }
    return std::nullopt;
}
