/*
 * Reports the machine's total physical memory in bytes, or 0 when the query fails.
 */
#include "platform/memory_size.h"

#include <windows.h>

std::uint64_t InstalledMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}
