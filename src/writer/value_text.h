#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Text forms of the computed values in gas files. The Append functions add to
// the end of `out` without building any temporary string: a large map writes
// millions of these values. None of them depends on the locale.

// A number with 15 significant digits of its exact binary value. The
// fifteenth digit goes up when the next digit of the exact expansion is 5 or
// more (half up, not to even), carrying as far as needed; trailing zeros are
// dropped. Magnitudes from 0.0001 up to below 1e15 are written in fixed form
// ("0.0001", "12.5"), all others as "9E-5", "1.23E-5" or "1E20". Negative
// values start with "-", zero of either sign is "0", the decimal point is
// always ".". Values the engine never produces get fixed texts: NaN is "NAN",
// the infinities "INF" and "-INF".
void AppendFloatText(std::string& out, double value);
std::string FloatText(double value);

// Six decimals, as the world editor writes light levels and directions:
// "0.350000", "-0.776039", "1.000000". The exact binary value is rounded to
// the nearest, as printf's "%.6f" rounds it, whatever the locale; NaN and the
// infinities give "nan", "inf" and "-inf".
void AppendSixDecimals(std::string& out, double value);

// Exactly eight upper-case hexadecimal digits, leading zeros kept; the node
// and door identifiers are "0x" followed by these.
void AppendHex8(std::string& out, std::uint32_t v);

// An object's identifier: "0x", its region's number (the region's
// scid_range) in three upper-case hexadecimal digits, then the object's index
// in at least five: region 1, object 26 gives 0x0010001A; region 2, object
// 1048576 gives 0x002100000.
void AppendObjectScid(std::string& out, int region, std::uint32_t index);
std::string ObjectScid(int region, std::uint32_t index);

// "0x" and the region's number (counted from 1) in eight upper-case
// hexadecimal digits: 1 gives 0x00000001.
void AppendRegionGuid(std::string& out, int number);

// Exactly eight lower-case hexadecimal digits, as the world editor writes the
// identifiers of the stitch files.
char* PutHex8Lower(char* out, std::uint32_t v);

// Decimal digits without leading zeros, "-" before a negative value, never "+".
void AppendDecimal(std::string& out, std::int64_t v);

// The same texts written at `out`, returning their end, for code that formats
// into a buffer of its own. The buffer must have room for the longest text.
inline constexpr std::size_t MaxFloatTextSize = 32;
inline constexpr std::size_t MaxObjectScidSize = 13;
inline constexpr std::size_t MaxDecimalSize = 20;
char* PutFloatText(char* out, double value);
// Copies text to out and returns its end.
inline char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}
// Inline, as the lists of nodes write millions of these.
inline char* PutHex8(char* out, std::uint32_t v) {
    // Spread the eight nibbles over eight bytes, most significant first (in
    // the lowest byte), then turn each into its digit all at once.
    std::uint64_t x = (v >> 16) | (std::uint64_t{v & 0xFFFF} << 32);
    x = ((x >> 8) & 0x000000FF000000FFu) | ((x & 0x000000FF000000FFu) << 16);
    x = ((x >> 4) & 0x000F000F000F000Fu) | ((x & 0x000F000F000F000Fu) << 8);
    const std::uint64_t letters = ((x + 0x0606060606060606u) >> 4) & 0x0101010101010101u;
    x += 0x3030303030303030u + letters * ('A' - '0' - 10);
    std::memcpy(out, &x, 8);
    return out + 8;
}
char* PutObjectScid(char* out, int region, std::uint32_t index);
char* PutLongDecimal(char* out, std::int64_t v); // PutDecimal past one digit
inline char* PutDecimal(char* out, std::int64_t v) {
    if (v >= 0 && v < 10) { // door numbers
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    return PutLongDecimal(out, v);
}

// FloatText finds the digits of a value in one of three exact ways: integer
// arithmetic for the engine's values that are multiples of 2^-32 below one,
// wider integer arithmetic for the others from about 0.001 to 10^15 (sines,
// cosines, millimetres, size factors), and a general way for every other
// double. They are declared here so that
// they can be checked against each other where both apply.
//
// The first 16 significant digits of a positive value, cut off (not rounded),
// with Exponent such that the value is 0.d1d2d3... x 10^Exponent. Digits
// holds the characters '0' to '9' and Digits[0] is never '0'.
struct LeadingDigits {
    std::array<char, 16> Digits{};
    int Exponent = 0;

    bool operator==(const LeadingDigits&) const = default;
};

// The value numerator / 2^32; numerator must not be zero.
LeadingDigits LeadingDigitsOfFraction(std::uint32_t numerator);
// Any magnitude from 2^-10 (about 0.00098) up to below 2^50 (about 1.1E15).
LeadingDigits LeadingDigitsOfMidrange(double magnitude);
// Any finite magnitude above zero.
LeadingDigits LeadingDigitsOfMagnitude(double magnitude);
