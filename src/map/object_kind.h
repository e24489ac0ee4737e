#pragma once

#include "map/theme.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

class DensityField;
class TCatalog;
struct GridPoint;

// The kinds of object a region holds, and what the program knows of each:
// one row per kind. A new kind is a value here, a row in object_kind.cpp and
// the member each per-kind record gains (the compiler names every one).

// In the order the layout places them: each kind's pass finds the objects of
// the kinds before it in place.
enum class ObjectKind : std::uint8_t { Rock, Tree, Foliage };
inline constexpr std::size_t ObjectKindCount = 3;

struct ObjectKindRow {
    ObjectKind Kind;
    // As messages name one: "Select at least one rock type."
    std::string_view Name;
    // The key of its type lists and of a region's coverage in a settings
    // file: "rocks"; also how messages name several.
    std::string_view Key;
    // Its types in each theme (map/catalog.h).
    const TCatalog& (*Types)(RegionTheme theme);
    // The share of the layout's spacing its objects keep from others
    // (map/layout_settings.h): a trunk needs all of it.
    double SpacingShare;
    // Its own density at a spot of the world, 0 to 1, made of the density
    // field's parts: where it grows when the clumping is full
    // (map/density_field.h).
    double (*Density)(const DensityField& field, GridPoint point);
    // The file of a region's objects folder that holds its objects.
    std::string_view ObjectsFile;
};

// Every kind's row, in the order of ObjectKind.
const std::array<ObjectKindRow, ObjectKindCount>& ObjectKinds();
const ObjectKindRow& KindRow(ObjectKind kind);

// Records that keep one member per kind name them after the kinds' keys,
// Rocks, Trees and Foliage (the sources of a layout, a theme's type lists and
// coverages); a region and its settings name its coverages RockCoverage,
// TreeCoverage and FoliageCoverage. These give the kind's member of either.
template <class Record> auto& ForKind(Record& record, ObjectKind kind) {
    const std::array members{&record.Rocks, &record.Trees, &record.Foliage};
    static_assert(std::tuple_size_v<decltype(members)> == ObjectKindCount, "a member per kind");
    return *members[static_cast<std::size_t>(kind)];
}

template <class Region> auto& CoverageOf(Region& region, ObjectKind kind) {
    const std::array members{&region.RockCoverage, &region.TreeCoverage, &region.FoliageCoverage};
    static_assert(std::tuple_size_v<decltype(members)> == ObjectKindCount, "a member per kind");
    return *members[static_cast<std::size_t>(kind)];
}
