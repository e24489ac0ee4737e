#include "gas/gas_reader.h"

#include "gas/gas_scanner.h"
#include "text/ascii.h"

#include <algorithm>
#include <string>

std::optional<GasValue> GasBlock::Find(std::string_view name) const {
    for (const GasValue& value : Values())
        if (SameTextIgnoringCase(value.Name, name))
            return value;
    return std::nullopt;
}

GasValueRange::Iterator GasValueRange::begin() const {
    Iterator it;
    if (!Block->Body)
        return it;
    it.At = Block->Body;
    it.End = Block->Resume;
    it.Line = Block->BodyLine;
    it.Inner = Block + 1;
    it.InnerEnd = Block + 1 + Block->Below;
    it.Top = Block->Line == 0;
    it.Done = false;
    it.Next();
    return it;
}

// Every header and every "{" that ReadGas met inside the block is one of its
// blocks, in order, so each is stepped over whole; the "}" that closed the
// block ends it. Nothing ReadGas read inside the block reached past its end.
void GasValueRange::Iterator::Next() {
    GasScanner scanner(At, End, Line, nullptr);
    while (scanner.SkipBlanks()) {
        switch (scanner.Next()) {
        case GasScanner::Statement::RawText:
            scanner.SkipRawText();
            break;
        case GasScanner::Statement::Header:
        case GasScanner::Statement::OpenBrace:
            if (Inner == InnerEnd) { // never so, as ReadGas met the same blocks
                Done = true;
                return;
            }
            scanner.At = Inner->Resume;
            scanner.Line = Inner->ResumeLine;
            Inner += 1 + Inner->Below;
            break;
        case GasScanner::Statement::CloseBrace:
            if (!Top) {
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

namespace {

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

} // namespace

// Blocks go into the document as they open, so that each is followed by the
// blocks inside it; what a block holds is known when it closes.
class GasParser {
public:
    GasParser(std::string_view text, const std::function<bool()>& stop)
        : Scanner(text.data(), text.data() + text.size(), 1, &Document.Problems), Stop(stop) {
        // Room for the blocks of a file of small blocks, such as our node
        // lists, so that a large one is not copied as it grows; what is not
        // filled is never touched.
        Document.AllBlocks.reserve(text.size() / 64 + 1);
        GasBlock& root = Document.AllBlocks.emplace_back();
        root.Body = text.data();
        root.BodyLine = 1;
        root.Resume = Scanner.End;
    }

    GasDocument Run() {
        for (std::size_t count = 1; Scanner.SkipBlanks(); ++count) {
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
                Open(Add({}), {});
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
        Scanner.At = Scanner.End;
        while (!Opened.empty()) {
            if (!Ended)
                ReportNeverClosed(Opened.back());
            Close();
        }
        Document.AllBlocks.front().Below =
            static_cast<std::uint32_t>(Document.AllBlocks.size() - 1);
        std::ranges::stable_sort(Document.Problems.Kept, {}, &GasError::Line);
        return std::move(Document);
    }

private:
    static constexpr std::size_t StopInterval = 4096;

    struct OpenBlock {
        std::size_t Index = 0; // in the document
        std::string_view Header;
    };

    void ReportNeverClosed(const OpenBlock& open) {
        const int line = Document.AllBlocks[open.Index].Line;
        if (open.Header.empty())
            Scanner.Fail(line, {"the '{' here is never closed"});
        else
            Scanner.Fail(line, {"the block [", open.Header, "] is never closed"});
    }

    // A new block inside the one open; where it is.
    std::size_t Add(const GasBlock& block) {
        ++Document.AllBlocks[Opened.empty() ? 0 : Opened.back().Index].InnerCount;
        Document.AllBlocks.push_back(block);
        return Document.AllBlocks.size() - 1;
    }

    void Header() {
        GasBlock block;
        block.Line = Scanner.Line;
        const std::string_view header = Scanner.ReadHeader();
        NameParts(block, header);
        block.Resume = Scanner.At;
        block.ResumeLine = Scanner.Line;
        const std::size_t index = Add(block);
        if (Scanner.SkipBlanks() && *Scanner.At == '{')
            Open(index, header);
        else
            Scanner.Fail(block.Line, {"the block [", header, "] has no '{' after it"});
    }

    // t:type and n:name, in either order, or a plain [name]; other parts are
    // the game's business.
    static void NameParts(GasBlock& block, std::string_view header) {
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
                return;
            header.remove_prefix(comma + 1);
        }
    }

    // At the "{" of the block at index, a header's or one without.
    void Open(std::size_t index, std::string_view header) {
        GasBlock& block = Document.AllBlocks[index];
        if (block.Line == 0)
            block.Line = Scanner.Line;
        if (Opened.size() == GasDeepestBlock) {
            Scanner.Fail(Scanner.Line, {"blocks nested more than ", std::to_string(GasDeepestBlock),
                                        " deep: the rest of the file is not read"});
            block.Resume = Scanner.End; // as for a block that is never closed
            Scanner.At = Scanner.End;
            Ended = true;
            return;
        }
        ++Scanner.At;
        block.Body = Scanner.At;
        block.BodyLine = Scanner.Line;
        Opened.push_back({index, header});
    }

    // Past the "}", or at the end of the text.
    void Close() {
        const std::size_t index = Opened.back().Index;
        Opened.pop_back();
        GasBlock& block = Document.AllBlocks[index];
        block.Resume = Scanner.At;
        block.ResumeLine = Scanner.Line;
        block.Below = static_cast<std::uint32_t>(Document.AllBlocks.size() - index - 1);
    }

    void Value() {
        GasValue value;
        if (Scanner.ReadValue(value) && Opened.empty())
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
