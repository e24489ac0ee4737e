#include "platform/heap_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The flags of the mapping that holds address, as /proc/self/smaps tells them.
std::string MappingFlags(const void* address) {
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > 20)
            inside = from <= wanted && wanted < to;
        else if (inside && line.starts_with("VmFlags:"))
            return line;
    }
    return "no mapping";
}

// AddressSanitizer brings its own allocator, which has no heap to advise.
constexpr bool Sanitized = TERRASOW_SANITIZED;

// The node grid of a large map is one block of megabytes made after the
// call: it must lie where large pages were asked for, and be usable.
TEST(HeapPages, LargeBlocksMadeAfterwardsMayHaveLargePages) {
    if (Sanitized)
        GTEST_SKIP() << "built with AddressSanitizer";
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no large pages to ask for";
    UseLargePagesForHeap();
    constexpr std::size_t size = std::size_t{8} << 20;
    const auto grid = std::make_unique<unsigned char[]>(size);
    for (std::size_t k = 0; k < size; k += 4096)
        grid[k] = static_cast<unsigned char>(k >> 12);
    EXPECT_EQ(grid[size - 4096], static_cast<unsigned char>((size - 4096) >> 12));
    EXPECT_NE(MappingFlags(grid.get() + size / 2).find(" hg"), std::string::npos)
        << MappingFlags(grid.get() + size / 2);
}

} // namespace
