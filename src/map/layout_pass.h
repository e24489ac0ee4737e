#pragma once

#include "map/layout.h"

#include <array>
#include <cstdint>

// The parts of laying out a region that its two ways share.

// One kind's objects: how many, of which types.
struct LayoutPass {
    ObjectKind Kind = ObjectKind::Rock;
    const TypeList* List = nullptr;
    std::int32_t Count = 0; // 0 or less places nothing
};
using LayoutPasses = std::array<LayoutPass, ObjectKindCount>; // in the order of ObjectKind

// A row drawn with the same chance for every selected row: draws below the
// row count until one is selected. The list must have a selected row.
int PickRow(const TypeList& list, RandomSource& random);

// Adds the passes' objects to layout.Objects, whose room is reserved, spread
// over the whole region by layout.Settings and kept out of the clearing round
// layout.Start, counting in layout.NotPlaced what finds no room. The density
// fields are the world's of sources.Ground, when it has one, else the
// region's own; either's seed is the first draw when it is drawn. Fails with
// StoppedReason once sources.Stop says so.
void LayOutNaturally(RegionLayout& layout, const LayoutPasses& passes,
                     const LayoutSources& sources);

// How many steps of a long loop go by between two questions to its stop
// test: a few milliseconds' work.
inline constexpr int StopCheckEvery = 4096;
