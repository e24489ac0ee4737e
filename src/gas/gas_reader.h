#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads the text of one gas file into its tree of blocks and values, as the
// world editor and Terrasow write them:
//
//   [t:snode,n:0x00A0B0C0]         a block: type and name, or [name] alone
//   {                              (the brace may share the header's line)
//       x guid = 0x00A0B0C0;       a value, typed by one letter or not
//       * = lf_dirt;               a list entry: its name is "*"
//       description = "two         a quoted value, which may span lines
//   lines";
//       code = [[ raw ; text ]];   raw text, which may span lines too
//   }
//
// Blanks and TABs may stand anywhere between the parts, a line may hold
// several values, and "//" and "/* */" are comments outside quotes and raw
// text. Lines end with CR LF or LF alone.
//
// Every view points into the text handed to ReadGas, which must outlive the
// document and everything taken from it.

// One value: `type name = text;`.
struct GasValue {
    std::string_view Type; // "x", "b", "f"...; empty for a value without one
    std::string_view Name;
    // Without the blanks around it; for a quoted value, what stands between
    // the quotes, and for raw text what stands between [[ and ]].
    std::string_view Text;
    int Line = 0; // of the name, counted from 1
};

class GasBlock;

// The values of one block, in file order. A large file holds millions of
// them, so the document keeps none: they are read again from the text as the
// range is walked, just as ReadGas read them, blocks inside stepped over.
class GasValueRange {
public:
    class Iterator {
    public:
        using value_type = GasValue;
        using difference_type = std::ptrdiff_t;

        const GasValue& operator*() const { return Current; }
        const GasValue* operator->() const { return &Current; }
        Iterator& operator++() {
            Next();
            return *this;
        }
        void operator++(int) { Next(); }
        bool operator==(std::default_sentinel_t) const { return Done; }

    private:
        friend class GasValueRange;
        void Next();

        GasValue Current;
        const char* At = nullptr;
        const char* End = nullptr;
        const GasBlock* Inner = nullptr; // the next block inside, to step over
        const GasBlock* InnerEnd = nullptr;
        int Line = 0;
        std::size_t Loose = 0; // the '{' without a header open within the block
        bool Top = false;      // the document's root, which a '}' does not end
        bool Done = true;
    };

    explicit GasValueRange(const GasBlock& block) : Block(&block) {}
    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    const GasBlock* Block;
};

// The blocks inside a block, in file order. A document keeps its blocks in
// file order, each followed by the blocks inside it, so the next one lies
// past all of those.
class GasBlockRange {
public:
    class Iterator {
    public:
        using value_type = GasBlock;
        using difference_type = std::ptrdiff_t;

        const GasBlock& operator*() const { return *At; }
        const GasBlock* operator->() const { return At; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(const Iterator&) const = default;

    private:
        friend class GasBlockRange;
        const GasBlock* At = nullptr;
    };

    explicit GasBlockRange(const GasBlock& block) : Block(&block) {}
    Iterator begin() const;
    Iterator end() const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }

private:
    const GasBlock* Block;
};

// One block: its header's type and name, and what stands between its braces.
// A hostile text may be nothing but blocks of four bytes, "[]{}", so a block
// keeps only where it lies in the text, in 32 bytes: its type and name are
// read again from its header when asked for.
class GasBlock {
public:
    // "snode" of [t:snode,n:0x00A0B0C0]; empty for [name] and for the root.
    std::string_view Type() const;
    // "0x00A0B0C0" there; "door*" of [door*]; empty for the root.
    std::string_view Name() const;

    GasBlockRange Blocks() const { return GasBlockRange(*this); }
    // Every block inside it at any depth, in file order: each block is
    // followed by all of its own, so a walk needs no recursion.
    std::span<const GasBlock> AllInside() const;
    GasValueRange Values() const { return GasValueRange(*this); }
    // The first value of that name, ASCII case aside.
    std::optional<GasValue> Find(std::string_view name) const;

private:
    friend class GasParser;
    friend class GasBlockRange;
    friend class GasValueRange;

    struct HeaderParts {
        std::string_view Type;
        std::string_view Name;
    };
    HeaderParts ReadHeaderParts() const;
    const char* Body() const { return Header + BodyOffset; }
    // Where the reading of the block around it goes on: past its '}', or
    // where the reading of the text ended when it has none.
    const char* Resume() const { return Header + ResumeOffset; }
    int BodyLine() const;

    // Its '[', or the text's start for the root. The offsets below count
    // from there: ReadGas reads no text of 4 GiB or more.
    const char* Header = nullptr;
    std::uint32_t BodyOffset = 0; // just past its '{'
    std::uint32_t ResumeOffset = 0;
    int ResumeLine = 0;
    std::uint32_t InnerCount = 0; // the blocks right inside it
    std::uint32_t Below = 0;      // all blocks inside it, at any depth

public:
    // Last, beside the 32-bit counts, so that it takes no room of its own.
    int Line = 0; // of the header; 0 for the document's root
};

inline GasBlockRange::Iterator& GasBlockRange::Iterator::operator++() {
    At += 1 + At->Below;
    return *this;
}

inline GasBlockRange::Iterator GasBlockRange::begin() const {
    Iterator it;
    it.At = Block + 1;
    return it;
}

inline GasBlockRange::Iterator GasBlockRange::end() const {
    Iterator it;
    it.At = Block + 1 + Block->Below;
    return it;
}

inline std::size_t GasBlockRange::size() const {
    return Block->InnerCount;
}

inline std::span<const GasBlock> GasBlock::AllInside() const {
    return {this + 1, Below};
}

// What could not be read, on the line where it starts.
struct GasError {
    int Line = 0;
    std::string Message;
};

// A hostile text may hold millions of faults: the reader keeps this many in
// full and only counts the others.
inline constexpr std::size_t GasErrorsKept = 1000;

// Blocks inside blocks inside blocks: the game's files nest a handful deep.
// A block opened deeper than this ends the reading of the text.
inline constexpr std::size_t GasDeepestBlock = 1000;

struct GasErrorList {
    std::vector<GasError> Kept;
    std::size_t LeftOut = 0; // found past the first GasErrorsKept
};

class GasDocument {
public:
    GasDocument(GasDocument&&) = default;
    GasDocument& operator=(GasDocument&&) = default;
    GasDocument(const GasDocument&) = delete; // its blocks lie side by side in its storage
    GasDocument& operator=(const GasDocument&) = delete;

    // The file as a whole: its blocks are the top-level blocks. A value
    // outside every block is an error, but is kept here.
    const GasBlock& Root() const { return AllBlocks.front(); }
    // The first GasErrorsKept found, in order of lines; empty when the whole
    // text was read.
    const std::vector<GasError>& Errors() const { return Problems.Kept; }
    // How many more were found.
    std::size_t ErrorsLeftOut() const { return Problems.LeftOut; }

private:
    friend class GasParser;
    GasDocument() = default;

    std::vector<GasBlock> AllBlocks; // the root first, then in file order
    GasErrorList Problems;
};

// Reads the whole text. What cannot be read is not thrown but recorded, and
// reading goes on after it wherever the rest can still be told apart:
//   - a value without ";" before its line ends or before a brace, or cut
//     short by a "//" comment, or by a "/*" comment that more of the value
//     follows: the value is kept up to there, and reading goes on after it;
//   - a '"' inside a value that does not start with one, with no '"' after
//     it on its line to close it: the world editor writes calls with quoted
//     arguments as bare values, action* = f("a",1); and such a value runs to
//     the ';' outside its quotes;
//   - a quoted value or raw text that never ends, or an unclosed "/*": the
//     rest of the file is lost;
//   - a block opened more than GasDeepestBlock deep: the rest of the file is
//     lost, and the blocks open there are closed without a word;
//   - a block never closed: it is closed at the end of the file;
//   - a "}" that closes no block: it is skipped;
//   - a header without "]", a header not followed by "{" (it makes no
//     block), a "{" without a header (it makes none either: what it holds up
//     to its "}" belongs to the block around it), a line that is neither a
//     block nor a value.
// The reading ends early, as at the end of the text, once `stop` (asked
// every few thousand statements) says so. Time and memory grow linearly
// with the text, whatever it holds. The text must be shorter than 4 GiB
// (a longer one is a fault of the caller). Throws nothing but std::bad_alloc.
GasDocument ReadGas(std::string_view text, const std::function<bool()>& stop = {});
