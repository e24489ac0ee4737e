#pragma once

#include "map/layout.h"

#include <bit>
#include <cstdint>

// A layout's objects in one number (FNV-1a over every field, the reals by
// their bits): two layouts with the same hash are the same, draw for draw.
inline std::uint64_t LayoutHash(const RegionLayout& layout) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    auto add = [&](std::uint64_t value) { hash = (hash ^ value) * 0x100000001B3u; };
    for (const LaidObject& object : layout.Objects) {
        add(static_cast<std::uint64_t>(object.Kind));
        add(static_cast<std::uint64_t>(object.Row));
        add(static_cast<std::uint64_t>(object.I));
        add(static_cast<std::uint64_t>(object.J));
        for (const double value : {object.X, object.Z, object.Orientation, object.Scale})
            add(std::bit_cast<std::uint64_t>(value));
    }
    return hash;
}
