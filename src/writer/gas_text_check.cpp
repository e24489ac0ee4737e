#include "writer/gas_text_check.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What ends or misreads a value in the game's reader. Outside quotes: the end
// of a value (;), blocks ({ }), the end of the line, comments (// /*), a quote
// and raw text ([[ ]]). Inside quotes only the closing quote and raw text.
constexpr std::array<std::string_view, 10> Bare = {";",  "{",  "}",  "\r", "\n",
                                                   "//", "/*", "\"", "[[", "]]"};
constexpr std::array<std::string_view, 3> Quoted = {"\"", "[[", "]]"};
constexpr std::array<std::string_view, 5> QuotedLine = {"\"", "[[", "]]", "\r", "\n"};

std::string Named(std::string_view found) {
    if (found == "\r")
        return "a carriage return";
    if (found == "\n")
        return "a line break";
    return (found.size() == 1 ? "the character " : "the characters ") + std::string(found);
}

[[noreturn]] void Fail(const char* field, const std::string& what) {
    throw std::invalid_argument(std::string("The ") + field + " cannot " + what +
                                ": the game would misread the map's files.");
}

// The first forbidden text by position, so the message names what the user
// sees first.
template <std::size_t N>
void Refuse(const char* field, std::string_view text,
            const std::array<std::string_view, N>& forbidden) {
    std::size_t first = std::string_view::npos;
    std::string_view found;
    for (const std::string_view f : forbidden) {
        const std::size_t at = text.find(f);
        if (at < first) {
            first = at;
            found = f;
        }
    }
    if (first != std::string_view::npos)
        Fail(field, "contain " + Named(found));
}

// A block name in the editor's files, which a world writes each region's
// name into as [t:stitch_editor,n:<name>] in its neighbours' stitch helpers.
bool InBlockName(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

// One character of the name as the user typed it: a non-ASCII letter keeps
// the bytes that follow its first in UTF-8, so that it shows whole.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    if (static_cast<unsigned char>(text[at]) >= 0xC0)
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    return end - at;
}

std::string HexByte(unsigned char c) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    return std::string("0x") + Digits[c >> 4] + Digits[c & 15];
}

// "a space, a tab or the characters ( )": each character the block name
// cannot hold, once, in the order the name shows them.
std::string OffendingCharacters(std::string_view name) {
    std::vector<std::string> named;
    std::vector<std::string_view> shown;
    const auto once = [](auto& list, const auto& item) {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    };
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = CharacterLength(name, at);
        const auto c = static_cast<unsigned char>(name[at]);
        if (c == ' ')
            once(named, std::string("a space"));
        else if (c == '\t')
            once(named, std::string("a tab"));
        else if (c < 0x20 || c == 0x7F)
            once(named, "the control character " + HexByte(c));
        else if (!InBlockName(c))
            once(shown, name.substr(at, length));
        at += length;
    }
    if (!shown.empty()) {
        std::string list = shown.size() == 1 ? "the character " : "the characters ";
        for (std::size_t i = 0; i < shown.size(); ++i)
            list.append(i == 0 ? "" : " ").append(shown[i]);
        named.push_back(list);
    }
    std::string text;
    for (std::size_t i = 0; i < named.size(); ++i)
        text += (i == 0 ? "" : i + 1 == named.size() ? " or " : ", ") + named[i];
    return text;
}

void RefuseInWorld(const std::string& name) {
    if (std::all_of(name.begin(), name.end(),
                    [](char c) { return InBlockName(static_cast<unsigned char>(c)); }))
        return;
    throw std::invalid_argument(
        "The region name '" + name + "' cannot contain " + OffendingCharacters(name) +
        ": in a world each region's name is a block name in its neighbours' stitch helpers, "
        "which may hold only the letters A to Z and a to z, the digits 0 to 9, '_', '.' and "
        "'-'.");
}

} // namespace

void CheckGasTexts(const MapTexts& texts, const TRegionList& regions) {
    Refuse("description", texts.Description, Quoted);
    Refuse("display name", texts.DisplayName, QuotedLine);
    Refuse("author", texts.Author, Bare);
    for (int r = 0; r < regions.Count(); ++r) {
        const std::string& name = regions.GetRegion(r).Name;
        if (regions.Count() > 1)
            RefuseInWorld(name);
        Refuse("region name", name, Bare);
        // The reader trims a bare value, so the name in the files would no
        // longer be the folder's.
        for (const char end : {' ', '\t'})
            if (!name.empty() && (name.front() == end || name.back() == end))
                Fail("region name",
                     end == ' ' ? "begin or end with a space" : "begin or end with a tab");
    }
}
