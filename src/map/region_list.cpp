/*
 * Checks region indexes before dereferencing the owned pointers, so a bad index throws
 * out_of_range naming that index instead of reading past Items.
 */
#include "map/region_list.h"

#include <stdexcept>
#include <string>

namespace {
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}
} // namespace

TRegion& TRegionList::GetRegion(int index) {
    CheckIndex(index, Count());
    return *Items[static_cast<std::size_t>(index)];
}

const TRegion& TRegionList::GetRegion(int index) const {
    CheckIndex(index, Count());
    return *Items[static_cast<std::size_t>(index)];
}
