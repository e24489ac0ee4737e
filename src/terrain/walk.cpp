/*
 * Marks in a CellMask the floor cells reachable from a start cell, by a depth-first walk over an
 * explicit stack. Walk starts from an empty mask of the map's size. WalkFrom can extend a mask
 * that is already filled, and it skips ground already reached. A flat step needs the same Level. A
 * ramp is entered only along its slope and lands two cells past it.
 */
#include "terrain/walk.h"

#include "map/stop_request.h"

CellMask Walk(const CellMap& map, Cell start, const std::function<bool()>& stop) {
    CellMask reached(map.Width, map.Height);
    WalkFrom(map, start, reached, stop);
    return reached;
}

void WalkFrom(const CellMap& map, Cell start, CellMask& reached,
              const std::function<bool()>& stop) {
    if (!map.IsFloor(start) || reached.Has(start))
        return;
    std::vector<Cell> stack{start};
    // The cell is marked when it is pushed, so no cell is pushed twice.
    reached.Set(start, true);
    for (std::size_t walked = 1; !stack.empty(); ++walked) {
        // A stop leaves `reached` holding the cells marked so far.
        if (walked % 65536 == 0)
            ThrowIfStopped(stop);
        const Cell c = stack.back();
        stack.pop_back();
        const std::uint8_t level = map[c].Level;
        for (int side = 0; side < SideCount; ++side) {
            Cell next = Step(c, side);
            if (!map.World.Has(next))
                continue;
            const PiecePart& p = map[next].Piece;
            if (p.Kind == PieceKind::Ramp) {
                // In at the foot going uphill, or at the top going downhill;
                // out two cells further on.
                const int uphill = Turn(2, p.Turn);
                // The lower part is entered going uphill and the upper part going downhill; any
                // other side is refused.
                const int way = p.Upper ? Opposite(uphill) : uphill;
                if (side != way)
                    continue;
                // The ramp's own cells are never marked, and no Level is compared across it.
                next = Step(next, way, 2);
                if (!map.IsFloor(next))
                    continue;
            } else if (!map.IsFloor(next) || map[next].Level != level) {
                continue;
            }
            if (reached.Has(next))
                continue;
            reached.Set(next, true);
            stack.push_back(next);
        }
    }
}
