/*
 * Rewrites text one UTF-8 character at a time, escaping control characters and, in ShownText,
 * stray bytes. TerminalText differs only in keeping stray bytes.
 */
#include "text/shown_text.h"

#include "text/utf8.h"

namespace {

std::string Escaped(const char* prefix, unsigned value, int digits) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text = prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += Digits[(value >> shift) & 15];
    return text;
}

std::string Shown(std::string_view text, bool keepStrayBytes) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8Length(text, at);
        if (c == '\t' || c == '\n' || c == '\r')
            shown += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
        else if ((length == 0 && !keepStrayBytes) || c < 0x20 || c == 0x7F)
            shown += Escaped("\\x", c, 2);
        else if (c == 0xC2 && length == 2 && static_cast<unsigned char>(text[at + 1]) < 0xA0)
            shown += Escaped("\\u", static_cast<unsigned char>(text[at + 1]), 4);
        else
            shown.append(text, at, length == 0 ? 1 : length);
        // A stray byte advances by one, so the loop always moves on.
        at += length == 0 ? 1 : length;
    }
    return shown;
}

} // namespace

std::string ShownText(std::string_view text) {
    return Shown(text, false);
}

std::string TerminalText(std::string_view text) {
    return Shown(text, true);
}
