#include "map/catalog.h"
#include "map/generate.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>

namespace {

// The bytes this process has mapped now.
rlim_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Runs Generate in a child whose address space may grow by only a few
// megabytes, so that what a large region needs cannot be had, and prints what
// it failed with.
[[noreturn]] void GenerateShortOfMemory(int width, int height, int rocks) {
    const rlim_t room = MappedBytes() + (32u << 20);
    const rlimit limit{room, room};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(2);
    CountingGuidSource guidSource{1};
    NodeGuids guids{guidSource};
    RandomSource random{0};
    const TypeSelection all{RockTypes().DisplayNames()};
    const TypeSelection none;
    GenerateSources sources{random, guids, all, none, none};
    TRegion region;
    region.Width = width;
    region.Height = height;
    region.RockCoverage = rocks;
    region.TreeCoverage = 0;
    region.FoliageCoverage = 0;
    try {
        Generate(region, sources);
    } catch (const std::exception& failure) {
        const bool empty = region.Objects.empty() && region.Nodes.Empty();
        std::fprintf(stderr, "%s%s\n", failure.what(), empty ? "" : " (region not emptied)");
        std::_Exit(0);
    }
    std::_Exit(1);
}

// AddressSanitizer ends the program when memory runs out instead of failing
// the allocation, so there is nothing to see under it.
constexpr bool Sanitized = TERRASOW_SANITIZED;

TEST(GenerateShortOfMemory, FailsNamingWhatDidNotFit) {
    if (Sanitized)
        GTEST_SKIP() << "built with AddressSanitizer";
    const struct {
        const char* Reason;
        int Width, Height, Rocks;
        const char* Message;
    } cases[] = {
        {"the nodes of the largest grid", 46340, 46340, 0,
         "^Not enough memory for a region of 46340 x 46340 nodes\n$"},
        {"the objects a single node can carry", 1, 1, 1048576,
         "^Not enough memory for the 1048576 objects of region 'region_1'\n$"},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(GenerateShortOfMemory(c.Width, c.Height, c.Rocks), testing::ExitedWithCode(0),
                    c.Message)
            << c.Reason;
}

} // namespace
