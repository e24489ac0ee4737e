#include "check/id_table.h"

IdTable::IdTable(std::size_t expected) {
    std::size_t size = 16;
    Shift = 28;
    while (size < 2 * expected) {
        size *= 2;
        --Shift;
    }
    Slots.resize(size);
}

// Identifiers are often counted up, so they are spread by multiplying.
std::size_t IdTable::Home(std::uint32_t id) const {
    return static_cast<std::uint32_t>(id * 2654435769u) >> Shift;
}

std::pair<std::uint32_t, bool> IdTable::Add(std::uint32_t id, std::uint32_t value) {
    if (2 * (Count + 1) > Slots.size())
        Grow();
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t at = Home(id);; at = (at + 1) & mask) {
        Slot& slot = Slots[at];
        if (slot.Value == Empty) {
            slot = {id, value};
            ++Count;
            return {value, true};
        }
        if (slot.Id == id)
            return {slot.Value, false};
    }
}

const std::uint32_t* IdTable::Find(std::uint32_t id) const {
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t at = Home(id);; at = (at + 1) & mask) {
        const Slot& slot = Slots[at];
        if (slot.Value == Empty)
            return nullptr;
        if (slot.Id == id)
            return &slot.Value;
    }
}

void IdTable::Grow() {
    std::vector<Slot> old(Slots.size() * 2);
    old.swap(Slots);
    --Shift;
    Count = 0;
    for (const Slot& slot : old)
        if (slot.Value != Empty)
            Add(slot.Id, slot.Value);
}
