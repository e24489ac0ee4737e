#pragma once

#include <cstdint>

// The memory the machine has, in bytes; 0 when it cannot be told.
std::uint64_t InstalledMemory();
