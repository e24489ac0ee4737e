#include "value_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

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

// Writes exactly eight decimal digits of v (< 10^8), leading zeros kept, two
// at a time.
void PutEightDigits(char* p, std::uint32_t v) {
    static constexpr char Pairs[] = "00010203040506070809"
                                    "10111213141516171819"
                                    "20212223242526272829"
                                    "30313233343536373839"
                                    "40414243444546474849"
                                    "50515253545556575859"
                                    "60616263646566676869"
                                    "70717273747576777879"
                                    "80818283848586878889"
                                    "90919293949596979899";
    for (int i = 6; i >= 0; i -= 2) {
        const std::uint32_t pair = v % 100;
        v /= 100;
        p[i] = Pairs[2 * pair];
        p[i + 1] = Pairs[2 * pair + 1];
    }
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

    const char* exponentMark = static_cast<const char*>(std::memchr(first, 'e', last - first));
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

LeadingDigits LeadingDigitsOfFraction(std::uint32_t numerator) {
    // The value is remainder / 2^32 throughout. Each leading zero digit is a
    // multiplication by ten that stays below 2^32; then the 16 digits come in
    // two blocks of eight, exact because remainder * 10^8 is below 2^59.
    LeadingDigits lead;
    std::uint64_t remainder = numerator;
    while (remainder < 429496730u) {
        remainder *= 10;
        --lead.Exponent;
    }
    for (int block = 0; block < 2; ++block) {
        remainder *= 100000000u;
        PutEightDigits(lead.Digits.data() + 8 * block, static_cast<std::uint32_t>(remainder >> 32));
        remainder &= 0xFFFFFFFFu;
    }
    return lead;
}

LeadingDigits LeadingDigitsOfMagnitude(double magnitude) {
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
    return lead;
}

void AppendFloatText(std::string& out, double value) {
    if (value == 0) {
        out.push_back('0');
        return;
    }
    if (std::isnan(value)) {
        out.append("NAN");
        return;
    }
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        out.append(negative ? "-INF" : "INF");
        return;
    }

    // Scaling by 2^32 is exact, so the test tells exactly whether the value
    // is one of the engine's multiples of 2^-32.
    LeadingDigits lead;
    const double scaled = magnitude * 4294967296.0;
    if (magnitude < 1.0 && scaled == static_cast<double>(static_cast<std::uint32_t>(scaled))) {
        lead = LeadingDigitsOfFraction(static_cast<std::uint32_t>(scaled));
    } else {
        lead = LeadingDigitsOfMagnitude(magnitude);
    }

    char digits[15];
    std::memcpy(digits, lead.Digits.data(), sizeof digits);
    int exponent = lead.Exponent;
    if (lead.Digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    int count = 15;
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    // Longest texts: "-0.000" and 15 digits, or "-d.", 14 digits, "E-324".
    char text[32];
    char* p = text;
    if (negative) {
        *p++ = '-';
    }
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exponent; ++i) {
                *p++ = '0';
            }
            std::memcpy(p, digits, count);
            p += count;
        } else {
            for (int i = 0; i < exponent; ++i) {
                *p++ = i < count ? digits[i] : '0';
            }
            if (count > exponent) {
                *p++ = '.';
                std::memcpy(p, digits + exponent, count - exponent);
                p += count - exponent;
            }
        }
    } else {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, count - 1);
            p += count - 1;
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
    }
    out.append(text, p - text);
}

std::string FloatText(double value) {
    std::string text;
    AppendFloatText(text, value);
    return text;
}

void AppendHex8(std::string& out, std::uint32_t v) {
    char text[8];
    PutHex(text, v, 8);
    out.append(text, sizeof text);
}

void AppendObjectScid(std::string& out, std::uint32_t index) {
    char text[13] = {'0', 'x', '0', '0', '1'};
    const int needed = HexDigitCount(index);
    const char* end = PutHex(text + 5, index, needed < 5 ? 5 : needed);
    out.append(text, end - text);
}

std::string ObjectScid(std::uint32_t index) {
    std::string text;
    AppendObjectScid(text, index);
    return text;
}

void AppendRegionGuid(std::string& out, int number) {
    char text[10] = {'0', 'x'};
    PutHex(text + 2, static_cast<std::uint32_t>(number), 8);
    out.append(text, sizeof text);
}

void AppendDecimal(std::string& out, std::int64_t v) {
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
    out.append(p, text + sizeof text - p);
}
