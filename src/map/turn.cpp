#include "map/turn.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

// Symmetries map the angle π·v exactly onto t = π·r/2^32 with 0 <= r <= 2^30
// (t <= π/4), where values are fixed point on 128 bits, in units of 2^-127.
//
// A quick estimate takes sin a and cos a for a = π·j/1024 from a table and
// adds the rest b = t - a < π/1024 through short series. It is within 2^-66
// of the exact values, so when it is farther than that from every point
// halfway between two doubles, it rounds the way they do. Otherwise (three
// angles in a thousand) the Taylor series of t itself decides. It is within
// 7 units, and the exact values of all 2^30 + 1 angles are more than 7 units
// away from every halfway point (a check of each found none closer than
// 2^38 units), so it always rounds the way they do.

namespace {

// An unsigned 128-bit number. As a fixed-point value it stands for
// (Hi·2^64 + Lo) / 2^127, so that 1 is exact; every value here is at most 1.
struct U128 {
    std::uint64_t Hi = 0;
    std::uint64_t Lo = 0;
};

constexpr U128 One{std::uint64_t{1} << 63, 0};

// π/4 as a numerator over 2^128, rounded down, which is also to nearest: low
// by less than 0.17.
constexpr U128 QuarterPi{0xC90FDAA22168C234u, 0xC4C6628B80DC1CD1u};

constexpr U128 Add(U128 a, U128 b) {
    const std::uint64_t lo = a.Lo + b.Lo;
    return {a.Hi + b.Hi + (lo < a.Lo ? 1u : 0u), lo};
}

constexpr U128 Sub(U128 a, U128 b) {
    return {a.Hi - b.Hi - (a.Lo < b.Lo ? 1u : 0u), a.Lo - b.Lo};
}

// Shifts by 0 <= n < 128.
constexpr U128 ShiftLeft(U128 x, int n) {
    if (n == 0)
        return x;
    if (n >= 64)
        return {x.Lo << (n - 64), 0};
    return {(x.Hi << n) | (x.Lo >> (64 - n)), x.Lo << n};
}

constexpr U128 ShiftRight(U128 x, int n) {
    if (n == 0)
        return x;
    if (n >= 64)
        return {0, x.Hi >> (n - 64)};
    return {x.Hi >> n, (x.Hi << (64 - n)) | (x.Lo >> n)};
}

// The full product of two 64-bit numbers, from 32-bit halves: standard C++
// has no wider integer.
constexpr U128 MulWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFFu;
    const std::uint64_t a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu;
    const std::uint64_t b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xFFFFFFFFu)};
}

// The product of two fixed-point values of at most 1, low by less than 3
// units: the product of the low halves (below 2 units) and what the middle
// products have below one unit are left out. With both values at most 1, the
// high halves are at most 2^63 and the middle sum cannot carry.
constexpr U128 Mul(U128 x, U128 y) {
    const U128 high = MulWide(x.Hi, y.Hi);
    const U128 middle = Add(MulWide(x.Hi, y.Lo), MulWide(x.Lo, y.Hi));
    return Add({(high.Hi << 1) | (high.Lo >> 63), high.Lo << 1},
               {middle.Hi >> 63, (middle.Hi << 1) | (middle.Lo >> 63)});
}

// floor(x·k / 2^shift) for 0 < shift < 64, when that is below 2^128.
constexpr U128 MulShift(U128 x, std::uint64_t k, int shift) {
    const U128 low = MulWide(x.Lo, k);
    const U128 high = MulWide(x.Hi, k);
    const std::uint64_t middle = low.Hi + high.Lo;
    const std::uint64_t top = high.Hi + (middle < low.Hi ? 1u : 0u);
    return {(top << (64 - shift)) | (middle >> shift),
            (middle << (64 - shift)) | (low.Lo >> shift)};
}

// floor(x / d), digit by 32-bit digit.
constexpr U128 DivSmall(U128 x, std::uint32_t d) {
    const std::uint64_t digits[4] = {x.Hi >> 32, x.Hi & 0xFFFFFFFFu, x.Lo >> 32,
                                     x.Lo & 0xFFFFFFFFu};
    std::uint64_t quotient[4] = {};
    std::uint64_t remainder = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t current = (remainder << 32) | digits[i];
        quotient[i] = current / d;
        remainder = current % d;
    }
    return {(quotient[0] << 32) | quotient[1], (quotient[2] << 32) | quotient[3]};
}

constexpr int LeadingZeros(U128 y) {
    return y.Hi != 0 ? std::countl_zero(y.Hi) : 64 + std::countl_zero(y.Lo);
}

// The double nearest to y / 2^127. Halfway would round up, but never comes
// up.
constexpr double Nearest(U128 y) {
    if (y.Hi == 0 && y.Lo == 0)
        return 0.0;
    // With the leading one at bit 127, a double keeps bits 127 to 75.
    const int shift = LeadingZeros(y);
    const std::uint64_t top = ShiftLeft(y, shift).Hi;
    const std::uint64_t mantissa = (top >> 11) + ((top >> 10) & 1);
    // y / 2^127 = mantissa · 2^(-52 - shift): a normal double times at most
    // 2^53, so both conversions are exact.
    const double scale = std::bit_cast<double>(std::uint64_t(1023 - 52 - shift) << 52);
    return static_cast<double>(mantissa) * scale;
}

// The double nearest to every value within `slack` (< 2^63) units of y,
// when they all share one; otherwise nothing. Values below 2^-10 get nothing
// too: from 2^-10 up a double drops all of y.Lo and 1 to 11 bits of y.Hi, so
// rounding (adding half the dropped range, then dropping it) can work on
// y.Hi alone. When both ends of the slack round alike, everything between
// does; the slack is below a quarter of the dropped range, so that holds
// where the slack reaches into the binade below too.
constexpr std::optional<double> NearestToAll(U128 y, std::uint64_t slack) {
    const int shift = std::countl_zero(y.Hi);
    if (shift > 10)
        return std::nullopt;
    const int droppedHigh = 11 - shift; // dropped bits of y.Hi
    const std::uint64_t half = std::uint64_t{1} << (droppedHigh - 1);
    const std::uint64_t low = y.Hi - (y.Lo < slack ? 1u : 0u);
    const std::uint64_t high = y.Hi + (y.Lo + slack < y.Lo ? 1u : 0u);
    const std::uint64_t mantissa = (high + half) >> droppedHigh;
    if (((low + half) >> droppedHigh) != mantissa)
        return std::nullopt;
    // mantissa · 2^(droppedHigh - 63): exact, as in Nearest.
    const double scale = std::bit_cast<double>(std::uint64_t(1023 - 63 + droppedHigh) << 52);
    return static_cast<double>(mantissa) * scale;
}

struct SinCosFixed {
    U128 Sin;
    U128 Cos;
};

// sin x and cos x for 0 <= x <= π/4 (x within 1.1 units) by their Taylor
// series up to x^31 and x^30 (the rest is below 2^-128), nested as
// sin x = x(1 - x²/(2·3)(1 - x²/(4·5)(...))). A step loses at most one unit
// to its division and passes on a sixth (cos: half, in the last step) of the
// under 9 units its product is off by, so the results are within 7 units.
SinCosFixed Series(U128 x) {
    const U128 square = Mul(x, x);
    U128 s = One;
    U128 c = One;
    for (std::uint32_t k = 15; k >= 1; --k) {
        s = Sub(One, DivSmall(Mul(square, s), (2 * k) * (2 * k + 1)));
        c = Sub(One, DivSmall(Mul(square, c), (2 * k - 1) * (2 * k)));
    }
    return {Mul(x, s), c};
}

// π/1024, within a unit.
constexpr U128 Step = ShiftRight(QuarterPi, 9);

// (π/1024)^m / m!: (π/4)^m / m! comes within 6 units, and dividing it by
// 256^m (a shift by 8m bits) leaves it within 2.
constexpr U128 StepPowerTerm(std::uint32_t m) {
    const U128 quarterPi = ShiftRight(QuarterPi, 1);
    U128 term = One;
    for (std::uint32_t i = 1; i <= m; ++i)
        term = DivSmall(Mul(term, quarterPi), i);
    return ShiftRight(term, static_cast<int>(8 * m));
}

// For b = x·π/1024 and v = x² (0 <= x < 1), 1 - cos b and 1 - sin(b)/b are
// v(E2 - v(E4 - v·E6)) and v(D3 - v(D5 - v·D7)) but for terms below 2^-82.
// The coefficients are (π/1024)^2k / (2k)! and (π/1024)^2k / (2k + 1)!,
// rounded to doubles.
constexpr double E2 = Nearest(StepPowerTerm(2));
constexpr double E4 = Nearest(StepPowerTerm(4));
constexpr double E6 = Nearest(StepPowerTerm(6));
constexpr double D3 = Nearest(DivSmall(StepPowerTerm(2), 3));
constexpr double D5 = Nearest(DivSmall(StepPowerTerm(4), 5));
constexpr double D7 = Nearest(DivSmall(StepPowerTerm(6), 7));

// A fixed-point value of at most 1 as a double: within 2^-62 and a rounding.
double ToDouble(U128 x) {
    return static_cast<double>(static_cast<std::int64_t>(x.Hi >> 1)) * 0x1p-62;
}

// A double 0 <= y < 2^-17 as a fixed-point value, low by less than 2^-80.
U128 FromSmallDouble(double y) {
    const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(y * 0x1p80));
    return {n >> 17, n << 47};
}

// sin a, cos a and their products with π/1024 for a = π·j/1024.
struct TableAngle {
    U128 Sin;     // within 7 units
    U128 Cos;     // within 7 units
    U128 SinStep; // within 3 + 7·π/1024 + 1.01 < 4.1 units
    U128 CosStep;
};

constexpr std::size_t TableSize = 257;

std::array<TableAngle, TableSize> BuildTable() {
    std::array<TableAngle, TableSize> table;
    for (std::size_t j = 0; j < TableSize; ++j) {
        const SinCosFixed a = Series(MulShift(QuarterPi, j, 9));
        table[j] = {a.Sin, a.Cos, Mul(a.Sin, Step), Mul(a.Cos, Step)};
    }
    return table;
}

const std::array<TableAngle, TableSize>& Table() {
    static const std::array<TableAngle, TableSize> table = BuildTable();
    return table;
}

// sin t and cos t for t = π·r/2^32 from t = a + b:
//   sin a·cos b + cos a·sin b = sin a + cos a·b - (sin a·e + cos a·b·d)
//   cos a·cos b - sin a·sin b = cos a - sin a·b - (cos a·e - sin a·b·d)
// with e = 1 - cos b < 2^-17.7 and d = 1 - sin(b)/b < 2^-19.2. The terms
// outside the brackets are within 13 units. The brackets are worked out in
// doubles: e and d come within 4 roundings of their series, which leave out
// less than 2^-82; sin a and cos a as doubles are within 2^-53.9; the
// products and the sum lose a rounding each, and the bracket returns to
// fixed point within 2^-80. So the brackets, and the estimates, are within
// 2^-67.7.
SinCosFixed Estimate(std::uint32_t r) {
    const TableAngle& a = Table()[r >> 22];
    const std::uint64_t f = r & 0x3FFFFFu; // b = x·π/1024 with x = f / 2^22
    const double v = static_cast<double>(f * f) * 0x1p-44;
    const double e = v * (E2 - v * (E4 - v * E6));
    const double d = v * (D3 - v * (D5 - v * D7));
    const U128 cosAB = MulShift(a.CosStep, f, 22);
    const U128 sinAB = MulShift(a.SinStep, f, 22);
    return {Sub(Add(a.Sin, cosAB), FromSmallDouble(ToDouble(a.Sin) * e + ToDouble(cosAB) * d)),
            Sub(Sub(a.Cos, sinAB), FromSmallDouble(ToDouble(a.Cos) * e - ToDouble(sinAB) * d))};
}

constexpr std::uint64_t EstimateSlack = std::uint64_t{1} << 61; // 2^-66

SinCos SinCosOfEighth(std::uint32_t r) {
    const SinCosFixed estimate = Estimate(r);
    const std::optional<double> sin = NearestToAll(estimate.Sin, EstimateSlack);
    const std::optional<double> cos = NearestToAll(estimate.Cos, EstimateSlack);
    if (sin && cos)
        return {*sin, *cos};
    const SinCosFixed exact = Series(MulShift(QuarterPi, r, 31));
    return {Nearest(exact.Sin), Nearest(exact.Cos)};
}

} // namespace

SinCos HalfTurnSinCos(std::uint32_t numerator) {
    // Each quarter of the numerators spans π/4 of π·v, and the others mirror
    // the first: for t in it, the quarters hold t, π/2 - t, π/2 + t and
    // π - t. Random orientations make the quarter random too, so it picks
    // values rather than branches.
    constexpr std::uint32_t Eighth = 1u << 30;
    const std::uint32_t quarter = numerator >> 30;
    const std::uint32_t within = numerator & (Eighth - 1);
    const SinCos t = SinCosOfEighth((quarter & 1) != 0 ? Eighth - within : within);
    const double values[2] = {t.Sin, t.Cos};
    const std::size_t swapped = quarter == 1 || quarter == 2 ? 1 : 0;
    const double cos = values[1 - swapped];
    // 0 - cos rather than -cos, so that v = 1/2 gives +0.
    const double cosines[2] = {cos, 0.0 - cos};
    return {values[swapped], cosines[quarter >> 1]};
}
