#include "writer/gas_text_check.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string CharacterName(char c) {
    switch (c) {
    case '\r':
        return "a carriage return";
    case '\n':
        return "a line break";
    default:
        return std::string("the character ") + c;
    }
}

void Refuse(const char* field, std::string_view text, std::string_view forbidden) {
    const auto at = text.find_first_of(forbidden);
    if (at == std::string_view::npos)
        return;
    throw std::invalid_argument(std::string("The ") + field + " cannot contain " +
                                CharacterName(text[at]) +
                                ": the game would misread the map's files.");
}

} // namespace

void CheckGasTexts(const MapTexts& texts, const TRegionList& regions) {
    Refuse("description", texts.Description, "\"");
    Refuse("display name", texts.DisplayName, "\"");
    Refuse("author", texts.Author, ";{}\r\n");
    for (int r = 0; r < regions.Count(); ++r)
        Refuse("region name", regions.GetRegion(r).Name, ";{}\r\n");
}
