/*
 * Tests the text forms the writer gives to numbers: FloatText's fixed and scientific forms,
 * AppendHex8, ObjectScid, AppendRegionGuid, AppendDecimal and AppendSixDecimals. FloatText's
 * rounding is checked against a table, against printf on exact ties, and under a comma decimal
 * locale. The three LeadingDigits paths are checked against an independent reference.
 * ExpandExactly gives the exact decimal digits of mantissa * 2^exponent, and
 * ReferenceLeadingDigits cuts them to sixteen. The inputs come from boundary tables and from the
 * Lcg, so every run sees the same values.
 */
#include "writer/value_text.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double TwoTo32 = 4294967296.0;

// Maps a 32-bit numerator to s / 2^32, in [0, 1). The division is exact because both numbers fit a
// double's mantissa, so 0x80000000 gives 0.5 exactly.
double Fraction32(std::uint32_t s) {
    return s / TwoTo32;
}

// The exact decimal expansion of mantissa * 2^binaryExponent, worked out on a
// digit string (most significant first) rather than with FloatText's integer
// blocks or std::to_chars: doubling for a positive exponent, and for a
// negative one multiplying by 5 as often, which turns m / 2^k into
// m * 5^k / 10^k.
struct ExactDecimal {
    std::string Digits; // no leading zeros, as the mantissa is not zero
    int PointPosition;  // digits before the decimal point; may be negative
};

// Multiplies in place from the last digit, carrying as on paper; any carry left at the front
// becomes new leading digits. For example, "75" times 2 gives "150".
void MultiplyDigits(std::string& digits, int factor) {
    int carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const int product = (*it - '0') * factor + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    while (carry != 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
}

// The mantissa must not be zero, since the digits are assumed to have no leading zeros. For 3 *
// 2^-2, two multiplications by 5 give "75" with two fraction digits, so PointPosition is 0 and the
// value reads 0.75. For 1 * 2^-10, the digits are 9765625 with ten fraction digits, so
// PointPosition is -3 and the value reads 0.0009765625.
ExactDecimal ExpandExactly(std::uint64_t mantissa, int binaryExponent) {
    std::string digits = std::to_string(mantissa);
    const int multiplier = binaryExponent >= 0 ? 2 : 5;
    for (int i = 0; i < std::abs(binaryExponent); ++i) {
        MultiplyDigits(digits, multiplier);
    }
    const int fractionDigits = binaryExponent >= 0 ? 0 : -binaryExponent;
    return {digits, static_cast<int>(digits.size()) - fractionDigits};
}

LeadingDigits ReferenceLeadingDigits(std::uint64_t mantissa, int binaryExponent) {
    ExactDecimal exact = ExpandExactly(mantissa, binaryExponent);
    // Truncates rather than rounds: digits past the sixteenth are dropped, and shorter expansions
    // are padded with zeros. This makes the sixteen digits exactly the leading digits of the exact
    // value.
    exact.Digits.resize(16, '0');
    LeadingDigits lead;
    std::copy_n(exact.Digits.begin(), 16, lead.Digits.begin());
    lead.Exponent = exact.PointPosition;
    return lead;
}

// A small linear congruential generator, so the sampled values are the same
// on every run and every platform.
struct Lcg {
    std::uint64_t State;
    std::uint32_t Next() {
        // The product wraps modulo 2^64, as unsigned arithmetic does. Only the high 32 bits are
        // returned, because the low bits of a power-of-two LCG repeat with short periods.
        State = State * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(State >> 32);
    }
};

std::string Printf15g(double value) {
    char text[64];
    // %.15g rounds the exact binary value to fifteen significant digits, and the tie cases expect
    // it to round a tie to even.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

struct FloatCase {
    double Value;
    const char* Text;
    const char* Why;
};

// Each case gives a value, its expected text and the reason for it. Fixed form covers magnitudes
// from 0.0001 up to just below 10^15, and scientific form covers the rest, using "E" with no plus
// sign and no leading exponent zeros. Rounding to fifteen digits happens before the form is
// chosen, so a carry can move a value across either boundary.
const FloatCase FloatCases[] = {
    {0.0, "0", "zero is a single digit"},
    {-0.0, "0", "negative zero has no sign"},
    {0.5, "0.5", "trailing zeros dropped"},
    {0.25, "0.25", "two exact digits"},
    {1.0 / 3, "0.333333333333333", "16th digit 3 rounds down"},
    {2.0 / 3, "0.666666666666667", "16th digit 6 rounds up"},
    {0.1, "0.1", "binary noise beyond the 16th digit is cut"},
    {0.0001, "0.0001", "smallest magnitude in fixed form"},
    {0.00009, "9E-5", "below 0.0001 switches to scientific"},
    {0.00001, "1E-5", "one digit: no decimal point"},
    {0.0000123, "1.23E-5", "several digits in scientific form"},
    {1.0, "1", "a whole number has no decimal point"},
    {12.5, "12.5", "integer and fraction digits"},
    {100.0, "100", "zeros stand in for missing integer digits"},
    {1e20, "1E20", "positive exponent has no sign or leading zero"},
    {999999999999999.0, "999999999999999", "largest integer in fixed form"},
    {1e15, "1E15", "10^15 is written in scientific form"},
    {0.9999999999999999, "1", "fifteen nines carry to the next power of ten"},
    {999999999999999.9, "1E15", "the carry moves the value into scientific form"},
    {std::nextafter(0.0001, 0.0), "0.0001", "the carry moves the value into fixed form"},
    {9999999999999998.0, "1E16", "carry from an exact integer"},
    {-0.25, "-0.25", "negative engine value"},
    {-0.00001, "-1E-5", "negative in scientific form"},
    {-12.5, "-12.5", "negative beyond the engine's range"},
    {Fraction32(1), "2.3283064365387E-10", "smallest nonzero engine value"},
    {Fraction32(0xFFFFFFFFu), "0.999999999767169", "largest engine value"},
    {0.5 + std::ldexp(1.0, -33), "0.500000000116415", "finer than 2^-32: long exact expansion"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "three exponent digits"},
    {std::numeric_limits<double>::max(), "1.79769313486232E308", "largest double"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN", "not produced by the engine"},
    {std::numeric_limits<double>::infinity(), "INF", "not produced by the engine"},
    {-std::numeric_limits<double>::infinity(), "-INF", "not produced by the engine"},
};

TEST(FloatTextTest, WritesEachForm) {
    for (const FloatCase& c : FloatCases) {
        EXPECT_EQ(FloatText(c.Value), c.Text) << c.Why;
    }
}

// Values whose exact expansion ends with a 5 as the 16th significant digit:
// FloatText rounds them up, while printf's %.15g rounds an exact tie to even.
struct TieCase {
    double Value;
    const char* Text;
    const char* ToEven;
    const char* Why;
};

// For example, 6557/65536 is exactly 0.1000518798828125. Its sixteen digits end in 5 with nothing
// after, so half up gives ...813 and to even gives ...812.
const TieCase TieCases[] = {
    {6557.0 / 65536, "0.100051879882813", "0.100051879882812",
     "odd multiple of 2^-16 at or above 0.1, an engine value"},
    {-6557.0 / 65536, "-0.100051879882813", "-0.100051879882812", "the same tie, negative"},
    {123456789012344.5, "123456789012345", "123456789012344", "half in fixed form"},
    {1000000000000005.0, "1.00000000000001E15", "1e+15", "tie in scientific form"},
};

TEST(FloatTextTest, ExactTiesRoundHalfUp) {
    for (const TieCase& c : TieCases) {
        EXPECT_EQ(FloatText(c.Value), c.Text) << c.Why;
        EXPECT_EQ(Printf15g(c.Value), c.ToEven) << c.Why;
    }
}

TEST(FloatTextTest, AppendsToWhatIsThere) {
    // The prefix must survive: each Append call adds its text after what is already in the string.
    std::string line = "p position = ";
    AppendFloatText(line, 0.25);
    line += ",0,";
    AppendFloatText(line, 0.00001);
    EXPECT_EQ(line, "p position = 0.25,0,1E-5");
}

TEST(FloatTextTest, IgnoresCommaDecimalLocale) {
    std::string fast, general, scientific;
    {
        const CommaLocale comma;
        if (!comma.Active())
            GTEST_SKIP() << "no locale with a comma decimal separator is installed";
        fast = FloatText(0.5);
        general = FloatText(12.5);
        scientific = FloatText(0.0000123);
    }
    EXPECT_EQ(fast, "0.5");
    EXPECT_EQ(general, "12.5");
    EXPECT_EQ(scientific, "1.23E-5");
}

// The integer path for multiples of 2^-32 and the general path must find the
// same digits as the independent reference, for sampled and boundary values.
TEST(LeadingDigitsTest, BothPathsMatchExactExpansionOfEngineValues) {
    std::vector<std::uint32_t> numerators = {1u,          2u,         0x80000000u,
                                             0xFFFFFFFFu, 429719552u, 1u << 16};
    // Each side of the step from one leading zero digit to the next.
    for (std::uint64_t power = 10; power <= 1000000000; power *= 10) {
        // floor(2^32 / power) puts s / 2^32 just under 1 / power, and the next numerator puts it
        // just over. For power 10, 429496729 gives 0.0999999998... and 429496730 gives
        // 0.1000000001..., so the count of leading zeros changes between them.
        const auto below = static_cast<std::uint32_t>((std::uint64_t{1} << 32) / power);
        numerators.push_back(below);
        numerators.push_back(below + 1);
    }
    Lcg random{12345};
    for (int i = 0; i < 20000; ++i) {
        // Shifting by i % 32 spreads the samples over numerators of every bit length, down to 0 or
        // 1.
        numerators.push_back(random.Next() >> (i % 32));
    }
    for (std::uint32_t s : numerators) {
        // Zero is skipped because ExpandExactly needs a nonzero mantissa.
        if (s == 0) {
            continue;
        }
        const LeadingDigits reference = ReferenceLeadingDigits(s, -32);
        // Both paths are compared with the same reference: the integer one takes the numerator,
        // and the general one takes the double Fraction32 makes from it.
        EXPECT_EQ(LeadingDigitsOfFraction(s), reference) << s;
        EXPECT_EQ(LeadingDigitsOfMagnitude(Fraction32(s)), reference) << s;
    }
}

TEST(LeadingDigitsTest, GeneralPathMatchesExactExpansionOfAnyDouble) {
    Lcg random{67890};
    for (int i = 0; i < 3000; ++i) {
        // Bit 52 is always set, so the mantissa is a full 53-bit normal significand.
        const std::uint64_t mantissa =
            (std::uint64_t{1} << 52) |
            ((std::uint64_t{random.Next()} << 32 | random.Next()) & ((std::uint64_t{1} << 52) - 1));
        // The exponent falls in [-180, 59], so ldexp neither overflows nor goes subnormal and the
        // value is exact.
        const int binaryExponent = static_cast<int>(random.Next() % 240) - 180;
        const double value = std::ldexp(static_cast<double>(mantissa), binaryExponent);
        EXPECT_EQ(LeadingDigitsOfMagnitude(value), ReferenceLeadingDigits(mantissa, binaryExponent))
            << mantissa << " * 2^" << binaryExponent;
    }
}

// Sines, cosines, millimetres and size factors take the midrange path; it
// must agree with the exact expansion over its whole range, at the powers of
// ten where the exponent changes above all.
TEST(LeadingDigitsTest, MidrangePathMatchesExactExpansion) {
    struct Case {
        std::uint64_t Mantissa;
        int BinaryExponent;
    };
    // For the third entry, 4503599627370496000 >> 10 is 2^42 * 1000, and 2^-52 scales it to
    // 1000/1024, which is 0.9765625.
    std::vector<Case> cases = {
        {std::uint64_t{1} << 52, -62},      // 2^-10, the lowest
        {(std::uint64_t{1} << 53) - 1, -3}, // the highest, just below 2^50
        {4503599627370496000u >> 10, -52},  // below one
    };
    // The doubles either side of each power of ten in the range.
    for (int power = -3; power <= 15; ++power) {
        const double ten = std::pow(10.0, power);
        for (const double value : {std::nextafter(ten, 0.0), ten, std::nextafter(ten, 1e300)}) {
            int binaryExponent = 0;
            // frexp gives a fraction in [0.5, 1) with value = fraction * 2^binaryExponent. Scaling
            // the fraction by 2^53 gives the integer mantissa, so the exponent drops by 53.
            const double fraction = std::frexp(value, &binaryExponent);
            // Only values in [2^-10, 2^50) are kept, the range the midrange path is tested on
            // here. All powers from 10^-3 to 10^15 lie inside it.
            if (value >= 0x1p-10 && value < 0x1p50)
                cases.push_back(
                    {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), binaryExponent - 53});
        }
    }
    Lcg random{24680};
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t mantissa =
            (std::uint64_t{1} << 52) |
            ((std::uint64_t{random.Next()} << 32 | random.Next()) & ((std::uint64_t{1} << 52) - 1));
        // With a 53-bit mantissa, exponents from -62 to -3 keep every value in [2^-10, 2^50).
        cases.push_back({mantissa, static_cast<int>(random.Next() % 60) - 62});
    }
    for (const Case& c : cases) {
        const double value = std::ldexp(static_cast<double>(c.Mantissa), c.BinaryExponent);
        EXPECT_EQ(LeadingDigitsOfMidrange(value),
                  ReferenceLeadingDigits(c.Mantissa, c.BinaryExponent))
            << c.Mantissa << " * 2^" << c.BinaryExponent;
    }
}

TEST(LeadingDigitsTest, GeneralPathIsExactWhereRoundingCouldCarry) {
    // Where digits 17 to 40 are all zero, a 40-digit rounded expansion cannot
    // tell them from a carry out of nines, so the exact one must decide.
    struct Case {
        std::uint64_t Mantissa;
        int BinaryExponent;
    };
    const Case cases[] = {
        {246913578024689, -1}, // 123456789012344.5
        {1000000000000005, 0}, // 16 exact digits
        {1, 80},               // 2^80: digits 17 to 25 are not zero
        {1, -1074},            // the smallest subnormal
        {4503599627370495, -1074},
    };
    for (const Case& c : cases) {
        const double value = std::ldexp(static_cast<double>(c.Mantissa), c.BinaryExponent);
        EXPECT_EQ(LeadingDigitsOfMagnitude(value),
                  ReferenceLeadingDigits(c.Mantissa, c.BinaryExponent))
            << c.Mantissa << " * 2^" << c.BinaryExponent;
    }
}

TEST(HexTextTest, Hex8KeepsLeadingZerosInUpperCase) {
    const struct {
        std::uint32_t Value;
        const char* Text;
    } cases[] = {
        {0u, "00000000"},
        {0x2F0u, "000002F0"},
        {0xabcdefu, "00ABCDEF"},
        {0xFFFFFFFFu, "FFFFFFFF"},
    };
    for (const auto& c : cases) {
        std::string text;
        // AppendHex8 always writes eight uppercase digits, padding with zeros.
        AppendHex8(text, c.Value);
        EXPECT_EQ(text, c.Text);
    }
}

TEST(HexTextTest, ObjectScidIsTheRegionThenAtLeastFiveDigits) {
    const struct {
        int Region;
        std::uint32_t Index;
        const char* Text;
    } cases[] = {
        {1, 0u, "0x00100000"},        {1, 26u, "0x0010001A"},
        {1, 65535u, "0x0010FFFF"},    {1, 1048575u, "0x001FFFFF"},
        {1, 1048576u, "0x001100000"}, {1, 0xFFFFFFFFu, "0x001FFFFFFFF"},
        {2, 5u, "0x00200005"},        {0xABC, 0xFFFFFu, "0xABCFFFFF"},
        {4095, 0u, "0xFFF00000"},
    };
    for (const auto& c : cases) {
        // The region is written as three hex digits and the index as at least five, so an index of
        // 2^20 or more adds digits. For example, 1048576 gives 0x001100000.
        EXPECT_EQ(ObjectScid(c.Region, c.Index), c.Text);
    }
}

TEST(HexTextTest, RegionGuidHasEightDigits) {
    const struct {
        int Number;
        const char* Text;
    } cases[] = {
        {1, "0x00000001"},
        {26, "0x0000001A"},
        {65536, "0x00010000"},
    };
    for (const auto& c : cases) {
        std::string text = "x guid = ";
        AppendRegionGuid(text, c.Number);
        EXPECT_EQ(text, std::string("x guid = ") + c.Text);
    }
}

TEST(DecimalTextTest, WritesSignOnlyForNegatives) {
    const struct {
        std::int64_t Value;
        const char* Text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {10, "10"},
        {-1, "-1"},
        {-10, "-10"},
        {1234567890, "1234567890"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        std::string text;
        // The int64 minimum is included because its magnitude has no positive int64 counterpart.
        AppendDecimal(text, c.Value);
        EXPECT_EQ(text, c.Text);
    }
}

// Light levels and directions: six decimals of the exact binary value, in
// fixed form whatever the magnitude.
TEST(SixDecimalsTest, WritesSixDecimalsOfTheExactValue) {
    const struct {
        double Value;
        const char* Text;
        const char* Why;
    } cases[] = {
        {0.35, "0.350000", "an ambient level"},
        {0.7, "0.700000", "just below 0.7 in binary, rounded up"},
        {1, "1.000000", "a whole number keeps its decimals"},
        {-0.776039, "-0.776039", "a direction's negative part"},
        {0, "0.000000", "a radius"},
        {0.0000005, "0.000000", "just below half a millionth in binary, rounded down"},
        {1e20, "100000000000000000000.000000", "never in exponent form"},
        {std::numeric_limits<double>::quiet_NaN(), "nan", "not produced by the engine"},
        {-std::numeric_limits<double>::infinity(), "-inf", "not produced by the engine"},
    };
    for (const auto& c : cases) {
        std::string text = "f x = ";
        AppendSixDecimals(text, c.Value);
        EXPECT_EQ(text, std::string("f x = ") + c.Text) << c.Why;
    }
    std::string largest;
    AppendSixDecimals(largest, -std::numeric_limits<double>::max());
    // -DBL_MAX has 309 integer digits. With the sign, the point and six decimals, that makes 317
    // characters.
    EXPECT_EQ(largest.size(), 1 + 309 + 7u) << "the longest text fits";
    EXPECT_EQ(largest.substr(0, 8), "-1797693");
}

} // namespace
