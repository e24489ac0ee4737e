#include "map/density_field.h"

#include "map/object_kind.h"

#include <algorithm>

namespace {

// 0 below low, 1 above high, a smooth S between.
double SmoothStep(double low, double high, double x) {
    double t = (x - low) / (high - low);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

// Where the noise crosses into forest, and how wide the edge is. The sum of
// the octaves gathers around one half: about 30 % of the ground lies above
// 0.61, the middle of the forests' edge, and about 10 % of it above 0.71,
// the middle of the stony patches'.
constexpr double ForestFrom = 0.58;
constexpr double ForestTo = 0.64;
// The strip along a forest's edge where foliage grows best: this far either
// side of the middle of the edge, a little wider than the edge itself.
constexpr double EdgeMiddle = (ForestFrom + ForestTo) / 2;
constexpr double EdgeReach = 0.07;
constexpr double PatchesFrom = 0.68;
constexpr double PatchesTo = 0.74;

} // namespace

// The effect grows fast at first and slowly near the top, so that every
// part of the range makes a difference one can see: at 50 a meadow holds
// an eighth of the trees of as much forest, at 80 a hundredth.
DensityField::DensityField(std::uint32_t seed, int clumping)
    : Clumping(1 - (1 - clumping / 100.0) * (1 - clumping / 100.0) * (1 - clumping / 100.0)),
      Forest(seed, {{64, 1}, {32, 0.5}, {16, 0.25}}),
      Patches(seed ^ 0x5A5A5A5Au, {{16, 1}, {8, 0.5}}) {}

double DensityField::ForestAt(GridPoint point) const {
    return SmoothStep(ForestFrom, ForestTo, Forest.At(point));
}

double DensityField::EdgeAt(GridPoint point) const {
    const double off = Forest.At(point) - EdgeMiddle;
    return std::max(0.0, 1 - (off < 0 ? -off : off) / EdgeReach);
}

double DensityField::PatchAt(GridPoint point) const {
    return SmoothStep(PatchesFrom, PatchesTo, Patches.At(point));
}

double DensityField::At(ObjectKind kind, GridPoint point) const {
    return (1 - Clumping) + Clumping * KindRow(kind).Density(*this, point);
}

double DensityField::PeakOver(ObjectKind kind, GridPoint origin, std::int32_t width,
                              std::int32_t height) const {
    std::int64_t step = 1;
    while ((width / step + 1) * (height / step + 1) > PeakSamples)
        step *= 2;
    double peak = 0;
    for (std::int64_t i = 0; i < width; i += step)
        for (std::int64_t j = 0; j < height; j += step)
            peak = std::max(
                peak,
                At(kind, {origin.Along + (static_cast<double>(i) * NodeSize + NodeSize / 2),
                          origin.Across + (static_cast<double>(j) * NodeSize + NodeSize / 2)}));
    return peak;
}
