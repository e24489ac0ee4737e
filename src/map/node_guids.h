#pragma once

#include "platform/guid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Hands out node GUIDs whose Data1 no other node of the same map has: the
// files know a node only by Data1, and the game takes two nodes with the same
// one for the same node. Use one per map per generation run.
class NodeGuids {
public:
    explicit NodeGuids(GuidSource& source) : Source(source) {}

    TGuid Next() {
        for (;;) {
            TGuid guid = Source.NewGuid();
            if (Insert(guid.Data1))
                return guid;
        }
    }

    // Makes room for count more GUIDs at once.
    void Reserve(std::size_t count);

private:
    // An open-addressing set of the Data1 values handed out; 0 marks a free
    // slot, so the value 0 itself is tracked apart.
    bool Insert(std::uint32_t value);
    void Grow(std::size_t slots);

    GuidSource& Source;
    std::vector<std::uint32_t> Slots;
    std::size_t Count = 0;
    bool HasZero = false;
};
