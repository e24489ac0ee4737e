#include "check/kit_replay.h"

#include "check/id_table.h"
#include "check/kit_rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using Cell = std::array<std::int32_t, 2>;

// A piece's frame within another's: where its unturned cell (0, 0) lies, its
// quarter turns, and how much higher the ground it stands on is.
struct Frame {
    Cell At{};
    std::uint8_t Turn = 0;
    std::int64_t Height = 0;
};

// One step through each side: -j, +i, +j, -i.
constexpr std::array<Cell, 4> Steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// A quarter turn takes side 0 to side 1: (x, y) to (-y, x).
Cell Turned(Cell cell, int turns) {
    for (int turn = 0; turn < turns; ++turn)
        cell = {-cell[1], cell[0]};
    return cell;
}

Cell CellOf(const Frame& frame, const std::array<std::uint8_t, 2>& cell) {
    const Cell turned = Turned({cell[0], cell[1]}, frame.Turn);
    return {frame.At[0] + turned[0], frame.At[1] + turned[1]};
}

// The frame of `inner`, given within `outer`, within the frame `outer` is given in.
Frame Compose(const Frame& outer, const Frame& inner) {
    const Cell at = Turned(inner.At, outer.Turn);
    return {{outer.At[0] + at[0], outer.At[1] + at[1]},
            static_cast<std::uint8_t>((outer.Turn + inner.Turn) % 4),
            outer.Height + inner.Height};
}

Frame Inverse(const Frame& frame) {
    const auto turn = static_cast<std::uint8_t>((4 - frame.Turn) % 4);
    const Cell at = Turned(frame.At, turn);
    return {{-at[0], -at[1]}, turn, -frame.Height};
}

// The far piece's frame within the near one's when door `from` of the near
// piece meets door `to` of the far one: the first edge of `to` faces the
// last edge of `from`, since both run round their pieces in one sense.
Frame Across(const KitPiece& nearShape, const KitDoor& from, const KitPiece& farShape,
             const KitDoor& to) {
    const Cell edge = CellOf({}, from.Cells[from.Edges - 1u]);
    Frame far;
    far.Turn = static_cast<std::uint8_t>((from.Side + 6 - to.Side) % 4);
    const Cell offset = CellOf(far, to.Cells[0]);
    const Cell across = Steps[from.Side];
    far.At = {edge[0] + across[0] - offset[0], edge[1] + across[1] - offset[1]};
    far.Height = nearShape.DoorHeight(from) - farShape.DoorHeight(to);
    return far;
}

// The order links are trusted in: a single wrong link should show where it
// is rather than shift all that is placed after it. Floors side by side come
// first, many and alike; then each cliff and ramp piece stands on the
// floors by its bottom and top doors; the chains along the cliffs come last.
enum class Trust : std::uint8_t { Floors, Heights, Chains };

Trust TrustOf(const KitDoor& a, const KitDoor& b) {
    if (a.Role == DoorRole::Floor && b.Role == DoorRole::Floor)
        return Trust::Floors;
    const auto chain = [](DoorRole role) {
        return role == DoorRole::Left || role == DoorRole::Right || role == DoorRole::Flank;
    };
    return chain(a.Role) || chain(b.Role) ? Trust::Chains : Trust::Heights;
}

struct Link {
    std::uint32_t Near = 0; // nodes, by their place in the region
    std::uint32_t Far = 0;
    std::int32_t Door = 0;
    int Line = 0;
    Frame Across; // the far piece within the near one
    Trust Order = Trust::Floors;
};

// A link that does not close, as the pieces stood when it was looked at.
struct Contradiction {
    const Link* Of = nullptr;
    std::uint32_t Root = 0;
    Frame Expected; // of the far piece within Root's frame
    Frame Placed;
};

std::string CellText(const Frame& frame) {
    return "cell (" + std::to_string(frame.At[0]) + ", " + std::to_string(frame.At[1]) +
           ") turned " + std::to_string(frame.Turn);
}

std::string HeightText(std::int64_t height) {
    return "height " + std::to_string(height) + " m";
}

class Replay {
public:
    Replay(const RegionFacts& facts, std::uint32_t region, const NodeTable& nodes,
           std::span<const KitPiece* const> shapes, ProblemList& problems, const std::string& file)
        : Facts(facts), Region(region), Nodes(nodes), Shapes(shapes), Problems(problems),
          File(file) {}

    void Run(std::uint32_t target, const StopTest& stop) {
        if (!Reach(target, stop) || !Join(stop))
            return;
        // A node reached over a door record whose far end does not lead back
        // (the link check tells of it) may stand apart: only the pieces
        // joined to the target's are placed.
        const Frame origin = Inverse(Find(target));
        const std::uint32_t placed = Root(target);
        for (const Contradiction& wrong : Contradictions)
            if (Root(wrong.Root) == placed)
                Report(wrong, Compose(origin, Find(wrong.Root)));
        Cover(origin, placed, stop);
    }

private:
    std::string Name(std::uint32_t n) const {
        return "node " + HexText(Facts.Nodes[n].Id) + " (" + std::string(Shapes[n]->Mesh) + ")";
    }

    // The link a door record makes, when both pieces are known and it keeps
    // the kit's rules; each link once, from its lesser end.
    std::optional<Link> Follow(std::uint32_t n, const DoorFact& door) const {
        const KitPiece& shape = *Shapes[n];
        const KitDoor* from = shape.Door(door.Id);
        const NodeRef* far = Nodes.Find(door.FarNode);
        if (!from || !far || far->Region != Region || !Shapes[far->Node])
            return std::nullopt;
        const KitPiece& farShape = *Shapes[far->Node];
        const KitDoor* to = farShape.Door(door.FarDoor);
        if (!to || to->Edges != from->Edges || !LinkFault(shape, *from, farShape, *to).empty())
            return std::nullopt;
        return Link{n,
                    far->Node,
                    door.Id,
                    door.Line,
                    Across(shape, *from, farShape, *to),
                    TrustOf(*from, *to)};
    }

    // Every node a walk over the links reaches from the target, and the links
    // between them.
    bool Reach(std::uint32_t target, const StopTest& stop) {
        Parent.assign(Facts.Nodes.size(), Unreached);
        std::vector<std::uint32_t> queue{target};
        Parent[target] = target;
        std::size_t step = 0;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::uint32_t n = queue[next];
            const NodeFact& node = Facts.Nodes[n];
            for (std::uint32_t d = node.FirstDoor; d < node.FirstDoor + node.DoorCount; ++d) {
                if (stop.Every(++step))
                    return false;
                // Doors are sorted by number; a second record of one is not the door.
                if (d > node.FirstDoor && Facts.Doors[d - 1].Id == Facts.Doors[d].Id)
                    continue;
                const std::optional<Link> link = Follow(n, Facts.Doors[d]);
                if (!link)
                    continue;
                if (Parent[link->Far] == Unreached) {
                    Parent[link->Far] = link->Far;
                    queue.push_back(link->Far);
                }
                const DoorFact& door = Facts.Doors[d];
                if (n < link->Far || (n == link->Far && door.Id <= door.FarDoor))
                    Links.push_back(*link);
            }
        }
        Rel.assign(Facts.Nodes.size(), Frame{});
        Size.assign(Facts.Nodes.size(), 1);
        std::ranges::stable_sort(Links, {}, &Link::Order);
        return true;
    }

    // Joins the pieces link by link, most trusted first; a link between two
    // pieces already joined must agree with where they stand.
    bool Join(const StopTest& stop) {
        std::size_t step = 0;
        for (const Link& link : Links) {
            if (stop.Every(++step))
                return false;
            const std::uint32_t nearRoot = Root(link.Near);
            const std::uint32_t farRoot = Root(link.Far);
            const Frame expected = Compose(Find(link.Near), link.Across);
            const Frame placed = Find(link.Far);
            if (nearRoot == farRoot) {
                if (expected.At != placed.At || expected.Turn != placed.Turn ||
                    expected.Height != placed.Height)
                    Contradictions.push_back({&link, nearRoot, expected, placed});
                continue;
            }
            // far root within near root: expected = its frame composed with placed.
            const Frame farInNear = Compose(expected, Inverse(placed));
            if (Size[nearRoot] >= Size[farRoot]) {
                Parent[farRoot] = nearRoot;
                Rel[farRoot] = farInNear;
                Size[nearRoot] += Size[farRoot];
            } else {
                Parent[nearRoot] = farRoot;
                Rel[nearRoot] = Inverse(farInNear);
                Size[farRoot] += Size[nearRoot];
            }
        }
        return true;
    }

    std::uint32_t Root(std::uint32_t n) {
        Find(n);
        return Parent[n];
    }

    // The node's frame within its root's; the walk up is cut short for the
    // next time, without recursion.
    Frame Find(std::uint32_t n) {
        Path.clear();
        std::uint32_t root = n;
        while (Parent[root] != root) {
            Path.push_back(root);
            root = Parent[root];
        }
        // From the node nearest the root down, each frame within the root's.
        for (auto at = Path.rbegin(); at != Path.rend(); ++at) {
            const std::uint32_t parent = Parent[*at];
            if (parent != root)
                Rel[*at] = Compose(Rel[parent], Rel[*at]);
            Parent[*at] = root;
        }
        return n == root ? Frame{} : Rel[n];
    }

    void Report(const Contradiction& wrong, const Frame& root) {
        const Link& link = *wrong.Of;
        const Frame expected = Compose(root, wrong.Expected);
        const Frame placed = Compose(root, wrong.Placed);
        const std::string puts = "door " + std::to_string(link.Door) + " of " + Name(link.Near) +
                                 " puts " + Name(link.Far);
        if (expected.At != placed.At || expected.Turn != placed.Turn)
            Problems.Add(File, link.Line, "door graphs that do not close",
                         {puts, " on ", CellText(expected), ", where its other links put it on ",
                          CellText(placed), ": the door graph does not close"});
        else
            Problems.Add(File, link.Line, "door graphs that do not close",
                         {puts, " at ", HeightText(expected.Height),
                          ", where its other links put it at ", HeightText(placed.Height),
                          ": the door graph does not close"});
    }

    // Two pieces on one cell, in the targetnode's frame and file order.
    void Cover(const Frame& origin, std::uint32_t placed, const StopTest& stop) {
        IdTable covered(Facts.Nodes.size());
        std::size_t step = 0;
        for (std::uint32_t n = 0; n < Facts.Nodes.size(); ++n) {
            if (stop.Every(++step))
                return;
            if (Parent[n] == Unreached || Root(n) != placed)
                continue;
            const Frame frame = Compose(origin, Find(n));
            const KitPiece& shape = *Shapes[n];
            for (std::uint8_t i = 0; i < shape.Width; ++i)
                for (std::uint8_t j = 0; j < shape.Depth; ++j) {
                    const Cell cell = CellOf(frame, {i, j});
                    const std::uint64_t key = std::uint64_t{static_cast<std::uint32_t>(cell[0])}
                                                  << 32 |
                                              static_cast<std::uint32_t>(cell[1]);
                    const auto [owner, added] = covered.Add(key, n);
                    if (added || owner == n)
                        continue;
                    Problems.Add(File, Facts.Nodes[n].Line, "nodes on one cell",
                                 {Name(n), " lies on cell (", std::to_string(cell[0]), ", ",
                                  std::to_string(cell[1]), "), which ", Name(owner),
                                  " covers: two nodes on one cell"});
                    i = shape.Width; // once a node
                    break;
                }
        }
    }

    static constexpr std::uint32_t Unreached = 0xFFFFFFFF;

    const RegionFacts& Facts;
    std::uint32_t Region;
    const NodeTable& Nodes;
    std::span<const KitPiece* const> Shapes;
    ProblemList& Problems;
    const std::string& File;
    std::vector<Link> Links;
    std::vector<Contradiction> Contradictions;
    // The pieces joined so far: each node's parent (Unreached for one the walk
    // did not reach) and its frame within the parent's.
    std::vector<std::uint32_t> Parent;
    std::vector<Frame> Rel;
    std::vector<std::uint32_t> Size;
    std::vector<std::uint32_t> Path;
};

} // namespace

void ReplayRegion(const MapFacts& map, std::uint32_t region, const NodeTable& nodes,
                  std::span<const KitPiece* const> shapes, ProblemList& problems,
                  const StopTest& stop) {
    const RegionFacts& facts = map.Regions[region];
    if (!facts.TargetNode)
        return;
    const NodeRef* target = nodes.Find(*facts.TargetNode);
    if (!target || target->Region != region || !shapes[target->Node])
        return;
    Replay(facts, region, nodes, shapes, problems, map.File(facts.NodeFile))
        .Run(target->Node, stop);
}
