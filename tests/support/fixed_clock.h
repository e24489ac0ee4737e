#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>

// A clock that stands still: every run takes 0 ms, and every reset seeds the
// random source with Utc.
class FixedClock final : public Clock {
public:
    std::int64_t MonotonicMilliseconds() override { return 0; }
    std::uint32_t UtcMillisecondsOfDay() override { return Utc; }
    std::string LocalTimeStamp() override { return Stamp; }
    std::uint32_t Utc = 12345;
    std::string Stamp = "2026-12-14-094934";
};
