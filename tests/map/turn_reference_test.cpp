// HalfTurnSinCos against MPFR, whose sinpi and cospi round correctly: at 53
// bits of precision their results are exactly the doubles wanted.
#include "map/turn.h"
#include "turn_sample.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cstdint>
#include <ios>
#include <sstream>
#include <string>

namespace {

class Reference {
public:
    Reference() {
        mpfr_init2(Angle, 64);
        mpfr_init2(Sin, 53);
        mpfr_init2(Cos, 53);
    }
    ~Reference() {
        mpfr_clears(Angle, Sin, Cos, static_cast<mpfr_ptr>(nullptr));
        mpfr_free_cache(); // else the leak checker reports MPFR's cached constants
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    SinCos operator()(std::uint32_t numerator) {
        mpfr_set_ui_2exp(Angle, numerator, -32, MPFR_RNDN); // exact
        mpfr_sinpi(Sin, Angle, MPFR_RNDN);
        mpfr_cospi(Cos, Angle, MPFR_RNDN);
        return {mpfr_get_d(Sin, MPFR_RNDN), mpfr_get_d(Cos, MPFR_RNDN)};
    }

private:
    mpfr_t Angle;
    mpfr_t Sin;
    mpfr_t Cos;
};

// Compares bit patterns, so that -0 would not pass for +0, and keeps the
// first few numerators that differ.
class Comparison {
public:
    void Check(std::uint32_t numerator, SinCos got, SinCos expected) {
        if (Same(got.Sin, expected.Sin) && Same(got.Cos, expected.Cos))
            return;
        if (++Differing <= 5)
            Text << "\n  " << std::hex << numerator << std::hexfloat << ": got (" << got.Sin << ", "
                 << got.Cos << "), MPFR (" << expected.Sin << ", " << expected.Cos << ")";
    }

    std::string Report() const {
        return Differing == 0 ? "" : std::to_string(Differing) + " differ:" + Text.str();
    }

private:
    static bool Same(double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }

    int Differing = 0;
    std::ostringstream Text;
};

// Where the symmetries meet, both sides of each meeting point: v = 0, 1/4,
// 1/2, 3/4 and 1, with 1000 numerators either side (those below 0 and above
// 1 wrap around to the other end).
TEST(HalfTurnSinCosReference, MatchesAroundTheEighths) {
    Reference reference;
    Comparison comparison;
    for (std::uint32_t centre : {0u, 1u << 30, 1u << 31, 3u << 30}) {
        for (int offset = -1000; offset <= 1000; ++offset) {
            const std::uint32_t n = centre + static_cast<std::uint32_t>(offset);
            comparison.Check(n, HalfTurnSinCos(n), reference(n));
        }
    }
    EXPECT_EQ(comparison.Report(), "");
}

// Multiples of 2^24 are angles of the table the quick estimate starts from.
TEST(HalfTurnSinCosReference, MatchesOnMultiplesOf2To24) {
    Reference reference;
    Comparison comparison;
    for (std::uint32_t k = 0; k < 256; ++k) {
        const std::uint32_t n = k << 24;
        comparison.Check(n, HalfTurnSinCos(n), reference(n));
    }
    EXPECT_EQ(comparison.Report(), "");
}

// About one draw in three hundred goes past the quick estimate to the
// series. The build sets the number of draws (fewer under the sanitizers,
// which slow MPFR down several times over), never below the portable test's
// sample: the digest of that pins MPFR's values for it.
static_assert(TERRASOW_TURN_DRAWS >= TurnSample::Count);

TEST(HalfTurnSinCosReference, MatchesOnPseudoRandomNumerators) {
    Reference reference;
    Comparison comparison;
    TurnSample sample;
    Digest digest;
    for (int i = 0; i < TERRASOW_TURN_DRAWS; ++i) {
        const std::uint32_t n = sample.Next();
        const SinCos expected = reference(n);
        comparison.Check(n, HalfTurnSinCos(n), expected);
        if (i < TurnSample::Count) {
            digest.Add(expected.Sin);
            digest.Add(expected.Cos);
        }
    }
    EXPECT_EQ(comparison.Report(), "");
    EXPECT_EQ(digest.Value, TurnSample::CorrectDigest);
}

} // namespace
