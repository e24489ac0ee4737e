#pragma once

#include <cstdint>
#include <string>

// Time as the program needs it: a monotonic count for measuring how long a
// command took, the UTC time of day for seeding the random source, and the
// local date and time for naming what a run keeps.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a clock that never goes back; only differences mean anything.
    virtual std::int64_t MonotonicMilliseconds() = 0;
    // Milliseconds since midnight, UTC: ((h * 60 + m) * 60 + s) * 1000 + ms.
    virtual std::uint32_t UtcMillisecondsOfDay() = 0;
    // The local date and time to the second as "YYYY-MM-DD-hhmmss", which
    // sorts as the times do.
    virtual std::string LocalTimeStamp() = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t MonotonicMilliseconds() override;
    std::uint32_t UtcMillisecondsOfDay() override;
    std::string LocalTimeStamp() override;
};
