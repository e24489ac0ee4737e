#include "terrain/walk.h"

#include "map/stop_request.h"

CellMask Walk(const std::vector<CellPiece>& pieces, const std::vector<std::uint8_t>& levels,
              const CellMask& world, const std::function<bool()>& stop) {
    CellMask reached(world.Width, world.Height);
    WalkFrom(pieces, levels, world, {0, 0}, reached, stop);
    return reached;
}

void WalkFrom(const std::vector<CellPiece>& pieces, const std::vector<std::uint8_t>& levels,
              const CellMask& world, std::array<std::int32_t, 2> start, CellMask& reached,
              const std::function<bool()>& stop) {
    const auto isFloor = [&](std::array<std::int32_t, 2> c) {
        if (!world.Has(c[0], c[1]))
            return false;
        const CellPiece& p = pieces[world.Index(c[0], c[1])];
        return p.Kind == PieceKind::Floor && p.Band == 0;
    };
    if (!isFloor(start) || reached.Has(start[0], start[1]))
        return;
    std::vector<std::array<std::int32_t, 2>> stack{start};
    reached.Set(start[0], start[1], true);
    for (std::size_t walked = 1; !stack.empty(); ++walked) {
        if (walked % 65536 == 0)
            ThrowIfStopped(stop);
        const auto c = stack.back();
        stack.pop_back();
        const std::uint8_t level = levels[world.Index(c[0], c[1])];
        for (int side = 0; side < 4; ++side) {
            auto next = Step(c[0], c[1], side);
            if (!world.Has(next[0], next[1]))
                continue;
            const CellPiece& p = pieces[world.Index(next[0], next[1])];
            if (p.Kind == PieceKind::Ramp) {
                // In at the foot going uphill, or at the top going downhill;
                // out two cells further on.
                const int uphill = (2 + p.Turn) % 4;
                const int way = p.Upper ? (uphill + 2) % 4 : uphill;
                if (side != way)
                    continue;
                next = Step(next[0], next[1], way);
                next = Step(next[0], next[1], way);
                if (!isFloor(next))
                    continue;
            } else if (!isFloor(next) || levels[world.Index(next[0], next[1])] != level) {
                continue;
            }
            if (reached.Has(next[0], next[1]))
                continue;
            reached.Set(next[0], next[1], true);
            stack.push_back(next);
        }
    }
}
