#include "map/turn.h"
#include "turn_sample.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// Expected values from MPFR's sinpi and cospi, rounded to nearest. Bit
// patterns are compared, so -0 does not pass for +0.
struct TurnCase {
    std::uint32_t Numerator;
    double Sin;
    double Cos;
    const char* Why;
};

const TurnCase TurnCases[] = {
    {0x00000000u, 0x0p+0, 0x1p+0, "no turn: exactly (0, 1)"},
    {0x00000001u, 0x1.921fb54442d18p-31, 0x1p+0,
     "smallest turn: sin to the last bit of a tiny value, cos rounds to 1"},
    {0x003FFFFFu, 0x1.921f85a44d66bp-9, 0x1.ffff621626bf7p-1, "the farthest from a table angle"},
    {0x00400000u, 0x1.921f8becca4bap-9, 0x1.ffff621621d02p-1, "a table angle itself"},
    // The exact values closest to halfway between two doubles, 2^-33 to 2^-29
    // of a unit in the last place away: an evaluation off by as much may
    // round them the wrong way.
    {0x0B63E95Bu, 0x1.1d56705384facp-3, 0x1.fb019dbc89afdp-1, "the closest sine of all"},
    {0x2043DDD1u, 0x1.8af18ce886c4bp-2, 0x1.d862ea2241615p-1, "the closest cosine of all"},
    {0xDCC6760Au, 0x1.acfd792477725p-2, -0x1.d0e776440e4d4p-1,
     "the second closest sine, mirrored into the last quarter"},
    {0x6E670E98u, 0x1.f41b8acf0a56bp-1, 0x1.b6d796a4f1221p-3,
     "the second closest cosine, as the sine of the second quarter"},
    {0x11E1A318u, 0x1.bdcf77d43c6cap-3, 0x1.f3b8e4b13193ep-1,
     "the quick estimate of sin cannot decide, the series does"},
    {0x12345678u, 0x1.c5bb37ef36ebdp-3, 0x1.f346c6b3c1d9ap-1, "an ordinary angle"},
    {0x20000000u, 0x1.87de2a6aea963p-2, 0x1.d906bcf328d46p-1, "π/8"},
    {0x3FFFFFFFu, 0x1.6a09e663825cp-1, 0x1.6a09e66c651d9p-1, "just below an eighth of a turn"},
    {0x40000000u, 0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bcdp-1,
     "an eighth of a turn: both the double nearest to √2/2"},
    {0x40000001u, 0x1.6a09e66c651d9p-1, 0x1.6a09e663825cp-1,
     "just above an eighth: the values of just below, swapped"},
    {0x80000000u, 0x1p+0, 0x0p+0, "half a turn: exactly (1, +0)"},
    {0x80000001u, 0x1p+0, -0x1.921fb54442d18p-31, "past half a turn cos is negative"},
    {0xC0000000u, 0x1.6a09e667f3bcdp-1, -0x1.6a09e667f3bcdp-1, "three quarters of a turn"},
    {0xEB23517Du, 0x1.034e3dd3505b5p-2, -0x1.ef4fea7c477cp-1,
     "mirrored: the quick estimate of cos cannot decide, the series does"},
    {0xFFFFFFFFu, 0x1.921fb54442d18p-31, -0x1p+0, "largest turn: cos rounds to -1"},
};

TEST(HalfTurnSinCos, GivesTheNearestDoubles) {
    for (const TurnCase& c : TurnCases) {
        const SinCos result = HalfTurnSinCos(c.Numerator);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(result.Sin), std::bit_cast<std::uint64_t>(c.Sin))
            << c.Why;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(result.Cos), std::bit_cast<std::uint64_t>(c.Cos))
            << c.Why;
    }
}

// The same bits on every system, for a quarter of a million angles: the
// reference test checks the digest against MPFR, this one the build it runs
// in.
TEST(HalfTurnSinCos, SampleMatchesTheCorrectlyRoundedDigest) {
    TurnSample sample;
    Digest digest;
    for (int i = 0; i < TurnSample::Count; ++i) {
        const SinCos result = HalfTurnSinCos(sample.Next());
        digest.Add(result.Sin);
        digest.Add(result.Cos);
    }
    EXPECT_EQ(digest.Value, TurnSample::CorrectDigest);
}

} // namespace
