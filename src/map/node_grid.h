#pragma once

#include "map/node.h"

#include <cstddef>
#include <vector>

// A region's Width x Height nodes in one allocation. The first index runs
// along Width, the second along Height; the nodes are stored first index
// outermost, which is also the order every file lists them in.
class TNodeGrid {
public:
    // No nodes at all; the memory of the old ones is given back.
    void Clear() {
        Cells.clear();
        Cells.shrink_to_fit();
        W = 0;
        H = 0;
    }

    // Replaces every node: make(node, i, j) fills a new, unlinked node, in
    // file order. Each node is written once, which matters for grids of many
    // megabytes.
    template <class Make> void Build(int width, int height, Make make) {
        Clear();
        Cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < height; ++j)
                make(Cells.emplace_back(), i, j);
        W = width;
        H = height;
    }

    int Width() const { return W; }
    int Height() const { return H; }
    bool Empty() const { return Cells.empty(); }

    TNode& operator()(int i, int j) { return Cells[Index(i, j)]; }
    const TNode& operator()(int i, int j) const { return Cells[Index(i, j)]; }

    // All nodes in file order: (0,0), (0,1), ..., (1,0), ...
    std::vector<TNode>& All() { return Cells; }
    const std::vector<TNode>& All() const { return Cells; }

private:
    std::size_t Index(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(H) +
               static_cast<std::size_t>(j);
    }

    int W = 0;
    int H = 0;
    std::vector<TNode> Cells;
};
