#pragma once

#include "map/layout.h"
#include "map/value_noise.h"

#include <cstdint>

// How well each spot of a region or a world suits each kind of object, as
// the clumping asks. Points are in the world's metres (a lone region's are
// its own), so the regions of a world share one field. A forest field of three octaves, 64, 32 and
// 16 metres (16, 8 and 4 nodes), marks where forests grow, some 30 % of the ground; a field of
// 16 and 8 metres marks small stony patches, some 10 % of it.
//
// At clumping c (t = 1 - (1 - c / 100)^3) a spot's density is
// (1 - t) + t * d, where d is the kind's own density there, which its row
// makes of the fields below (ObjectKindRow::Density, map/object_kind.h).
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
    // The patch field's share at the spot: 1 on stony ground, 0 off it.
    double PatchAt(GridPoint point) const;

private:
    double Clumping; // t above, 0 to 1
    ValueNoise Forest;
    ValueNoise Patches;
};
