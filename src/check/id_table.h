#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Identifiers of nodes, objects, regions or stitched doors, each with a
// number of the caller's: a map holds hundreds of thousands of them, so they
// share one array instead of one allocation each. The identifiers come from
// the files being checked and may have been chosen to collide: they are
// spread by a mix keyed with a number drawn once a run, which a file cannot
// aim at, so each lookup costs a few steps whatever the identifiers.
template <class Id> class BasicIdTable {
public:
    explicit BasicIdTable(std::size_t expected = 0);

    // Adds id with value, a number below 0xFFFFFFFF, unless id is there
    // already; the value id has now, and whether it was added.
    std::pair<std::uint32_t, bool> Add(Id id, std::uint32_t value);
    // The value of id, or null.
    const std::uint32_t* Find(Id id) const;

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;
    struct Slot {
        Id Key = 0;
        std::uint32_t Value = Empty;
    };

    std::size_t Home(Id id) const;
    void Grow();

    std::vector<Slot> Slots;
    std::uint64_t Key;
    std::size_t Count = 0;
    int Shift = 0;
};

// Any identifier, or a pair of them in one number (a node and a door).
using IdTable = BasicIdTable<std::uint64_t>;
// Identifiers of 32 bits in half the memory: the many nodes and objects of a
// large map.
using CompactIdTable = BasicIdTable<std::uint32_t>;
