#include "platform/guid.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <tuple>

namespace {

// The POSIX source reads the kernel's bytes for this many GUIDs at a time;
// Windows asks the system for each one, so it has no pool to refill.
constexpr std::size_t GuidsPerPool = 4096;

TEST(SystemGuidSource, GivesNewRandomVersion4GuidsAcrossPoolRefills) {
    SystemGuidSource source;
    // Two refills: a pool that is reused, or refilled with the same bytes,
    // gives back GUIDs it gave before.
    const std::size_t drawn = 2 * GuidsPerPool + 100;
    std::set<std::tuple<std::uint32_t, std::uint16_t, std::uint16_t, std::array<std::uint8_t, 8>>>
        seen;
    std::set<std::uint32_t> data1;
    for (std::size_t n = 0; n < drawn; ++n) {
        const TGuid guid = source.NewGuid();
        ASSERT_EQ(guid.Data3 >> 12, 4) << "GUID " << n;
        ASSERT_EQ(guid.Data4[0] >> 6, 2) << "GUID " << n;
        ASSERT_TRUE(seen.emplace(guid.Data1, guid.Data2, guid.Data3, guid.Data4).second)
            << "GUID " << n << " repeats an earlier one";
        data1.insert(guid.Data1);
    }
    // Only Data1 reaches the files, so it must be random on its own: among
    // this many, two share one in about one run of a hundred, three almost never.
    EXPECT_GT(data1.size(), drawn - 3) << "Data1 is not random";
}

TEST(CountingGuidSource, CountsFromItsStart) {
    CountingGuidSource source(0xFFFFFFFE);
    EXPECT_EQ(source.NewGuid().Data1, 0xFFFFFFFEu);
    EXPECT_EQ(source.NewGuid().Data1, 0xFFFFFFFFu);
    EXPECT_EQ(source.NewGuid().Data1, 0u);
}

} // namespace
