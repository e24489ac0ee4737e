#include "gas/gas_reader.h"

#include "gas/gas_scanner.h"
#include "text/ascii.h"

#include <cassert>
#include <string>

namespace {

constexpr std::size_t StopInterval = 4096;

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

GasBlock HeaderParts(std::string_view header, int line) {
    GasBlock block;
    block.Line = line;
    while (true) {
        const std::size_t comma = header.find(',');
        const std::string_view part = WithoutBlanks(header.substr(0, comma));
        const std::string_view key = part.substr(0, 2);
        if (SameTextIgnoringCase(key, "t:"))
            block.Type = part.substr(2);
        else if (SameTextIgnoringCase(key, "n:"))
            block.Name = part.substr(2);
        else if (part.find(':') == std::string_view::npos && block.Name.empty())
            block.Name = part;
        if (comma == std::string_view::npos)
            return block;
        header.remove_prefix(comma + 1);
    }
}

} // namespace

GasReader::GasReader(std::string_view text, GasFaults faults, std::function<bool()> stop)
    : Faults(std::move(faults)), Stop(std::move(stop)) {
    Scanner = std::make_unique<GasScanner>(text.data(), text.data() + text.size(), Faults);
}

GasReader::~GasReader() = default;

// Only a header followed by its "{" makes a block: a header without one, or
// a "{" without a header, is told and makes none. What a "{" without a
// header holds belongs to the block around it, and its "}" closes nothing
// else. A block is handed out when it opens right inside the one entered;
// while the reading stands deeper, in blocks not entered, it hands out
// nothing.
std::optional<GasItem> GasReader::Next() {
    GasScanner& scanner = *Scanner;
    while (true) {
        if (Finished) {
            if (Entered > 0)
                --Entered;
            return std::nullopt;
        }
        if (++Statements % StopInterval == 0 && Stop && Stop())
            Ended = true;
        if (Ended || !scanner.SkipBlanks()) {
            EndOfText();
            continue;
        }
        switch (scanner.Next()) {
        case GasScanner::Statement::RawText:
            scanner.SkipRawText();
            break;
        case GasScanner::Statement::Header:
            if (const std::optional<GasBlock> block = Header(); block && Blocks == Entered + 1)
                return GasItem{true, *block, {}};
            break;
        case GasScanner::Statement::OpenBrace:
            scanner.Fail(scanner.Line, {"a '{' without a block header before it"});
            OpenLoose();
            break;
        case GasScanner::Statement::CloseBrace:
            if (Opened.empty()) {
                scanner.Fail(scanner.Line, {"a '}' that closes no block"});
                ++scanner.At;
                break;
            }
            ++scanner.At;
            if (Close() && Blocks < Entered) {
                --Entered;
                return std::nullopt;
            }
            break;
        case GasScanner::Statement::Value:
            GasValue value;
            if (!scanner.ReadValue(value))
                break;
            if (Blocks == 0)
                scanner.Fail(value.Line,
                             {"the value '", value.Name, "' stands outside every block"});
            if (Blocks == Entered)
                return GasItem{false, {}, value};
        }
    }
}

void GasReader::Enter() {
    assert(Blocks == Entered + 1 && "Enter only right after Next has handed out a block");
    ++Entered;
}

void GasReader::ReadToEnd() {
    Entered = 0;
    while (Next()) {
    }
}

std::optional<GasBlock> GasReader::Header() {
    GasScanner& scanner = *Scanner;
    const int line = scanner.Line;
    const std::string_view header = scanner.ReadHeader();
    if (!scanner.SkipBlanks() || *scanner.At != '{') {
        scanner.Fail(line, {"the block [", header, "] has no '{' after it"});
        return std::nullopt;
    }
    if (TooDeep())
        return std::nullopt;
    ++scanner.At;
    Opened.push_back({true, header, line});
    ++Blocks;
    return HeaderParts(header, line);
}

// At a "{" that would open one block too many: the reading ends there.
bool GasReader::TooDeep() {
    if (Opened.size() < GasDeepestBlock)
        return false;
    Scanner->Fail(Scanner->Line, {"blocks nested more than ", std::to_string(GasDeepestBlock),
                                  " deep: the rest of the file is not read"});
    Ended = true;
    return true;
}

void GasReader::OpenLoose() {
    if (TooDeep())
        return;
    Opened.push_back({false, {}, Scanner->Line});
    ++Scanner->At;
}

// Past a "}": whether it closed a block.
bool GasReader::Close() {
    const bool block = Opened.back().IsBlock;
    Opened.pop_back();
    if (block)
        --Blocks;
    return block;
}

// Every block still open ends here; only a text read to its end tells them.
void GasReader::EndOfText() {
    for (auto open = Opened.rbegin(); !Ended && open != Opened.rend(); ++open) {
        if (open->IsBlock)
            Scanner->Fail(open->Line, {"the block [", open->Header, "] is never closed"});
        else
            Scanner->Fail(open->Line, {"the '{' here is never closed"});
    }
    Opened.clear();
    Blocks = 0;
    Finished = true;
}
