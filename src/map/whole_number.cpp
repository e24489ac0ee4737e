/*
 * Turns typed text into 32-bit whole numbers. Scan reads the form once (leading spaces, then a
 * hexadecimal prefix or a sign, then digits) and returns its parts. ParseWholeNumber and
 * ParseUnsignedWholeNumber each apply their own range to those parts, and ParseSeed only rewords
 * the failure.
 */
#include "map/whole_number.h"

#include "text/ascii.h"

#include <optional>
#include <stdexcept>

namespace {

// A number's parts as typed, its digits' value at most 32 bits.
struct TypedNumber {
    bool Hex = false;
    bool Negative = false;
    std::uint32_t Magnitude = 0;
};

// Nothing when the text has not the form of a number, or its digits need
// more than 32 bits.
std::optional<TypedNumber> Scan(const std::string& text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos)
        return std::nullopt;

    TypedNumber number;
    // A hexadecimal prefix excludes a sign, so "-$5" fails at "$". "0x" is checked only when a
    // second character follows, so "0" alone stays decimal zero.
    if (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X') {
        number.Hex = true;
        ++pos;
    } else if (text[pos] == '0' && pos + 1 < text.size() &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        number.Hex = true;
        pos += 2;
    } else if (text[pos] == '+' || text[pos] == '-') {
        number.Negative = text[pos] == '-';
        ++pos;
    }
    // A prefix or sign with no digits after it ("$", "-") is refused, just as blank text was
    // above.
    if (pos == text.size())
        return std::nullopt;

    const std::uint64_t base = number.Hex ? 16 : 10;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = number.Hex                               ? HexDigitValue(text[pos])
                          : (text[pos] >= '0' && text[pos] <= '9') ? text[pos] - '0'
                                                                   : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * base + static_cast<std::uint64_t>(digit);
        // The value is checked after each digit, so it stays below 2^36 and the 64-bit sum cannot
        // overflow. "4294967296" fails at its last digit.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    number.Magnitude = static_cast<std::uint32_t>(value);
    return number;
}

[[noreturn]] void FailNotANumber(const std::string& text) {
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
}

} // namespace

std::int32_t ParseWholeNumber(const std::string& text) {
    const std::optional<TypedNumber> number = Scan(text);
    if (!number)
        FailNotANumber(text);
    if (number->Hex)
        return static_cast<std::int32_t>(number->Magnitude);
    // A negative number may reach one further: "-2147483648" passes. Hexadecimal skips this check,
    // so "$FFFFFFFF" casts to -1.
    const std::uint32_t limit = number->Negative ? 2147483648u : 2147483647u;
    if (number->Magnitude > limit)
        FailNotANumber(text);
    // The negation is done in 64 bits, because negating 2147483648 as a 32-bit value would
    // overflow.
    return static_cast<std::int32_t>(number->Negative
                                         ? -static_cast<std::int64_t>(number->Magnitude)
                                         : static_cast<std::int64_t>(number->Magnitude));
}

std::uint32_t ParseUnsignedWholeNumber(const std::string& text) {
    const std::optional<TypedNumber> number = Scan(text);
    // Only the sign is tested, so "-0" is refused as well.
    if (!number || number->Negative)
        FailNotANumber(text);
    return number->Magnitude;
}

std::uint32_t ParseSeed(const std::string& text) {
    try {
        return ParseUnsignedWholeNumber(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("'" + text +
                                    "' is not a valid seed: give a whole number from 0 to "
                                    "4294967295");
    }
}
