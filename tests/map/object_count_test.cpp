/*
 * Tests for ObjectCount(coverage, nodes), which must equal floor of (coverage / nodes) × nodes
 * worked out with a 64-bit significand. It is checked against a table of known values, against the
 * bound of being the coverage or one less, against 80-bit long double on x86, and for the failure
 * messages when there are no nodes.
 */
#include "failure_of.h"
#include "map/object_count.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    int coverage;
    int nodes;
    int expected;
    const char* why;
};

// Each CountCase runs as its own instance of MatchesExtendedPrecision, named by its position in
// the list.
class ObjectCountTable : public testing::TestWithParam<CountCase> {};

TEST_P(ObjectCountTable, MatchesExtendedPrecision) {
    const auto& c = GetParam();
    EXPECT_EQ(ObjectCount(c.coverage, c.nodes), c.expected) << c.why;
}

// For example, 53 / 100 times 100 rounds just below 53, so the floor is 52. For negative coverages
// the floor moves to the more negative integer, and -53 stays -53.
INSTANTIATE_TEST_SUITE_P(
    Counts, ObjectCountTable,
    testing::Values(
        CountCase{60, 1024, 60, "default grid: powers of two are exact"},
        CountCase{40, 1024, 40, "default trees"}, CountCase{70, 1024, 70, "default foliage"},
        CountCase{53, 100, 52, "10 x 10: the rounded product falls below 53"},
        CountCase{59, 100, 58, "10 x 10: the rounded product falls below 59"},
        CountCase{60, 100, 60, "10 x 10: 60 stays"}, CountCase{40, 100, 40, "10 x 10: 40 stays"},
        CountCase{70, 100, 70, "10 x 10: 70 stays"}, CountCase{59, 900, 58, "30 x 30"},
        CountCase{31, 2500, 30, "50 x 50"}, CountCase{1, 1, 1, "one node"},
        CountCase{2147483647, 1, 2147483647, "largest coverage on one node"},
        CountCase{2147483647, 65536, 2147483647, "power of two grid"},
        CountCase{0, 100, 0, "nothing asked"}, CountCase{-3, 100, -3, "negative stays negative"},
        CountCase{-53, 100, -53, "negative: floor of slightly above -53"},
        CountCase{-2147483647 - 1, 1, -2147483647 - 1, "smallest coverage"}));

// Within the 64-bit-significand rule a positive count is the coverage or one
// less, never anything else, and it is exact whenever the node count is a
// power of two.
TEST(ObjectCount, IsCoverageOrOneLess) {
    // Dividing by a power of two loses no significand bits, so 2^0 through 2^30 nodes must give
    // the coverage back exactly.
    for (int nodes : {3, 7, 10, 49, 100, 900, 1000, 2500, 65535, 1 << 20}) {
        for (int coverage = 1; coverage < 3000; coverage += 7) {
            const int count = ObjectCount(coverage, nodes);
            EXPECT_TRUE(count == coverage || count == coverage - 1) << coverage << " / " << nodes;
        }
    }
    for (int shift = 0; shift < 31; ++shift)
        for (int coverage : {1, 3, 53, 59, 99999, 2147483647})
            EXPECT_EQ(ObjectCount(coverage, 1 << shift), coverage) << shift;
}

// The same rule in 80-bit extended precision, where the compiler has it:
// the integer arithmetic must agree with the hardware on every pair tried.
TEST(ObjectCount, AgreesWithX87WhereAvailable) {
#if defined(__x86_64__) || defined(__i386__)
    static_assert(sizeof(long double) >= 10);
    for (int nodes = 1; nodes <= 400; ++nodes) {
        for (int coverage = -50; coverage <= 400; ++coverage) {
            if (coverage == 0)
                continue;
            // The quotient and the product are each rounded to long double before the floor, just
            // as the rule takes two steps.
            const long double q = static_cast<long double>(coverage) / nodes;
            const long double p = q * nodes;
            const auto expected = static_cast<int>(__builtin_floorl(p));
            ASSERT_EQ(ObjectCount(coverage, nodes), expected) << coverage << " / " << nodes;
        }
    }
#else
    GTEST_SKIP() << "no 80-bit long double here";
#endif
}

TEST(ObjectCount, EmptyGridFails) {
    // 60 / 0 is a division by zero, while 0 / 0 is an invalid operation, so the two give different
    // messages.
    EXPECT_EQ(FailureOf([] { ObjectCount(60, 0); }), "Floating point division by zero");
    EXPECT_EQ(FailureOf([] { ObjectCount(0, 0); }), "Invalid floating point operation");
}

} // namespace
