#pragma once

#include "map/layout.h"

#include <cstdint>
#include <vector>

// A smooth random field over a region's ground plane, made from a seed:
// value noise, the weighted sum of a few octaves, each a square lattice of
// random heights blended smoothly between its points. Only additions,
// multiplications and floor reach the result, so every system computes the
// same bits.
class ValueNoise {
public:
    struct Octave {
        double Wavelength; // metres between lattice points, a power of two
        double Weight;
    };

    ValueNoise(std::uint32_t seed, std::vector<Octave> octaves);

    // A value from 0 to 1; the octaves' average height is one half.
    double At(GridPoint point) const;

private:
    std::uint64_t Seed;
    std::vector<Octave> Octaves;
    double TotalWeight = 0;
};
