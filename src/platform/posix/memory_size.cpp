/*
 * Reports the installed physical memory in bytes as page count times page size, or 0 when unknown.
 */
#include "platform/memory_size.h"

#include <unistd.h>

std::uint64_t InstalledMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long size = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
}
