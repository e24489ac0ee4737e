#pragma once

#include <cstdint>

// The program's one pseudo-random generator: a 32-bit linear congruential
// sequence. Its exact draws are part of the output: the same state gives the
// same layout, so keep the arithmetic as it is.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t state = 0) : State(state) {}

    // A value 0 <= v < 1, an exact multiple of 2^-32.
    double NextReal() { return static_cast<double>(Advance()) / 4294967296.0; }

    // A value from 0 to n - 1: the upper half of the 64-bit product state * n.
    std::uint32_t NextBelow(std::uint32_t n) {
        return static_cast<std::uint32_t>((std::uint64_t{Advance()} * n) >> 32);
    }

    std::uint32_t State;

private:
    std::uint32_t Advance() { return State = State * 134775813u + 1u; }
};
