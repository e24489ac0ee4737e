#include "map/value_noise.h"

#include <cmath>

namespace {

// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// The height of one lattice point, 0 <= h < 1.
double Height(std::uint64_t seed, std::int64_t a, std::int64_t b) {
    const std::uint64_t h =
        Mix(seed ^ Mix(static_cast<std::uint64_t>(a) ^
                       Mix(static_cast<std::uint64_t>(b) + 0x9E3779B97F4A7C15u)));
    return static_cast<double>(h >> 11) * 0x1p-53;
}

// 3t^2 - 2t^3: the blend meets each lattice point with a flat slope, so no
// crease shows along the lattice lines.
double Fade(double t) {
    return t * t * (3 - 2 * t);
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

ValueNoise::ValueNoise(std::uint32_t seed, std::vector<Octave> octaves)
    : Seed(Mix(seed)), Octaves(std::move(octaves)) {
    for (const Octave& octave : Octaves)
        TotalWeight += octave.Weight;
}

double ValueNoise::At(GridPoint point) const {
    double sum = 0;
    std::uint64_t octaveSeed = Seed;
    for (const Octave& octave : Octaves) {
        octaveSeed = Mix(octaveSeed);
        // A power of two: the division is exact, and so is floor.
        const double u = point.Along / octave.Wavelength;
        const double v = point.Across / octave.Wavelength;
        const double fu = std::floor(u);
        const double fv = std::floor(v);
        const auto a = static_cast<std::int64_t>(fu);
        const auto b = static_cast<std::int64_t>(fv);
        const double tu = Fade(u - fu);
        const double tv = Fade(v - fv);
        const double near = Lerp(Height(octaveSeed, a, b), Height(octaveSeed, a + 1, b), tu);
        const double far = Lerp(Height(octaveSeed, a, b + 1), Height(octaveSeed, a + 1, b + 1), tu);
        sum += octave.Weight * Lerp(near, far, tv);
    }
    return sum / TotalWeight;
}
