#pragma once

#include <cstdint>
#include <string>

// Converts a number typed by the user. Accepts leading spaces, then either an
// optional sign and decimal digits within the 32-bit signed range, or (with no
// sign) a "$", "x", "X", "0x" or "0X" prefix and up to 32 bits of hexadecimal
// digits read as two's complement ("$FFFFFFFF" is -1). Nothing may follow.
// Anything else fails with std::invalid_argument "'<text>' is not a valid
// integer value".
std::int32_t ParseWholeNumber(const std::string& text);

// The same forms for a number that cannot be negative: decimal digits (after
// an optional "+") from 0 to 4294967295, or up to 32 bits of hexadecimal
// digits ("$FFFFFFFF" is 4294967295). Anything else, "-" included, fails with
// the same message.
std::uint32_t ParseUnsignedWholeNumber(const std::string& text);

// A seed for the random source as typed: ParseUnsignedWholeNumber, failing
// with "'<text>' is not a valid seed: give a whole number from 0 to
// 4294967295".
std::uint32_t ParseSeed(const std::string& text);
