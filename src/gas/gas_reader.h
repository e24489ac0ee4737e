#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// Reads the text of one gas file statement by statement, in file order, as
// the world editor and Terrasow write it:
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
// A node list holds millions of blocks, and a hostile text may be nothing
// but blocks of four bytes, "[]{}": the reading keeps none of them, only the
// blocks open around the statement it stands at, so a text of any size is
// read in the memory of its nesting, which is bounded. Every view it hands
// out points into the text, which must outlive them.

// One value: `type name = text;`.
struct GasValue {
    std::string_view Type; // "x", "b", "f"...; empty for a value without one
    std::string_view Name;
    // Without the blanks around it; for a quoted value, what stands between
    // the quotes, and for raw text what stands between [[ and ]].
    std::string_view Text;
    int Line = 0; // of the name, counted from 1
};

// A block's header, with t:type and n:name in either order, or a plain
// [name]; other parts are the game's business.
struct GasBlock {
    std::string_view Type; // "snode" of [t:snode,n:0x00A0B0C0]; empty for [name]
    std::string_view Name; // "0x00A0B0C0" there; "door*" of [door*]
    int Line = 0;          // of the header
};

// A statement the reading hands out: a value, or a block at its '{'.
struct GasItem {
    bool IsBlock = false;
    GasBlock Block; // when IsBlock
    GasValue Value; // otherwise
};

// Where the reading tells what it cannot read, as it meets it: the line the
// fault starts on, and its message in parts, joined only by a caller that
// keeps it.
using GasFaults = std::function<void(int line, std::initializer_list<std::string_view> parts)>;

// Blocks inside blocks inside blocks: the game's files nest a handful deep.
// A block opened deeper than this ends the reading of the text.
inline constexpr std::size_t GasDeepestBlock = 1000;

// Lines are counted up to this one; whatever stands further down a longer
// text is told on it. No map file Terrasow writes comes near it.
inline constexpr int GasLastLine = INT_MAX;

class GasScanner;

// Reads one text. What cannot be read is told to the faults and not thrown,
// and the reading goes on after it wherever the rest can still be told
// apart:
//   - a value without ";" before its line ends or before a brace, or cut
//     short by a "//" comment, or by a "/*" comment that more of the value
//     follows: the value is kept up to there, and reading goes on after it;
//   - a '"' inside a value that does not start with one, with no '"' after
//     it on its line to close it: the world editor writes calls with quoted
//     arguments as bare values, action* = f("a",1); and such a value runs to
//     the ';' outside its quotes;
//   - a quoted value or raw text that never ends, or an unclosed "/*": the
//     rest of the text is lost;
//   - a block opened more than GasDeepestBlock deep: the rest of the text is
//     lost, and the blocks open there end without a word;
//   - a block never closed: it ends with the text, and is told then;
//   - a "}" that closes no block: it is skipped;
//   - a header without "]", a header not followed by "{" (it makes no
//     block), a "{" without a header (it makes none either: what it holds up
//     to its "}" belongs to the block around it), a line that is neither a
//     block nor a value, a value outside every block (which is handed out
//     all the same).
// The reading ends early, as at the end of the text, once `stop` (asked
// every few thousand statements) says so. Time grows linearly with the text
// and memory with its deepest nesting, whatever it holds. Throws nothing but
// std::bad_alloc.
class GasReader {
public:
    explicit GasReader(std::string_view text, GasFaults faults = {},
                       std::function<bool()> stop = {});
    ~GasReader();
    GasReader(const GasReader&) = delete;
    GasReader& operator=(const GasReader&) = delete;

    // The next value or block right inside the block the reading is in (at
    // first, the text's top level), or nothing at that block's "}" or the
    // end of the text, after which the reading is in the block around it
    // again; at the top level nothing means the end, for good. A block handed
    // out is read through on the next call, its faults told and nothing of
    // it handed out, unless Enter is called first.
    std::optional<GasItem> Next();
    // Into the block that Next has just handed out.
    void Enter();
    // The blocks entered that have not ended: 0 at the top level.
    std::size_t Depth() const { return Entered; }
    // Reads the rest of the text, for its faults.
    void ReadToEnd();

private:
    struct Open {
        bool IsBlock = false; // false for a "{" without a header
        std::string_view Header;
        int Line = 0;
    };

    std::optional<GasBlock> Header();
    bool TooDeep();
    void OpenLoose();
    bool Close();
    void EndOfText();

    std::unique_ptr<GasScanner> Scanner;
    GasFaults Faults;
    std::function<bool()> Stop;
    std::vector<Open> Opened;
    std::size_t Blocks = 0; // among Opened, those with a header
    // The blocks entered: while Blocks is more, the reading stands inside one
    // not entered, and hands out nothing.
    std::size_t Entered = 0;
    std::size_t Statements = 0;
    bool Ended = false;    // before the end of the text, with its open blocks untold
    bool Finished = false; // every open block has ended with the text
};
