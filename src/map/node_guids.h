#pragma once

#include "guid.h"

#include <cstdint>
#include <unordered_set>

// Hands out node GUIDs whose Data1 no other node of the same map has: the
// files know a node only by Data1, and the game takes two nodes with the same
// one for the same node. Use one per map per generation run.
class NodeGuids {
public:
    explicit NodeGuids(GuidSource& source) : Source(source) {}

    TGuid Next() {
        for (;;) {
            TGuid guid = Source.NewGuid();
            if (Used.insert(guid.Data1).second)
                return guid;
        }
    }

    void Reserve(std::size_t count) { Used.reserve(Used.size() + count); }

private:
    GuidSource& Source;
    std::unordered_set<std::uint32_t> Used;
};
