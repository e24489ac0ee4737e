#pragma once

#include <bit>
#include <cstdint>

// The pseudo-random numerators both turn tests draw, and a digest of the
// correctly rounded sines and cosines that belong to the first Count of
// them. The reference test checks the digest against MPFR; the portable test
// checks HalfTurnSinCos against it, on every system.
struct TurnSample {
    static constexpr int Count = 250000;
    static constexpr std::uint64_t CorrectDigest = 0xCF20D106F0C4C053u;

    std::uint64_t State = 12345;

    std::uint32_t Next() {
        State = State * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(State >> 32);
    }
};

// Folds bit patterns into one number, in order. Each step is one-to-one in
// the running value, so one differing bit anywhere changes the end.
struct Digest {
    std::uint64_t Value = 0xCBF29CE484222325u;

    void Add(double x) { Value = (Value ^ std::bit_cast<std::uint64_t>(x)) * 0x100000001B3u; }
};
