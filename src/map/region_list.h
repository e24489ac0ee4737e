#pragma once

#include "map/region.h"

#include <memory>
#include <vector>

// A map's regions, in order. The list owns them; references to a region
// stay valid until the list is emptied.
class TRegionList {
public:
    int Count() const { return static_cast<int>(Items.size()); }
    TRegion& Add() { return *Items.emplace_back(std::make_unique<TRegion>()); }
    void Clear() { Items.clear(); }
    // Drops the regions from index count on; references to them go too.
    void Truncate(int count) {
        if (count >= 0 && count < Count())
            Items.resize(static_cast<std::size_t>(count));
    }

    // Fails with "List index out of bounds (%d)" outside 0 .. Count() - 1.
    TRegion& GetRegion(int index);
    const TRegion& GetRegion(int index) const;

private:
    std::vector<std::unique_ptr<TRegion>> Items;
};
