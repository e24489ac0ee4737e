#include "settings_file/key_depth.h"

#include "settings_file/settings_text.h"

#include <string>

namespace {

enum class Inside { Nothing, Text, Literal, LongText, LongLiteral, Comment };

} // namespace

void CheckKeyDepth(std::string_view text, std::string_view source) {
    Inside inside = Inside::Nothing;
    int line = 1;
    int dots = 0; // since the last place a key can start
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const std::string_view rest = text.substr(at);
        if (c == '\n')
            ++line;
        switch (inside) {
        case Inside::Nothing:
            if (c == '.' && ++dots >= MaxKeyDepth)
                throw SettingsFileError(std::string(source) + ":" + std::to_string(line) +
                                        ": a key nested more than " + std::to_string(MaxKeyDepth) +
                                        " deep");
            if (c == '\n' || c == '=' || c == ',' || c == '[' || c == '{')
                dots = 0;
            if (rest.starts_with("\"\"\"")) {
                inside = Inside::LongText;
                at += 2;
            } else if (rest.starts_with("'''")) {
                inside = Inside::LongLiteral;
                at += 2;
            } else if (c == '"') {
                inside = Inside::Text;
            } else if (c == '\'') {
                inside = Inside::Literal;
            } else if (c == '#') {
                inside = Inside::Comment;
            }
            break;
        case Inside::Text:
        case Inside::LongText:
            if (c == '\\' && at + 1 < text.size()) {
                if (text[at + 1] == '\n')
                    ++line;
                ++at;
            } else if (inside == Inside::Text ? (c == '"' || c == '\n')
                                              : rest.starts_with("\"\"\"")) {
                at += inside == Inside::Text ? 0 : 2;
                inside = Inside::Nothing;
            }
            break;
        case Inside::Literal:
            if (c == '\'' || c == '\n')
                inside = Inside::Nothing;
            break;
        case Inside::LongLiteral:
            if (rest.starts_with("'''")) {
                at += 2;
                inside = Inside::Nothing;
            }
            break;
        case Inside::Comment:
            if (c == '\n')
                inside = Inside::Nothing;
            break;
        }
        if (c == '\n' && inside == Inside::Nothing)
            dots = 0;
    }
}
