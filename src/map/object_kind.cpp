#include "map/object_kind.h"

#include "map/catalog.h"
#include "map/density_field.h"

namespace {

// Where each kind grows, over the fields of map/density_field.h. Each keeps
// a little density away from its places, so that at full clumping there is
// still the odd lone object there.

// Trees: 1 inside a forest, 0.005 in a meadow.
double InForests(const DensityField& field, GridPoint point) {
    return 0.005 + 0.995 * field.ForestAt(point);
}

// Foliage: 1 along a forest's edge, 0.5 in a meadow, 0.1 under the trees.
double AlongForestEdges(const DensityField& field, GridPoint point) {
    const double edge = field.EdgeAt(point);
    return 0.1 + 0.9 * edge + 0.4 * (1 - field.ForestAt(point)) * (1 - edge);
}

// Rocks: 1 in a stony patch, 0.02 elsewhere.
double InStonyPatches(const DensityField& field, GridPoint point) {
    return 0.02 + 0.98 * field.PatchAt(point);
}

// Rocks and foliage are smaller than a trunk, so they may stand closer
// together (and closer to a tree) without passing through it. The world
// editor keeps every decoration in the non-interactive objects.
constexpr std::array<ObjectKindRow, ObjectKindCount> KindRows = {{
    {ObjectKind::Rock, "rock", "rocks", RockTypes, 0.5, InStonyPatches, "non_interactive.gas"},
    {ObjectKind::Tree, "tree", "trees", TreeTypes, 1, InForests, "non_interactive.gas"},
    {ObjectKind::Foliage, "foliage", "foliage", FoliageTypes, 0.25, AlongForestEdges,
     "non_interactive.gas"},
}};

// KindRow finds a row by its place.
static_assert(
    [] {
        for (std::size_t k = 0; k < KindRows.size(); ++k)
            if (KindRows[k].Kind != static_cast<ObjectKind>(k))
                return false;
        return true;
    }(),
    "the rows are in the order of ObjectKind, one for each");

} // namespace

const std::array<ObjectKindRow, ObjectKindCount>& ObjectKinds() {
    return KindRows;
}

const ObjectKindRow& KindRow(ObjectKind kind) {
    return KindRows[static_cast<std::size_t>(kind)];
}
