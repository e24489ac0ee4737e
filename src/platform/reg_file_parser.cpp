/*
 * Parses the text of a regedit export into keys, each mapping lowercase value names to typed byte
 * data. Parse splits the text into lines and checks the first line for either header. It then
 * walks the remaining lines with the shared index Next: section lines set Current, and value lines
 * write into Current. Hex lists may consume following lines by advancing Next. Any malformed line
 * makes the whole result nullopt, while empty text gives empty Keys. Key paths and value names are
 * lowercased, so names differing only in case coincide.
 */
#include "platform/reg_file_parser.h"

#include "platform/settings_store.h"
#include "text/ascii.h"

#include <utility>
#include <vector>

namespace RegFile {
namespace {

constexpr std::string_view Version4Header = "REGEDIT4";
// A UTF-8 byte order mark may precede the header; ParseHeader strips it before comparing.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           SameTextIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Only spaces and tabs count as blanks, since SplitLines has already removed carriage returns.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// 1 to maxDigits hexadecimal digits and nothing else.
std::optional<std::uint32_t> ParseHex(std::string_view text, std::size_t maxDigits) {
    // At most 8 digits always fit 32 bits, so the sum cannot overflow; for example, "1f" gives
    // 1*16+15 = 31.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    std::uint32_t number = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return number;
}

// regedit 5.00 dumps text data in the registry's own UTF-16LE; the store hands
// out 8-bit text, as the registry's 8-bit functions do.
std::string NarrowUtf16(std::string_view bytes) {
    std::string narrow;
    std::size_t i = 0;
    // Each byte pair is one little-endian unit: 0x41 0x00 gives 'A', and units from 256 up, such
    // as 0x20AC, become '?'.
    for (; i + 1 < bytes.size(); i += 2) {
        const unsigned unit = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) |
                              static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        narrow += unit < 256 ? static_cast<char>(unit) : '?';
    }
    // An odd trailing byte is kept as it is.
    if (i < bytes.size())
        narrow += bytes[i];
    return narrow;
}

bool IsTextType(std::uint32_t type) {
    return type == SettingsType::String || type == SettingsType::ExpandString ||
           type == SettingsType::MultiString;
}

// Splits at LF and drops one CR before it, so CRLF files read the same; a final newline adds no
// empty line, but blank lines in between are kept.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

class RegFileParser {
public:
    explicit RegFileParser(std::string_view text) : Lines(SplitLines(text)) {}

    std::optional<Keys> Parse() {
        if (Lines.empty())
            return Keys{};
        if (!ParseHeader(Lines.front()))
            return std::nullopt;
        // Next is a member because hex values may consume continuation lines and move it past
        // them.
        for (Next = 1; Next < Lines.size();) {
            const std::string_view line = Trim(Lines[Next++]);
            if (line.empty() || line.front() == ';')
                continue;
            const bool ok = line.front() == '[' ? ParseSection(line) : ParseValue(line);
            if (!ok)
                return std::nullopt;
        }
        return std::move(Result);
    }

private:
    bool ParseHeader(std::string_view line) {
        if (line.starts_with(Utf8Bom))
            line.remove_prefix(Utf8Bom.size());
        line = Trim(line);
        // Wide marks version 5, whose text-type hex data is UTF-16LE.
        Wide = line == Version5Header;
        return Wide || line == Version4Header;
    }

    bool ParseSection(std::string_view line) {
        if (line.size() < 2 || line.back() != ']')
            return false;
        std::string_view name = line.substr(1, line.size() - 2);
        // After "[-path]", Current stays null, so value lines that follow fail until the next
        // section.
        Current = nullptr;
        if (name.starts_with('-')) {
            // The path is lowercased here too, so a deletion matches keys added with any case.
            RemoveKey(LowerAscii(name.substr(1)));
            return true;
        }
        if (name.empty())
            return false;
        // A repeated section reopens the existing key and keeps its values.
        Current = &AddKey(LowerAscii(name));
        return true;
    }

    // A key's parents exist as soon as it does, as they do in the registry.
    Values& AddKey(const std::string& path) {
        // For "a\b\c" this adds "a" and "a\b", leaving them untouched if they exist already.
        for (std::size_t cut = path.find('\\'); cut != std::string::npos;
             cut = path.find('\\', cut + 1))
            Result.try_emplace(path.substr(0, cut));
        return Result[path];
    }

    void RemoveKey(const std::string& path) {
        // Matching the path plus a backslash removes "a\b" and "a\b\c" but not "a\bc".
        const std::string below = path + '\\';
        std::erase_if(Result, [&](const auto& entry) {
            return entry.first == path || entry.first.starts_with(below);
        });
    }

    bool ParseValue(std::string_view line) {
        // A value before any section fails the parse.
        if (!Current)
            return false;
        std::size_t pos = 0;
        std::string name;
        // "@" names the default value, stored under the empty name.
        if (line.front() == '@')
            pos = 1;
        else if (!ParseQuoted(line, pos, name))
            return false;
        std::string_view rest = Trim(line.substr(pos));
        if (!rest.starts_with('='))
            return false;
        rest = Trim(rest.substr(1));

        // "name"=- deletes the value; deleting an absent value is not an error.
        if (rest == "-") {
            Current->erase(LowerAscii(name));
            return true;
        }
        std::optional<Value> value;
        if (rest.starts_with('"'))
            value = ParseText(rest);
        else if (StartsWithNoCase(rest, "dword:"))
            value = ParseDWord(rest.substr(6));
        else if (StartsWithNoCase(rest, "hex"))
            value = ParseHexValue(rest.substr(3));
        // Any other data form, or malformed data, fails the line and with it the whole parse.
        if (!value)
            return false;
        (*Current)[LowerAscii(name)] = std::move(*value);
        return true;
    }

    // A "..." string starting at pos; pos ends just after the closing quote.
    static bool ParseQuoted(std::string_view line, std::size_t& pos, std::string& text) {
        if (pos >= line.size() || line[pos] != '"')
            return false;
        for (++pos; pos < line.size(); ++pos) {
            const char c = line[pos];
            if (c == '"') {
                ++pos;
                return true;
            }
            if (c == '\\') {
                if (++pos == line.size() || (line[pos] != '"' && line[pos] != '\\'))
                    return false;
            }
            text += line[pos];
        }
        return false;
    }

    static std::optional<Value> ParseText(std::string_view data) {
        std::size_t pos = 0;
        std::string text;
        // Nothing may follow the closing quote, and the stored bytes end with a zero, so "ab"
        // becomes 3 bytes.
        if (!ParseQuoted(data, pos, text) || pos != data.size())
            return std::nullopt;
        text += '\0';
        return Value{SettingsType::String, std::move(text)};
    }

    static std::optional<Value> ParseDWord(std::string_view digits) {
        const auto number = ParseHex(digits, 8);
        if (!number)
            return std::nullopt;
        std::string bytes;
        // Bytes are stored least significant first: dword:00000102 gives 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(*number >> shift & 0xFF);
        return Value{SettingsType::DWord, std::move(bytes)};
    }

    // After "hex": ":" for binary data, or "(N):" for type N.
    std::optional<Value> ParseHexValue(std::string_view rest) {
        // Plain "hex:" is binary, and the type number in parentheses is hexadecimal, so "hex(b):"
        // gives type 11.
        std::uint32_t type = SettingsType::Binary;
        if (rest.starts_with('(')) {
            const std::size_t close = rest.find(')');
            if (close == std::string_view::npos)
                return std::nullopt;
            const auto number = ParseHex(rest.substr(1, close - 1), 8);
            if (!number)
                return std::nullopt;
            type = *number;
            rest.remove_prefix(close + 1);
        }
        if (!rest.starts_with(':'))
            return std::nullopt;
        const std::optional<std::string> list = JoinContinuations(rest.substr(1));
        if (!list)
            return std::nullopt;
        std::optional<std::string> bytes = ParseHexBytes(*list);
        if (!bytes)
            return std::nullopt;
        // Text types are narrowed only in version 5 files; in version 4 the hex bytes are kept as
        // they are.
        if (Wide && IsTextType(type))
            *bytes = NarrowUtf16(*bytes);
        return Value{type, std::move(*bytes)};
    }

    // A trailing "\" carries the list on to the next line; nothing when the
    // file ends first.
    std::optional<std::string> JoinContinuations(std::string_view first) {
        // Each piece is trimmed before the backslash test and before appending, so "01,\" followed
        // by "  02" joins to "01,02".
        std::string joined(Trim(first));
        while (!joined.empty() && joined.back() == '\\') {
            // A backslash on the last line fails, since no line is left to continue with.
            if (Next == Lines.size())
                return std::nullopt;
            joined.pop_back();
            joined += Trim(Lines[Next++]);
        }
        return joined;
    }

    // Comma-separated bytes of one or two hex digits; a comma may end the list.
    static std::optional<std::string> ParseHexBytes(std::string_view rest) {
        std::string bytes;
        // For "0a, ff," this yields 0x0A and 0xFF, and the empty rest after the final comma ends
        // the loop. An empty list gives no bytes, and an empty item such as ",," fails.
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const auto byte = ParseHex(Trim(rest.substr(0, comma)), 2);
            if (!byte)
                return std::nullopt;
            bytes += static_cast<char>(*byte);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
            rest = Trim(rest);
        }
        return bytes;
    }

    // Views into the text given to the constructor, which must outlive the parser.
    std::vector<std::string_view> Lines;
    // Index of the next unread line, shared by the main loop and JoinContinuations.
    std::size_t Next = 0;
    bool Wide = false;
    Keys Result;
    // Values of the open section; null before the first section and after a deletion section.
    Values* Current = nullptr;
};

} // namespace

// Each call builds a fresh parser, so no state carries over between texts.
std::optional<Keys> Parse(std::string_view text) {
    return RegFileParser(text).Parse();
}

} // namespace RegFile
