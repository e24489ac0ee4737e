/*
 * Keeps the handed-out Data1 values in a linear-probing hash table. The slot count starts at 1024
 * and only doubles, so it stays a power of two and the mask can stand in for a modulo. Insert
 * grows the table before it probes, and Grow rehashes every nonzero value into the new slots.
 */
#include "map/node_guids.h"

namespace {
std::size_t SlotOf(std::uint32_t value, std::size_t mask) {
    // Fibonacci hashing spreads the GUIDs of counting test sources as well
    // as random ones.
    return static_cast<std::size_t>((std::uint64_t{value} * 0x9E3779B97F4A7C15u) >> 32) & mask;
}
} // namespace

bool NodeGuids::Insert(std::uint32_t value) {
    if (value == 0) {
        const bool fresh = !HasZero;
        HasZero = true;
        return fresh;
    }
    // Keeping the table at most half full leaves free slots, so every probe ends and probe runs
    // stay short.
    if ((Count + 1) * 2 > Slots.size())
        Grow(Slots.empty() ? 1024 : Slots.size() * 2);
    const std::size_t mask = Slots.size() - 1;
    // Probing wraps through the mask. Meeting the value means it was handed out already; meeting 0
    // means it is new.
    for (std::size_t slot = SlotOf(value, mask);; slot = (slot + 1) & mask) {
        if (Slots[slot] == value)
            return false;
        if (Slots[slot] == 0) {
            Slots[slot] = value;
            ++Count;
            return true;
        }
    }
}

void NodeGuids::Reserve(std::size_t count) {
    std::size_t slots = Slots.empty() ? 1024 : Slots.size();
    while ((Count + count) * 2 > slots)
        slots *= 2;
    if (slots != Slots.size())
        Grow(slots);
}

void NodeGuids::Grow(std::size_t slots) {
    std::vector<std::uint32_t> old(slots, 0);
    old.swap(Slots);
    const std::size_t mask = Slots.size() - 1;
    for (std::uint32_t value : old) {
        if (value == 0)
            continue;
        std::size_t slot = SlotOf(value, mask);
        while (Slots[slot] != 0)
            slot = (slot + 1) & mask;
        Slots[slot] = value;
    }
}
