#include "platform/clock.h"

#include <chrono>

std::int64_t SystemClock::MonotonicMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint32_t SystemClock::UtcMillisecondsOfDay() {
    using namespace std::chrono;
    // System time counts UTC days of exactly 86,400,000 ms, so the remainder
    // is the time of day.
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const auto day = std::int64_t{86'400'000};
    return static_cast<std::uint32_t>(((ms % day) + day) % day);
}
