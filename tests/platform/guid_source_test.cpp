#include "platform/guid.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SystemGuidSource, GivesRandomVersion4Guids) {
    SystemGuidSource source;
    std::set<std::uint32_t> data1;
    // More than one block of the pool, so refilling is exercised.
    for (int n = 0; n < 1000; ++n) {
        const TGuid guid = source.NewGuid();
        EXPECT_EQ(guid.Data3 >> 12, 4);
        EXPECT_EQ(guid.Data4[0] >> 6, 2);
        data1.insert(guid.Data1);
    }
    EXPECT_GT(data1.size(), 990u) << "Data1 is not random";
}

TEST(CountingGuidSource, CountsFromItsStart) {
    CountingGuidSource source(0xFFFFFFFE);
    EXPECT_EQ(source.NewGuid().Data1, 0xFFFFFFFEu);
    EXPECT_EQ(source.NewGuid().Data1, 0xFFFFFFFFu);
    EXPECT_EQ(source.NewGuid().Data1, 0u);
}

} // namespace
