#include "platform/heap_pages.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
namespace {
// The block that keeps the heap's first large-page boundary for later
// blocks; volatile, so that the compiler cannot drop the allocation.
void* volatile Spacer = nullptr;
} // namespace
#endif

void UseLargePagesForHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t LargePage = std::size_t{2} << 20;
    constexpr int Reserve = 64 << 20;
    // Blocks of up to 32 MB (a 256 x 256 node grid is 7 MB) come from the
    // heap rather than from mappings of their own; the heap grows 64 MB at a
    // time and keeps what it has, so the advice below stays where it was given.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, Reserve);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);

    // A block larger than what is left makes the heap grow now; the reserve
    // is what lies past it. Making the block wrote the header of the free
    // memory after it, so large pages start at the first boundary past that
    // header: a large page can only be given where nothing of its 2 MB has
    // been touched yet.
    constexpr std::size_t Probe = std::size_t{1} << 20;
    constexpr std::uintptr_t ChunkHeader = 64;
    void* probe = std::malloc(Probe);
    if (!probe)
        return;
    const auto top = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    const auto start = (top + Probe + ChunkHeader + LargePage - 1) & ~(LargePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(LargePage - 1);
    // The heap may lie elsewhere (a mapping of the C library's own, when the
    // break cannot move): then the end is not above the block and nothing is
    // advised.
    if (end <= start)
        return;
    // The memory up to the boundary stays taken, so that the next blocks
    // start on it. Never touched again, it costs no memory.
    Spacer = std::malloc(start - top - ChunkHeader);
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}
