#include "writer/value_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

// Digits are assembled in 64-bit words, first digit in the lowest byte.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// Writes `count` hexadecimal digits of v, most significant first.
char* PutHex(char* p, std::uint32_t v, int count) {
    for (int i = count - 1; i >= 0; --i) {
        p[i] = HexDigits[v & 0xF];
        v >>= 4;
    }
    return p + count;
}

int HexDigitCount(std::uint32_t v) {
    int count = 1;
    while (v >>= 4) {
        ++count;
    }
    return count;
}

// Eight decimal digits of v (< 10^8) as eight ASCII bytes, first digit in
// the lowest byte, leading zeros kept. All digits are found at once, each
// 16- or 32-bit lane of the word dividing its own part.
std::uint64_t EightDigitWord(std::uint32_t v) {
    std::uint64_t x = (v / 10000) | (std::uint64_t{v % 10000} << 32);
    // x * 10486 >> 20 is x / 100 for x below 43699.
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Fu;
    x = ((x - hundreds * 100) << 16) | hundreds;
    // x * 103 >> 10 is x / 10 for x below 179.
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Fu;
    x = ((x - tens * 10) << 8) | tens;
    return x | 0x3030303030303030u;
}

// Writes exactly eight decimal digits of v (< 10^8), leading zeros kept.
void PutEightDigits(char* p, std::uint32_t v) {
    const std::uint64_t word = EightDigitWord(v);
    std::memcpy(p, &word, sizeof word);
}

// Digits after the 40th significant one only matter when digits 17 to 40 of
// a rounded 40-digit expansion are all zero: then a carry may have come from
// beyond, and the exact expansion decides.
constexpr int ShortPrecision = 39;
// Fraction digits of the scientific form that make every double exact: the
// longest exact expansion of a double has 767 significant digits.
constexpr int ExactPrecision = 766;

// Parses "d.ddd...e+x or d.ddd...e-x" as written by std::to_chars in scientific form.
LeadingDigits ParseScientific(const char* first, const char* last, bool& carryPossible) {
    LeadingDigits lead;
    lead.Digits[0] = first[0];
    std::memcpy(lead.Digits.data() + 1, first + 2, lead.Digits.size() - 1);

    const char* exponentMark =
        static_cast<const char*>(std::memchr(first, 'e', static_cast<std::size_t>(last - first)));
    const char* tail = first + 2 + (lead.Digits.size() - 1);
    carryPossible = true;
    for (const char* p = tail; p < exponentMark; ++p) {
        if (*p != '0') {
            carryPossible = false;
            break;
        }
    }

    const char* p = exponentMark + 1;
    const bool negative = *p == '-';
    ++p;
    int exponent = 0;
    for (; p < last; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    lead.Exponent = (negative ? -exponent : exponent) + 1;
    return lead;
}

} // namespace

namespace {

// The first 16 significant digits of a value, cut off, in two numbers of
// eight digits each: turning them into text then never divides a 64-bit
// number, and the engine's fractions are found in this form at once.
struct SixteenDigits {
    std::uint32_t High = 0; // digits 1 to 8; the first is never 0
    std::uint32_t Low = 0;  // digits 9 to 16
};

SixteenDigits Split(std::uint64_t sixteen) {
    return {static_cast<std::uint32_t>(sixteen / 100000000u),
            static_cast<std::uint32_t>(sixteen % 100000000u)};
}

// The first 16 significant digits of numerator / 2^32; returns the exponent
// as LeadingDigits has it.
int FractionDigits(std::uint32_t numerator, SixteenDigits& digits) {
    // The value is remainder / 2^32 throughout. Each leading zero digit is a
    // multiplication by ten that stays below 2^32; then the 16 digits come in
    // two blocks of eight, exact because remainder * 10^8 is below 2^59.
    int exponent = 0;
    std::uint64_t remainder = numerator;
    while (remainder < 429496730u) {
        remainder *= 10;
        --exponent;
    }
    remainder *= 100000000u;
    digits.High = static_cast<std::uint32_t>(remainder >> 32);
    remainder = (remainder & 0xFFFFFFFFu) * 100000000u;
    digits.Low = static_cast<std::uint32_t>(remainder >> 32);
    return exponent;
}

std::uint64_t DigitsValue(const char* digits, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    return value;
}

LeadingDigits Leading(int exponent, SixteenDigits digits) {
    LeadingDigits lead;
    lead.Exponent = exponent;
    PutEightDigits(lead.Digits.data(), digits.High);
    PutEightDigits(lead.Digits.data() + 8, digits.Low);
    return lead;
}

} // namespace

LeadingDigits LeadingDigitsOfFraction(std::uint32_t numerator) {
    SixteenDigits digits;
    const int exponent = FractionDigits(numerator, digits);
    return Leading(exponent, digits);
}

namespace {

// a * b in two 64-bit halves, from 32-bit parts: standard C++ has no wider integer.
struct Product {
    std::uint64_t High;
    std::uint64_t Low;
};
Product Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t low32 = 0xFFFFFFFFu;
    const std::uint64_t ll = (a & low32) * (b & low32);
    const std::uint64_t lh = (a & low32) * (b >> 32);
    const std::uint64_t hl = (a >> 32) * (b & low32);
    const std::uint64_t hh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (ll >> 32) + (lh & low32) + (hl & low32);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & low32)};
}

constexpr std::uint64_t PowersOfTen[] = {1u,
                                         10u,
                                         100u,
                                         1000u,
                                         10000u,
                                         100000u,
                                         1000000u,
                                         10000000u,
                                         100000000u,
                                         1000000000u,
                                         10000000000u,
                                         100000000000u,
                                         1000000000000u,
                                         10000000000000u,
                                         100000000000000u,
                                         1000000000000000u,
                                         10000000000000000u,
                                         100000000000000000u,
                                         1000000000000000000u,
                                         10000000000000000000u};

// The midrange: 2^-10 <= magnitude < 2^50, so value = mantissa * 2^binary
// with a 53-bit integer mantissa and binary from -62 to -3.
bool InMidrange(double magnitude) {
    return magnitude >= 0x1p-10 && magnitude < 0x1p50;
}

// The first 16 significant digits of a midrange magnitude as one number, cut
// off; returns the exponent as LeadingDigits has it. value * 10^scale fits
// in 64 bits for the scale that leaves 16 digits before the point, and the
// mantissa times 10^scale in 128, so the shift that divides by 2^-binary
// cuts off exactly.
int MidrangeDigits(double magnitude, std::uint64_t& sixteen) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52); // -binary, from 3 to 62
    // floor(log10(2^(52 - shift))) + 1, the exponent or one less.
    int exponent = (((52 - shift) * 78913) >> 18) + 1;
    for (;;) {
        const Product scaled = Multiply(mantissa, PowersOfTen[16 - exponent]);
        std::uint64_t digits = (scaled.High << (64 - shift)) | (scaled.Low >> shift);
        if (digits < PowersOfTen[15]) {
            --exponent; // never below -3 in the midrange, so 16 - exponent stays a row
            continue;
        }
        // Cutting off a cut-off value cuts off the value itself.
        for (; digits >= PowersOfTen[16]; digits /= 10)
            ++exponent;
        sixteen = digits;
        return exponent;
    }
}

int MagnitudeDigits(double magnitude, char* digits) {
    char buffer[ExactPrecision + 16];
    bool carryPossible = false;
    auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, ShortPrecision);
    LeadingDigits lead = ParseScientific(buffer, written.ptr, carryPossible);
    if (carryPossible) {
        written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                std::chars_format::scientific, ExactPrecision);
        lead = ParseScientific(buffer, written.ptr, carryPossible);
    }
    std::memcpy(digits, lead.Digits.data(), lead.Digits.size());
    return lead.Exponent;
}

} // namespace

LeadingDigits LeadingDigitsOfMidrange(double magnitude) {
    std::uint64_t sixteen = 0;
    const int exponent = MidrangeDigits(magnitude, sixteen);
    return Leading(exponent, Split(sixteen));
}

LeadingDigits LeadingDigitsOfMagnitude(double magnitude) {
    LeadingDigits lead;
    lead.Exponent = MagnitudeDigits(magnitude, lead.Digits.data());
    return lead;
}

char* PutFloatText(char* p, double value) {
    if (value == 0) {
        *p++ = '0';
        return p;
    }
    if (std::isnan(value))
        return Put(p, "NAN");
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude))
        return Put(p, negative ? "-INF" : "INF");

    // Scaling by 2^32 is exact, so the test tells exactly whether the value
    // is one of the engine's multiples of 2^-32.
    SixteenDigits sixteen;
    int exponent;
    const double scaled = magnitude * 4294967296.0;
    if (magnitude < 1.0 && scaled == static_cast<double>(static_cast<std::uint32_t>(scaled))) {
        exponent = FractionDigits(static_cast<std::uint32_t>(scaled), sixteen);
    } else if (InMidrange(magnitude)) {
        std::uint64_t digits = 0;
        exponent = MidrangeDigits(magnitude, digits);
        sixteen = Split(digits);
    } else {
        char digits[16];
        exponent = MagnitudeDigits(magnitude, digits);
        sixteen = Split(DigitsValue(digits, 16));
    }

    // Round half up at the fifteenth digit; a carry out of seven nines goes
    // into the first eight digits, and one out of fifteen nines moves the
    // exponent.
    std::uint32_t high = sixteen.High;
    std::uint32_t low = sixteen.Low / 10 + (sixteen.Low % 10 >= 5 ? 1 : 0);
    if (low == 10000000u) {
        low = 0;
        if (++high == 100000000u) {
            high = 10000000u;
            ++exponent;
        }
    }
    // Fifteen digits as eight, then "0" and seven: the words are built side
    // by side, and trailing zeros are found from them without a loop.
    const std::uint64_t head = EightDigitWord(high);
    const std::uint64_t tail = EightDigitWord(low) >> 8; // the seven after the "0"
    constexpr std::uint64_t zeros = 0x3030303030303030u;
    // The top byte of tail is empty, so a set bit below it counts from 16;
    // the first digit of head is never "0", so head ^ zeros has a set bit.
    const std::uint64_t tailDigits = tail ^ (zeros >> 8);
    const int count = tailDigits != 0 ? 16 - std::countl_zero(tailDigits) / 8
                                      : 8 - std::countl_zero(head ^ zeros) / 8;
    // All fifteen digits go out as two word stores; the caller's room covers
    // them and the text then ends after `count` of them.
    const auto putDigits = [&](char* at) {
        std::memcpy(at, &head, 8);
        std::memcpy(at + 8, &tail, 8);
    };

    // Longest texts: "-0.000" and 15 digits, or "-d.", 14 digits, "E-324".
    // The sign and the zeros after the point are written whether they count
    // or not: the signs and sizes of the engine's values follow no pattern a
    // branch could learn.
    *p = '-';
    p += negative ? 1 : 0;
    if (exponent <= 0 && exponent >= -3) {
        std::memcpy(p, "0.000", 5);
        p += 2 - exponent;
        putDigits(p);
        return p + count;
    }
    char digits[16];
    putDigits(digits);
    if (exponent > 0 && exponent <= 15) {
        for (int i = 0; i < exponent; ++i) {
            *p++ = i < count ? digits[i] : '0';
        }
        if (count > exponent) {
            *p++ = '.';
            for (int i = exponent; i < count; ++i) {
                *p++ = digits[i];
            }
        }
        return p;
    }
    *p++ = digits[0];
    if (count > 1) {
        *p++ = '.';
        for (int i = 1; i < count; ++i) {
            *p++ = digits[i];
        }
    }
    *p++ = 'E';
    int power = exponent - 1;
    if (power < 0) {
        *p++ = '-';
        power = -power;
    }
    char reversed[4];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + power % 10);
        power /= 10;
    } while (power != 0);
    while (n > 0) {
        *p++ = reversed[--n];
    }
    return p;
}

void AppendFloatText(std::string& out, double value) {
    char text[MaxFloatTextSize];
    out.append(text, PutFloatText(text, value));
}

std::string FloatText(double value) {
    std::string text;
    AppendFloatText(text, value);
    return text;
}

void AppendSixDecimals(std::string& out, double value) {
    // Room for the largest double's 309 digits, its sign, point and decimals.
    char text[320];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    out.append(text, written.ptr);
}

void AppendHex8(std::string& out, std::uint32_t v) {
    char text[8];
    out.append(text, PutHex8(text, v));
}

char* PutObjectScid(char* p, int region, std::uint32_t index) {
    // Three digits of region and five of index are the eight of one word.
    if (index < (1u << 20) && region >= 0 && region < 0x1000)
        return PutHex8(Put(p, "0x"), static_cast<std::uint32_t>(region) << 20 | index);
    p = PutHex(Put(p, "0x"), static_cast<std::uint32_t>(region), 3);
    const int needed = HexDigitCount(index);
    return PutHex(p, index, needed < 5 ? 5 : needed);
}

void AppendObjectScid(std::string& out, int region, std::uint32_t index) {
    char text[MaxObjectScidSize];
    out.append(text, PutObjectScid(text, region, index));
}

std::string ObjectScid(int region, std::uint32_t index) {
    std::string text;
    AppendObjectScid(text, region, index);
    return text;
}

char* PutHex8Lower(char* p, std::uint32_t v) {
    static constexpr char Lower[] = "0123456789abcdef";
    for (int shift = 28; shift >= 0; shift -= 4)
        *p++ = Lower[(v >> shift) & 0xF];
    return p;
}

void AppendRegionGuid(std::string& out, int number) {
    char text[10] = {'0', 'x'};
    PutHex(text + 2, static_cast<std::uint32_t>(number), 8);
    out.append(text, sizeof text);
}

char* PutLongDecimal(char* out, std::int64_t v) {
    // Unsigned negation keeps INT64_MIN, whose magnitude no int64 can hold.
    std::uint64_t magnitude =
        v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char text[20];
    char* p = text + sizeof text;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (v < 0) {
        *--p = '-';
    }
    return Put(out, std::string_view(p, static_cast<std::size_t>(text + sizeof text - p)));
}

void AppendDecimal(std::string& out, std::int64_t v) {
    char text[MaxDecimalSize];
    out.append(text, PutDecimal(text, v));
}
