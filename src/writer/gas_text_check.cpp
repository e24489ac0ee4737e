#include "writer/gas_text_check.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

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

} // namespace

void CheckGasTexts(const MapTexts& texts, const TRegionList& regions) {
    Refuse("description", texts.Description, Quoted);
    Refuse("display name", texts.DisplayName, QuotedLine);
    Refuse("author", texts.Author, Bare);
    for (int r = 0; r < regions.Count(); ++r) {
        const std::string& name = regions.GetRegion(r).Name;
        Refuse("region name", name, Bare);
        // The reader trims a bare value, so the name in the files would no
        // longer be the folder's.
        if (!name.empty() && (name.front() == ' ' || name.back() == ' '))
            Fail("region name", "begin or end with a space");
    }
}
