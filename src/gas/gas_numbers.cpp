/*
 * Strict readers for the numbers and comma lists in gas values. ReadHex and ReadInteger parse with
 * std::from_chars and refuse any text it does not consume whole. ReadWholeNumber tries the hex
 * form first and falls back to decimal. The Is...Text checks tell a number's written form apart
 * from whether its value fits.
 */
#include "gas/gas_numbers.h"

#include "text/ascii.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return HexDigitValue(c) >= 0;
}

} // namespace

std::optional<std::uint32_t> ReadHex(std::string_view text) {
    // The prefix plus at least one character; from_chars then reads only what follows "0x", so a
    // sign or blank after it fails.
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadInteger(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
    if (const std::optional<std::uint32_t> hex = ReadHex(text))
        return *hex <= 0x7FFFFFFFu ? std::optional(static_cast<std::int32_t>(*hex)) : std::nullopt;
    return ReadInteger(text);
}

bool IsHexText(std::string_view text) {
    return text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
           std::ranges::all_of(text.substr(2), IsHexDigit);
}

bool IsWholeNumberText(std::string_view text) {
    // A leading '-' counts only for decimal: "-12" passes, while "-" and "-0x1A" do not.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return IsHexText(text) || (!digits.empty() && std::ranges::all_of(digits, IsDigit));
}

std::vector<std::string_view> Fields(std::string_view text) {
    const auto trimmed = [](std::string_view field) {
        const auto first = field.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return std::string_view();
        // Empty and all-blank parts become empty views, so "1,,2" gives three fields with the
        // middle one empty, and "1," gives "1" and an empty field.
        return field.substr(first, field.find_last_not_of(" \t") - first + 1);
    };
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t comma = text.find(',');
        fields.push_back(trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}
