#pragma once

#include "map/node.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// One mesh a region's nodes use.
struct TNodeMesh {
    std::uint16_t Id = 0;  // its local id
    std::string_view Name; // "t_xxx_wal_04-thin"; names a table that outlives the map
    // Whether it is named through the region's mesh range, as the kit's
    // meshes are: mesh_guid = (mesh_range << 20) | Id. Otherwise Id is the
    // whole guid.
    bool Ranged = true;
};

// The flat map's one mesh, named by its own guid, which the files have
// always written in lower case: 0x00000c17.
inline constexpr TNodeMesh ClassicGroundMesh{0xc17, "t_grs02_grs01-04x04-a", false};

// A region's nodes in the order every file lists them, the meshes and
// texture sets they name, and the node list's target. The flat map's nodes
// form a grid of Width x Height: the first index runs along Width, the
// second along Height, first index outermost. A map on the terrain kit has a
// node per piece instead, and no grid.
class TNodeList {
public:
    std::vector<TNodeMesh> Meshes;             // by TNode::Mesh
    std::vector<std::string_view> TextureSets; // by TNode::TextureSet; names outlive the map
    std::size_t Target = 0;                    // the node list's target node, an index into All()

    // No nodes at all; the memory of the old ones is given back.
    void Clear() {
        Nodes.clear();
        Nodes.shrink_to_fit();
        Meshes.clear();
        TextureSets.clear();
        Target = 0;
        W = 0;
        H = 0;
    }

    // Replaces every node with a grid: make(node, i, j) fills a new, unlinked
    // node, in file order. Each node is written once, which matters for grids
    // of many megabytes. The meshes, texture sets and target are left to the
    // caller.
    template <class Make> void Build(int width, int height, Make make) {
        Clear();
        Nodes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < height; ++j)
                make(Nodes.emplace_back(), i, j);
        W = width;
        H = height;
    }

    // Replaces every node with pieces in file order, which form no grid.
    void Assign(std::vector<TNode> nodes) {
        Nodes = std::move(nodes);
        W = 0;
        H = 0;
    }

    // The grid's size; 0 x 0 when the nodes are pieces.
    int Width() const { return W; }
    int Height() const { return H; }
    bool IsGrid() const { return W > 0; }
    bool Empty() const { return Nodes.empty(); }

    // Node (i, j) of a grid.
    TNode& operator()(int i, int j) { return Nodes[Index(i, j)]; }
    const TNode& operator()(int i, int j) const { return Nodes[Index(i, j)]; }

    // All nodes in file order: (0,0), (0,1), ..., (1,0), ... for a grid.
    std::vector<TNode>& All() { return Nodes; }
    const std::vector<TNode>& All() const { return Nodes; }

    const TNode& TargetNode() const { return Nodes[Target]; }

private:
    std::size_t Index(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(H) +
               static_cast<std::size_t>(j);
    }

    int W = 0;
    int H = 0;
    std::vector<TNode> Nodes;
};
