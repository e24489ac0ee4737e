#pragma once

#include "map/layout.h"
#include "map/value_noise.h"

#include <cstdint>

// How well each spot of a region or a world suits each kind of object, as
// the clumping asks. Points are in the world's metres (a lone region's are
// its own), so the regions of a world share one field. A forest field of three octaves, 64, 32 and
// 16 metres (16, 8 and 4 nodes), marks where forests grow, some 30 % of the ground; a rock field of
// 16 and 8 metres marks small patches, some 10 % of it, where rocks lie.
//
// At clumping c (t = 1 - (1 - c / 100)^3) a spot's density is
// (1 - t) + t * d, where d is the kind's own density there:
// - trees: 1 inside a forest, 0.005 in a meadow (a lone tree now and then);
// - foliage: 1 along a forest's edge, 0.5 in a meadow, 0.1 under the trees;
// - rocks: 1 in a rock patch, 0.02 elsewhere.
// So at 0 every spot is alike, and at 100 the kinds keep to their places.
class DensityField {
public:
    DensityField(std::uint32_t seed, int clumping);

    // The chance, 0 to 1, that an object of the kind takes the spot.
    double At(ObjectKind kind, GridPoint point) const;

    // The highest density of the kind at the centres of the nodes of a
    // region of width x height nodes whose corner lies at origin (see
    // RegionOrigin); of every second, fourth... node both ways where there
    // are more than PeakSamples nodes.
    double PeakOver(ObjectKind kind, GridPoint origin, std::int32_t width,
                    std::int32_t height) const;
    static constexpr std::int64_t PeakSamples = 16384;

    // The forest field's share at the spot: 0 in a meadow, 1 in a forest,
    // in between along an edge.
    double ForestAt(GridPoint point) const;
    // How near the spot is to the middle of a forest's edge: 1 there, 0 in
    // the open meadow and deep in the forest.
    double EdgeAt(GridPoint point) const;

private:
    double Clumping; // t above, 0 to 1
    ValueNoise Forest;
    ValueNoise Rocks;
};
