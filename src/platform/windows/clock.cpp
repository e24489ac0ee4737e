#include "platform/clock.h"

#include <windows.h>

std::int64_t SystemClock::MonotonicMilliseconds() {
    return static_cast<std::int64_t>(GetTickCount64());
}

std::uint32_t SystemClock::UtcMillisecondsOfDay() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}
