#pragma once

#include <cstdint>

// An object turns about the vertical axis by the angle 2π·v, where v is its
// Orientation: a numerator over 2^32 (Orientation · 2^32 is exact), so
// 0 <= v < 1. Its rotation quaternion holds the sine and cosine of half
// that angle, π·v.
struct SinCos {
    double Sin = 0;
    double Cos = 1;
};

// sin(π·v) and cos(π·v) for v = numerator / 2^32, each the double nearest to
// the exact value (no exact value is halfway between two doubles). The C
// library's sin and cos differ between systems in the last bit; this uses
// none of them and gives the same bits everywhere. Values that are doubles
// come out exactly: v = 0 gives (0, 1) and v = 1/2 gives (1, 0). Zero is
// always +0, and Cos is negative for v > 1/2.
SinCos HalfTurnSinCos(std::uint32_t numerator);
