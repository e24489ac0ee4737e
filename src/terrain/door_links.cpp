/*
 * Checks the plan's door graph. For each piece's kit doors it finds the door facing it across the
 * edge, via EdgeOf and DoorOnEdge. It reports, as text, doors whose two edges face different
 * doors, doors other than floor or bottom doors that lead nowhere, links that do not lead back,
 * and pairs MayMeet rejects by level, rise or partner.
 */
#include "terrain/door_links.h"

#include "map/stop_request.h"

namespace {

DoorEnd FacingEdge(const TerrainPlan& plan, const DoorEdge& edge) {
    // The facing door lies on the neighbouring cell across the edge's side, seen from the opposite
    // side.
    const Cell far = Step(edge.At, edge.Side);
    if (!plan.Inside(far))
        return {};
    const std::int32_t piece = plan.PieceAt[plan.Index(far)];
    const int door =
        DoorOnEdge(plan.Pieces[static_cast<std::size_t>(piece)], far, Opposite(edge.Side));
    // A door number of 0 means the far piece has no door on that edge; this returns the same empty
    // end as stepping off the plan.
    return door == 0 ? DoorEnd{} : DoorEnd{piece, door};
}

// Labels a door as "mesh at (I, J) door n" for the problem messages.
std::string Name(const TerrainPlan& plan, std::int32_t piece, int door) {
    const TerrainPiece& p = plan.Pieces[static_cast<std::size_t>(piece)];
    return std::string(KitOf(p).Mesh) + " at (" + std::to_string(p.I) + ", " + std::to_string(p.J) +
           ") door " + std::to_string(door);
}

// Whether two doors may meet, by the rules every link of the editor's maps
// follows.
bool MayMeet(const TerrainPlan& plan, const TerrainPiece& a, const KitDoor& da,
             const TerrainPiece& b, const KitDoor& db) {
    const auto metres = [&](const TerrainPiece& p) { return LevelMetres(plan.Settings, p.Level); };
    const auto floorMeets = [&](const TerrainPiece& piece, const KitDoor& door,
                                const TerrainPiece& floor) {
        // Floor and bottom doors meet a floor at the piece's own height. A top door meets one at
        // its height plus its Rise: a piece at 4 m with Rise 4 needs an 8 m floor.
        if (door.Role == DoorRole::Floor)
            return metres(floor) == metres(piece);
        if (door.Role == DoorRole::Bottom)
            return metres(floor) == metres(piece);
        if (door.Role == DoorRole::Top)
            return metres(floor) == metres(piece) + piece.Rise;
        return false;
    };
    // Either side being a floor door decides the pair by the other side's role.
    if (da.Role == DoorRole::Floor)
        return floorMeets(b, db, a);
    if (db.Role == DoorRole::Floor)
        return floorMeets(a, da, b);
    // A left door meets only a right door, and then only between pieces of the same level and
    // rise.
    const bool lateral = (da.Role == DoorRole::Left && db.Role == DoorRole::Right) ||
                         (da.Role == DoorRole::Right && db.Role == DoorRole::Left);
    if (lateral)
        return a.Rise == b.Rise && a.Level == b.Level;
    // A ramp's 8 m sides meet the transition pieces' the kit pairs them with.
    if (da.Role == DoorRole::Flank && db.Role == DoorRole::Flank)
        return IsPartner(da, KitOf(b), db);
    return false;
}

// Whether a floor has floors of its own level on all four sides, or the
// world's edge: then its doors and their mirrors are the grid's, and sound.
bool FloorsAround(const TerrainPlan& plan, const TerrainPiece& floor) {
    for (int side = 0; side < 4; ++side) {
        const Cell far = Step(Cell{floor.I, floor.J}, side);
        // Sides off the plan count as fine.
        if (!plan.Inside(far))
            continue;
        const TerrainPiece& q =
            plan.Pieces[static_cast<std::size_t>(plan.PieceAt[plan.Index(far)])];
        // Any non-floor neighbour, or a floor at another level, means this floor's doors are
        // checked.
        if (q.Kind != PieceKind::Floor || q.Level != floor.Level)
            return false;
    }
    return true;
}

} // namespace

DoorEnd FacingDoor(const TerrainPlan& plan, std::int32_t piece, const KitDoor& door) {
    return FacingEdge(plan, EdgeOf(plan.Pieces[static_cast<std::size_t>(piece)], door));
}

std::vector<std::string> DoorGraphProblems(const TerrainPlan& plan,
                                           const std::function<bool()>& stop) {
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < plan.Pieces.size(); ++k) {
        // The stop is asked once every 65536 pieces.
        if (k % 65536 == 0)
            ThrowIfStopped(stop);
        const auto piece = static_cast<std::int32_t>(k);
        const TerrainPiece& p = plan.Pieces[k];
        if (p.Kind == PieceKind::Floor && FloorsAround(plan, p))
            continue;
        for (const KitDoor& door : KitOf(p).Doors) {
            const DoorEnd far = FacingDoor(plan, piece, door);
            // A door that spans two edges must face the same far door from its second edge.
            if (door.Edges == 2) {
                const DoorEnd second = FacingEdge(plan, EdgeOf(p, door, true));
                if (second.Piece != far.Piece || second.Door != far.Door)
                    problems.push_back(Name(plan, piece, door.Number) +
                                       ": its two edges face different doors");
            }
            if (far.Piece < 0) {
                // Floor and bottom doors may face nothing, such as at the plan's edge; any other
                // role is reported.
                if (door.Role != DoorRole::Floor && door.Role != DoorRole::Bottom)
                    problems.push_back(Name(plan, piece, door.Number) + " leads nowhere");
                continue;
            }
            const TerrainPiece& q = plan.Pieces[static_cast<std::size_t>(far.Piece)];
            const KitDoor* back = KitOf(q).Door(far.Door);
            // Following the far door back must return to this piece and door number.
            const DoorEnd mirror = FacingDoor(plan, far.Piece, *back);
            if (mirror.Piece != piece || mirror.Door != door.Number)
                problems.push_back(Name(plan, piece, door.Number) + " leads to " +
                                   Name(plan, far.Piece, far.Door) + ", which does not lead back");
            // Compatibility is checked even when the mirror test has already failed, so one link
            // can yield two problems.
            if (!MayMeet(plan, p, door, q, *back))
                problems.push_back(Name(plan, piece, door.Number) + " may not meet " +
                                   Name(plan, far.Piece, far.Door));
        }
    }
    return problems;
}
