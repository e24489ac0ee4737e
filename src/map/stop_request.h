#pragma once

#include <functional>
#include <stdexcept>

// Whether the user has asked the run to stop (Ctrl+C): long loops ask now
// and then, so that a stopped run ends within a moment.

inline constexpr const char* StoppedReason = "Stopped by the user";

// Fails with StoppedReason once stop says so; an empty test never does.
inline void ThrowIfStopped(const std::function<bool()>& stop) {
    if (stop && stop())
        throw std::runtime_error(StoppedReason);
}
