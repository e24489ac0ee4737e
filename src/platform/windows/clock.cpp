/*
 * Reads the system clock three ways: milliseconds since boot, which never go back, UTC
 * milliseconds since midnight, and a local time stamp.
 */
#include "platform/clock.h"

#include <windows.h>

#include <cstdio>

std::int64_t SystemClock::MonotonicMilliseconds() {
    return static_cast<std::int64_t>(GetTickCount64());
}

std::uint32_t SystemClock::UtcMillisecondsOfDay() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    // At 23:59:59.999 this gives 86399999, the largest value, well within 32 bits.
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}

std::string SystemClock::LocalTimeStamp() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[32];
    // Zero-padded fields keep stamps in time order when sorted as text.
    std::snprintf(text, sizeof text, "%04u-%02u-%02u-%02u%02u%02u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return text;
}
