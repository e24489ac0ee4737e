/*
 * Cuts a gas text into the statements GasReader asks for, moving one pointer, At, toward End,
 * counting lines as it passes newlines and reporting faults through Fail without throwing.
 * SkipBlanks must return true before Next classifies the character at At; ReadHeader, SkipRawText
 * or ReadValue then consumes the statement, and ReadValue hands the text after '=' to Quoted, Raw
 * or Bare. Every view it returns points into the scanned text.
 */
#include "gas/gas_scanner.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

// The characters where a scan must look closer; a file is mostly other ones.
constexpr std::array<bool, 256> Stops(std::string_view stops) {
    // Indexed by the character as unsigned char, so bytes above 127 land in the table's upper half
    // instead of at a negative index.
    std::array<bool, 256> table{};
    for (const char c : stops)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}
// A bare value stops at ';', a line end or a brace, and looks closer at quotes and slashes; a name
// also stops at '=' and at '['.
constexpr auto ValueStops = Stops(";\r\n\"/{}");
constexpr auto NameStops = Stops("=;\r\n\"/{}[");

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(const char* begin, const char* end) {
    while (begin < end && IsBlank(*begin))
        ++begin;
    // A trailing CR is dropped as well, so a header or value on a CR LF line ends before it.
    while (end > begin && (IsBlank(end[-1]) || end[-1] == '\r'))
        --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

std::string_view Trimmed(std::string_view text) {
    return Trimmed(text.data(), text.data() + text.size());
}

// What a message shows of a text that may be long.
std::string Shown(std::string_view text) {
    constexpr std::size_t Longest = 40;
    // A 50-character text is shown as its first 40 characters followed by "...".
    std::string shown(text.substr(0, Longest));
    if (text.size() > Longest)
        shown += "...";
    return shown;
}

} // namespace

void GasScanner::Fail(int line, std::initializer_list<std::string_view> parts) {
    if (Faults)
        Faults(line, parts);
}

// A text of more lines than an int counts goes on being read on its last.
void GasScanner::AddLines(std::size_t count) {
    // The room left before GasLastLine; a count that reaches it pins Line there, so a Line of
    // INT_MAX - 2 plus 5 newlines gives INT_MAX rather than overflowing.
    const auto room = static_cast<std::size_t>(GasLastLine - Line);
    Line = count < room ? Line + static_cast<int>(count) : GasLastLine;
}

void GasScanner::CountLines(const char* begin, const char* end) {
    AddLines(static_cast<std::size_t>(std::count(begin, end, '\n')));
}

bool GasScanner::StartsComment(const char* p) const {
    return *p == '/' && p + 1 < End && (p[1] == '/' || p[1] == '*');
}

void GasScanner::SkipToLineEnd() {
    const void* found = std::memchr(At, '\n', static_cast<std::size_t>(End - At));
    // At stops on the newline itself, which a later SkipBlanks counts; with no newline, the rest
    // of the text is skipped.
    At = found ? static_cast<const char*>(found) : End;
}

// Past "/* ... */"; false, with the rest of the text lost, when it never ends.
bool GasScanner::SkipBlockComment() {
    const std::string_view rest(At + 2, static_cast<std::size_t>(End - At - 2));
    const std::size_t close = rest.find("*/");
    if (close == std::string_view::npos) {
        Fail(Line, {"a '/*' comment that never ends"});
        At = End;
        return false;
    }
    CountLines(rest.data(), rest.data() + close);
    At = rest.data() + close + 2;
    return true;
}

bool GasScanner::SkipBlanks() {
    while (At < End) {
        const char c = *At;
        // CR is passed over as a blank and only LF counts a line, so CR LF and LF alone count the
        // same.
        if (IsBlank(c) || c == '\r') {
            ++At;
        } else if (c == '\n') {
            AddLines(1);
            ++At;
        } else if (c == '/' && At + 1 < End && At[1] == '/') {
            SkipToLineEnd();
        } else if (c == '/' && At + 1 < End && At[1] == '*') {
            if (!SkipBlockComment())
                return false;
        } else {
            // True leaves At on a statement's first character, inside the text; false means the
            // text is used up, which includes a comment that never ends.
            return true;
        }
    }
    return false;
}

GasScanner::Statement GasScanner::Next() const {
    // Looks only at At: "[[" is raw text, a lone '[' a header, and anything else starts a value.
    switch (*At) {
    case '[':
        return At + 1 < End && At[1] == '[' ? Statement::RawText : Statement::Header;
    case '{':
        return Statement::OpenBrace;
    case '}':
        return Statement::CloseBrace;
    default:
        return Statement::Value;
    }
}

void GasScanner::SkipRawText() {
    Fail(Line, {"raw text [[ ]] outside a value"});
    const std::string_view rest(At + 2, static_cast<std::size_t>(End - At - 2));
    const std::size_t close = rest.find("]]");
    if (close == std::string_view::npos) {
        Fail(Line, {"raw text [[ that never ends"});
        At = End;
        return;
    }
    CountLines(rest.data(), rest.data() + close);
    At = rest.data() + close + 2;
}

std::string_view GasScanner::ReadHeader() {
    const char* begin = ++At;
    // A header cannot span lines: without ']' it ends at the line's end, and the newline is left
    // for SkipBlanks.
    while (At < End && *At != ']' && *At != '\n')
        ++At;
    const std::string_view header = Trimmed(begin, At);
    if (At < End && *At == ']')
        ++At;
    else
        Fail(Line, {"the block header [", Shown(header), " has no ']'"});
    return header;
}

bool GasScanner::ReadValue(GasValue& value) {
    value = {};
    value.Line = Line;
    const char* begin = At;
    // Reads the name up to a stop character, stepping over each '/' that starts no comment, so
    // "a/b = 1;" has the name "a/b".
    while (true) {
        while (At < End && !NameStops[static_cast<unsigned char>(*At)])
            ++At;
        // A slash that starts no comment is part of the name.
        if (At == End || *At != '/' || StartsComment(At))
            break;
        ++At;
    }
    // Anything but '=' where the name stops, such as ';', a brace, a quote or a line end, means
    // the statement is no value.
    if (At == End || *At != '=') {
        NeitherValueNorBlock(Trimmed(begin, At));
        return false;
    }
    if (!NameAndType(value, Trimmed(begin, At)))
        return false;
    ++At;
    while (At < End && IsBlank(*At))
        ++At;
    if (At < End && *At == '"')
        return Quoted(value);
    if (At + 1 < End && At[0] == '[' && At[1] == '[')
        return Raw(value);
    Bare(value);
    return true;
}

void GasScanner::NeitherValueNorBlock(std::string_view text) {
    // A lone ';' gets its own message and is consumed, so ";;" gives two faults and consumes
    // nothing more.
    if (text.empty() && At < End && *At == ';') {
        Fail(Line, {"a ';' without a value before it"});
        ++At;
        return;
    }
    Fail(Line, {"'", Shown(text), "' is neither a value nor a block"});
    // A ';' ending the bad statement is consumed; at a quote, the rest of the line is dropped so
    // that what the quote holds is not read as statements; anything else is left for the next
    // statement.
    if (At < End && *At == ';')
        ++At;
    else if (At < End && *At == '"')
        SkipToLineEnd();
}

bool GasScanner::NameAndType(GasValue& value, std::string_view left) {
    // The first blank splits a type from the name: "x guid" gives type "x" and name "guid", while
    // "a b c" leaves the name "b c", which holds a blank and fails.
    const auto blank = std::ranges::find_if(left, IsBlank);
    if (blank == left.end()) {
        value.Name = left;
    } else {
        value.Type = left.substr(0, static_cast<std::size_t>(blank - left.begin()));
        value.Name = Trimmed(left.substr(value.Type.size()));
    }
    if (value.Name.empty() || std::ranges::find_if(value.Name, IsBlank) != value.Name.end()) {
        Fail(Line, {"'", Shown(left), "' is not a value's name"});
        SkipToLineEnd();
        return false;
    }
    return true;
}

bool GasScanner::Quoted(GasValue& value) {
    const char* begin = At + 1;
    // No escapes are read: the value ends at the next '"' after the opening one, across lines, and
    // the newlines in between are then counted.
    const void* close = std::memchr(begin, '"', static_cast<std::size_t>(End - begin));
    if (!close) {
        Fail(value.Line, {"the value of '", value.Name, "' opens a quote that never closes"});
        At = End;
        return false;
    }
    At = static_cast<const char*>(close);
    value.Text = {begin, static_cast<std::size_t>(At - begin)};
    CountLines(begin, At);
    ++At;
    EndAfterText(value);
    return true;
}

bool GasScanner::Raw(GasValue& value) {
    const std::string_view rest(At + 2, static_cast<std::size_t>(End - At - 2));
    const std::size_t close = rest.find("]]");
    if (close == std::string_view::npos) {
        Fail(value.Line, {"the value of '", value.Name, "' opens raw text [[ that never ends"});
        At = End;
        return false;
    }
    // The text is everything up to the first "]]", so raw text cannot hold "]]" itself.
    value.Text = rest.substr(0, close);
    CountLines(rest.data(), rest.data() + close);
    At = rest.data() + close + 2;
    EndAfterText(value);
    return true;
}

// The ";" after a closing quote or "]]".
void GasScanner::EndAfterText(const GasValue& value) {
    while (At < End && IsBlank(*At))
        ++At;
    // Line is now that of the closing quote or "]]", so a value spanning lines has its missing ';'
    // reported where its text ends.
    if (At < End && *At == ';') {
        ++At;
        return;
    }
    Fail(Line, {"no ';' after the value of '", value.Name, "'"});
    SkipRestOfStatement();
}

// After a fault: to the next ";" of this line, or the line's end or a brace,
// whichever comes first.
void GasScanner::SkipRestOfStatement() {
    // Stops before a newline or brace without consuming it, so the brace is still read as a
    // statement; a ';' is consumed.
    while (At < End && *At != '\n' && *At != '{' && *At != '}') {
        if (*At++ == ';')
            return;
    }
}

bool GasScanner::SemicolonLaterOnLine(const char* from) const {
    const char* end = from;
    while (end < End && *end != '\n')
        ++end;
    return std::find(from, end, ';') != end;
}

// At a '"' inside a bare value: past the '"' that closes it on its line.
// When none does, the quote is reported, once a value, and the value goes on
// after it: no other '"' stands on the rest of that line, so no line is
// searched twice.
void GasScanner::SkipQuotedPart(const GasValue& value, bool& reported) {
    // Looks for the closing quote on this line only, so a stray quote cannot swallow the lines
    // after it.
    const char* p = At + 1;
    while (p < End && *p != '"' && *p != '\n')
        ++p;
    if (p < End && *p == '"') {
        At = p + 1;
        return;
    }
    if (!reported)
        Fail(value.Line,
             {"a '\"' inside the value of '", value.Name, "' is not closed on its line"});
    reported = true;
    ++At;
}

void GasScanner::Bare(GasValue& value) {
    const char* begin = At;
    bool strayQuote = false;
    while (true) {
        while (At < End && !ValueStops[static_cast<unsigned char>(*At)])
            ++At;
        // A value ended by its line, the text or a brace keeps the text read so far; the newline
        // or brace is not consumed.
        if (At == End || *At == '\r' || *At == '\n') {
            Fail(value.Line, {"the value of '", value.Name, "' has no ';' at the end of its line"});
            break;
        }
        if (*At == '{' || *At == '}') {
            Fail(value.Line, {"the value of '", value.Name, "' has no ';' before the '",
                              std::string_view(At, 1), "'"});
            break;
        }
        if (*At == ';') {
            value.Text = Trimmed(begin, At);
            ++At;
            return;
        }
        if (*At == '"') {
            SkipQuotedPart(value, strayQuote);
        } else if (!StartsComment(At)) {
            ++At;
        } else {
            CutShortByComment(value, begin);
            return;
        }
    }
    value.Text = Trimmed(begin, At);
}

// A comment inside a value ends it there; only blanks and the ";" may follow
// a "/* */", and a "//" leaves no ";" on the line.
void GasScanner::CutShortByComment(GasValue& value, const char* begin) {
    value.Text = Trimmed(begin, At);
    // At[1] is '/' or '*' here, as StartsComment has checked; the message depends on whether a ';'
    // stands later on the line.
    if (At[1] == '/') {
        Fail(value.Line,
             {"the value of '", value.Name,
              SemicolonLaterOnLine(At) ? "' is cut short by '//': the rest of its line is a comment"
                                       : "' has no ';' at the end of its line"});
        SkipToLineEnd();
        return;
    }
    if (!SkipBlockComment())
        return;
    while (At < End && IsBlank(*At))
        ++At;
    if (At < End && *At == ';') {
        ++At;
        return;
    }
    Fail(value.Line, {"the value of '", value.Name, "' is cut short by a '/*' comment"});
    // Anything other than blanks and ';' after the comment is a fault, and the statement is
    // skipped up to its ';' on this line.
    SkipRestOfStatement();
}
