#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The numbers and lists that gas values hold, read strictly: the whole text
// is the number, or there is none.

// "0x" and hexadecimal digits of either case, of a value that fits 32 bits:
// "0x00A0B0C0"; leading zeros may make it longer than eight digits.
std::optional<std::uint32_t> ReadHex(std::string_view text);

// Decimal digits, a "-" before them or not, of a value that fits 32 bits.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// A whole number in either of the forms the world editor writes: as
// ReadInteger reads it, or as ReadHex does (x scid_range = 0x00000032;) when
// its value fits 31 bits.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

// Whether text is written as ReadHex reads a number, whatever its value:
// what ReadHex refuses in this form lies beyond 32 bits.
bool IsHexText(std::string_view text);

// Whether text is written in a form ReadWholeNumber reads, whatever its
// value: what ReadWholeNumber refuses in these forms lies beyond its range.
bool IsWholeNumberText(std::string_view text);

// The comma-separated parts of a value, each without the blanks around it:
// "1, 2,0x0A" gives "1", "2", "0x0A".
std::vector<std::string_view> Fields(std::string_view text);
