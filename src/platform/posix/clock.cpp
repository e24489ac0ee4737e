/*
 * Implements the clock with std::chrono and the C time functions.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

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
    // The second remainder keeps the result within 0 to 86399999 even before the epoch, where % is
    // negative: -1 ms gives 86399999.
    return static_cast<std::uint32_t>(((ms % day) + day) % day);
}

std::string SystemClock::LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    // A failed conversion or formatting gives a stamp of zeros in the same shape.
    if (!::localtime_r(&now, &local) ||
        std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local) == 0)
        return "0000-00-00-000000";
    return text;
}
