#include "check/id_table.h"

#include <chrono>
#include <random>

namespace {

// Drawn once a run from the system's random source, with the clock besides
// for a system whose source is weak.
std::uint64_t RunKey() {
    static const std::uint64_t key = [] {
        std::random_device device;
        const auto now =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (std::uint64_t{device()} << 32 ^ device()) + now * 0x9E3779B97F4A7C15u;
    }();
    return key;
}

// A bijective mix of 64 bits in which every bit of the input moves every bit
// of the output: keyed, the slots of identifiers are as if drawn at random.
std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9u;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBu;
    return value ^ (value >> 31);
}

} // namespace

template <class Id> BasicIdTable<Id>::BasicIdTable(std::size_t expected) : Key(RunKey()) {
    std::size_t size = 16;
    Shift = 60;
    while (size < 2 * expected) {
        size *= 2;
        --Shift;
    }
    Slots.resize(size);
}

template <class Id> std::size_t BasicIdTable<Id>::Home(Id id) const {
    return static_cast<std::size_t>(Mix(id + Key) >> Shift);
}

template <class Id>
std::pair<std::uint32_t, bool> BasicIdTable<Id>::Add(Id id, std::uint32_t value) {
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
        if (slot.Key == id)
            return {slot.Value, false};
    }
}

template <class Id> const std::uint32_t* BasicIdTable<Id>::Find(Id id) const {
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t at = Home(id);; at = (at + 1) & mask) {
        const Slot& slot = Slots[at];
        if (slot.Value == Empty)
            return nullptr;
        if (slot.Key == id)
            return &slot.Value;
    }
}

template <class Id> void BasicIdTable<Id>::Grow() {
    std::vector<Slot> old(Slots.size() * 2);
    old.swap(Slots);
    --Shift;
    Count = 0;
    for (const Slot& slot : old)
        if (slot.Value != Empty)
            Add(slot.Key, slot.Value);
}

template class BasicIdTable<std::uint32_t>;
template class BasicIdTable<std::uint64_t>;
