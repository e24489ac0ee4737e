#pragma once

#include <cstdint>

// Time as the program needs it: a monotonic count for measuring how long a
// command took, and the UTC time of day for seeding the random source.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a clock that never goes back; only differences mean anything.
    virtual std::int64_t MonotonicMilliseconds() = 0;
    // Milliseconds since midnight, UTC: ((h * 60 + m) * 60 + s) * 1000 + ms.
    virtual std::uint32_t UtcMillisecondsOfDay() = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t MonotonicMilliseconds() override;
    std::uint32_t UtcMillisecondsOfDay() override;
};
