#include "gas/gas_reader.h"

#include "gas/gas_scanner.h"
#include "text/ascii.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <new>
#include <string>

static_assert(sizeof(GasBlock) <= 32, "a text of tiny blocks costs its blocks' size many times");

namespace {

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

} // namespace

// The header read again as ReadGas read it; then t:type and n:name, in either order, or a plain
// [name]. Other parts are the game's business.
GasBlock::HeaderParts GasBlock::ReadHeaderParts() const {
    HeaderParts parts;
    if (Line == 0)
        return parts;
    GasScanner scanner(Header, Body(), Line, nullptr);
    std::string_view header = scanner.ReadHeader();
    while (true) {
        const std::size_t comma = header.find(',');
        const std::string_view part = WithoutBlanks(header.substr(0, comma));
        const std::string_view key = part.substr(0, 2);
        if (SameTextIgnoringCase(key, "t:"))
            parts.Type = part.substr(2);
        else if (SameTextIgnoringCase(key, "n:"))
            parts.Name = part.substr(2);
        else if (part.find(':') == std::string_view::npos && parts.Name.empty())
            parts.Name = part;
        if (comma == std::string_view::npos)
            return parts;
        header.remove_prefix(comma + 1);
    }
}

std::string_view GasBlock::Type() const {
    return ReadHeaderParts().Type;
}

std::string_view GasBlock::Name() const {
    return ReadHeaderParts().Name;
}

// Only blanks, line breaks and comments stand between a header and its '{'.
int GasBlock::BodyLine() const {
    if (Line == 0)
        return 1;
    return Line + static_cast<int>(std::count(Header, Body(), '\n'));
}

std::optional<GasValue> GasBlock::Find(std::string_view name) const {
    for (const GasValue& value : Values())
        if (SameTextIgnoringCase(value.Name, name))
            return value;
    return std::nullopt;
}

GasValueRange::Iterator GasValueRange::begin() const {
    Iterator it;
    it.At = Block->Body();
    it.End = Block->Resume();
    it.Line = Block->BodyLine();
    it.Inner = Block + 1;
    it.InnerEnd = Block + 1 + Block->Below;
    it.Top = Block->Line == 0;
    it.Done = false;
    it.Next();
    return it;
}

// Every header that ReadGas met inside the block with its "{" is one of its
// blocks, in order, so each is stepped over whole; a header without one, and
// a "{" without a header with its "}", are stepped over as ReadGas stepped
// over them; the "}" that closed the block ends it. Nothing ReadGas read
// inside the block reached past its end.
void GasValueRange::Iterator::Next() {
    GasScanner scanner(At, End, Line, nullptr);
    while (scanner.SkipBlanks()) {
        switch (scanner.Next()) {
        case GasScanner::Statement::RawText:
            scanner.SkipRawText();
            break;
        case GasScanner::Statement::Header:
            scanner.ReadHeader();
            if (!scanner.SkipBlanks() || *scanner.At != '{')
                break;
            if (Inner == InnerEnd) { // never so, as ReadGas met the same blocks
                Done = true;
                return;
            }
            scanner.At = Inner->Resume();
            scanner.Line = Inner->ResumeLine;
            Inner += 1 + Inner->Below;
            break;
        case GasScanner::Statement::OpenBrace:
            ++Loose;
            ++scanner.At;
            break;
        case GasScanner::Statement::CloseBrace:
            if (Loose > 0) {
                --Loose;
            } else if (!Top) {
                Done = true;
                return;
            }
            ++scanner.At;
            break;
        case GasScanner::Statement::Value:
            if (scanner.ReadValue(Current)) {
                At = scanner.At;
                Line = scanner.Line;
                return;
            }
        }
    }
    Done = true;
}

// Blocks go into the document as they open, so that each is followed by the
// blocks inside it; what a block holds is known when it closes. Only a
// header followed by its "{" makes a block: a header without one, or a "{"
// without a header, is reported and makes none, so that a text of faults
// costs no more memory than a text of blocks. What a "{" without a header
// holds belongs to the block around it, and its "}" closes nothing else.
class GasParser {
public:
    GasParser(std::string_view text, const std::function<bool()>& stop)
        : Scanner(text.data(), text.data() + text.size(), 1, &Document.Problems), Stop(stop) {
        // Room for every block the text can hold, each with its "[]{" at
        // least, so that the list is never copied as it grows, which would
        // double a file of tiny blocks' memory; what is not filled is never
        // touched. Counting the braces costs a hundredth of the reading.
        const auto braces = static_cast<std::size_t>(std::ranges::count(text, '{'));
        try {
            Document.AllBlocks.reserve(std::min(braces, text.size() / 3) + 1);
        } catch (const std::bad_alloc&) {
            // The list grows as it is filled instead.
        }
        assert(text.size() <= std::numeric_limits<std::uint32_t>::max());
        GasBlock& root = Document.AllBlocks.emplace_back();
        root.Header = text.data();
        root.ResumeOffset = static_cast<std::uint32_t>(text.size());
    }

    GasDocument Run() {
        for (std::size_t count = 1; !Ended && Scanner.SkipBlanks(); ++count) {
            if (count % StopInterval == 0 && Stop && Stop()) {
                Ended = true;
                break;
            }
            switch (Scanner.Next()) {
            case GasScanner::Statement::RawText:
                Scanner.SkipRawText();
                break;
            case GasScanner::Statement::Header:
                Header();
                break;
            case GasScanner::Statement::OpenBrace:
                Scanner.Fail(Scanner.Line, {"a '{' without a block header before it"});
                Open(NoBlock, {});
                break;
            case GasScanner::Statement::CloseBrace:
                if (Opened.empty()) {
                    Scanner.Fail(Scanner.Line, {"a '}' that closes no block"});
                    ++Scanner.At;
                } else {
                    ++Scanner.At;
                    Close();
                }
                break;
            case GasScanner::Statement::Value:
                Value();
            }
        }
        // A reading ended early ends every block where it stopped, so that
        // nothing past that point is read from them.
        if (!Ended)
            Scanner.At = Scanner.End;
        while (!Opened.empty()) {
            if (!Ended)
                ReportNeverClosed(Opened.back());
            Close();
        }
        GasBlock& root = Document.AllBlocks.front();
        root.ResumeOffset = static_cast<std::uint32_t>(Scanner.At - root.Header);
        root.Below = static_cast<std::uint32_t>(Document.AllBlocks.size() - 1);
        std::ranges::stable_sort(Document.Problems.Kept, {}, &GasError::Line);
        return std::move(Document);
    }

private:
    static constexpr std::size_t StopInterval = 4096;
    static constexpr std::size_t NoBlock = 0; // the root's place, which no "{" opens

    struct OpenBlock {
        std::size_t Index = NoBlock; // in the document; NoBlock for a "{" without a header
        std::size_t Owner = 0;       // the block its values and blocks belong to
        std::string_view Header;
        int Line = 0;
    };

    void ReportNeverClosed(const OpenBlock& open) {
        if (open.Index == NoBlock)
            Scanner.Fail(open.Line, {"the '{' here is never closed"});
        else
            Scanner.Fail(open.Line, {"the block [", open.Header, "] is never closed"});
    }

    std::size_t Owner() const { return Opened.empty() ? 0 : Opened.back().Owner; }

    void Header() {
        GasBlock block;
        block.Header = Scanner.At;
        block.Line = Scanner.Line;
        const std::string_view header = Scanner.ReadHeader();
        if (!Scanner.SkipBlanks() || *Scanner.At != '{') {
            Scanner.Fail(block.Line, {"the block [", header, "] has no '{' after it"});
            return;
        }
        if (TooDeep())
            return;
        ++Document.AllBlocks[Owner()].InnerCount;
        Document.AllBlocks.push_back(block);
        Open(Document.AllBlocks.size() - 1, header);
    }

    // At a "{" that would open one block too many: the reading ends there.
    bool TooDeep() {
        if (Opened.size() < GasDeepestBlock)
            return false;
        Scanner.Fail(Scanner.Line, {"blocks nested more than ", std::to_string(GasDeepestBlock),
                                    " deep: the rest of the file is not read"});
        Ended = true;
        return true;
    }

    // At the "{" of the block at index, or of none.
    void Open(std::size_t index, std::string_view header) {
        if (index == NoBlock && TooDeep())
            return;
        const int line = index == NoBlock ? Scanner.Line : Document.AllBlocks[index].Line;
        ++Scanner.At;
        if (index != NoBlock) {
            GasBlock& block = Document.AllBlocks[index];
            block.BodyOffset = static_cast<std::uint32_t>(Scanner.At - block.Header);
        }
        Opened.push_back({index, index == NoBlock ? Owner() : index, header, line});
    }

    // Past the "}", or where the reading ended.
    void Close() {
        const std::size_t index = Opened.back().Index;
        Opened.pop_back();
        if (index == NoBlock)
            return;
        GasBlock& block = Document.AllBlocks[index];
        block.ResumeOffset = static_cast<std::uint32_t>(Scanner.At - block.Header);
        block.ResumeLine = Scanner.Line;
        block.Below = static_cast<std::uint32_t>(Document.AllBlocks.size() - index - 1);
    }

    void Value() {
        GasValue value;
        if (Scanner.ReadValue(value) && Owner() == 0)
            Scanner.Fail(value.Line, {"the value '", value.Name, "' stands outside every block"});
    }

    GasDocument Document;
    GasScanner Scanner;
    const std::function<bool()>& Stop;
    std::vector<OpenBlock> Opened;
    bool Ended = false; // before the end of the text, with its open blocks unreported
};

GasDocument ReadGas(std::string_view text, const std::function<bool()>& stop) {
    return GasParser(text, stop).Run();
}
