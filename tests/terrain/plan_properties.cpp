/*
 * Turns raw fuzzer bytes into a plan input and lists what is wrong with a planned terrain.
 * PlanInputOf reads one byte per setting, and DefaultInput supplies any byte a short input lacks.
 * PlanFaults checks in order: the flat fallback, then cover (every world cell under exactly one
 * piece of its own region), then the door graph, the lateral chains round plateaus, the start
 * cell, and the floors reachable from the start. A cover fault ends the checks, because later ones
 * look up pieces through PieceAt and need it to be sound.
 */
#include "plan_properties.h"

#include "terrain/door_links.h"
#include "terrain/kit.h"

#include <iterator>

namespace {

// Bytes beyond the input's are those of a world of 32 x 32 cells with three
// levels at relief 60: the fuzzer's first short inputs plan relief too.
constexpr std::uint8_t DefaultInput[] = {59, 31, 31, 2, 0, 0, 0, 0, 0, 0, 0, 1};

// k has to stay below DefaultInput's 12 bytes; PlanInputOf reads only k from 0 to 11.
std::uint8_t ByteAt(std::span<const std::uint8_t> bytes, std::size_t k) {
    return k < bytes.size() ? bytes[k] : DefaultInput[k];
}

std::string CellText(std::int32_t i, std::int32_t j) {
    return "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

// A straight search through the kit's doors for the door with that number; nullptr when none has
// it.
const KitDoor* DoorNumbered(const TerrainPiece& piece, int number) {
    for (const KitDoor& door : KitOf(piece).Doors)
        if (door.Number == number)
            return &door;
    return nullptr;
}

bool Lateral(DoorRole role) {
    return role == DoorRole::Left || role == DoorRole::Right || role == DoorRole::Flank;
}

// The chain round a plateau passes each of its pieces in at one of its
// lateral doors (left, right or a ramp's flank) and out at the other.
const KitDoor* OtherLateral(const TerrainPiece& piece, int in) {
    // Gives the first lateral door whose number differs from in; a piece with fewer than two
    // lateral doors, such as a floor, gives nullptr.
    for (const KitDoor& door : KitOf(piece).Doors)
        if (Lateral(door.Role) && door.Number != in)
            return &door;
    return nullptr;
}

// Follows each chain once, from a piece with a right door, out at its right
// door, until it comes back.
void ChainFaults(const TerrainPlan& plan, std::vector<std::string>& faults) {
    // Marks every piece that any chain has passed, so each closed chain is followed from one of
    // its pieces only.
    std::vector<std::uint8_t> seen(plan.Pieces.size(), 0);
    for (std::size_t start = 0; start < plan.Pieces.size(); ++start) {
        const TerrainPiece& first = plan.Pieces[start];
        const KitDoor* out = nullptr;
        // If the kit has several Right doors, the last one is used.
        for (const KitDoor& door : KitOf(first).Doors)
            if (door.Role == DoorRole::Right)
                out = &door;
        if (seen[start] || !out)
            continue;
        const std::string from = "the chain from " + CellText(first.I, first.J);
        auto at = static_cast<std::int32_t>(start);
        while (true) {
            seen[static_cast<std::size_t>(at)] = 1;
            const DoorEnd next = FacingDoor(plan, at, *out);
            // Coming back to the starting piece means the chain is closed, which is the only
            // outcome that adds no fault.
            if (next.Piece == static_cast<std::int32_t>(start))
                break;
            if (next.Piece < 0) {
                faults.push_back(from + " ends");
                break;
            }
            // seen also covers pieces from earlier chains, so a chain that runs into another chain
            // is reported too.
            if (seen[static_cast<std::size_t>(next.Piece)]) {
                faults.push_back(from + " runs into a piece it passed");
                break;
            }
            // next.Door is the door the chain came in by; it leaves by the piece's other lateral
            // door.
            out = OtherLateral(plan.Pieces[static_cast<std::size_t>(next.Piece)], next.Door);
            if (!out) {
                faults.push_back(from + " runs onto a floor");
                break;
            }
            at = next.Piece;
        }
    }
}

// Walks the door graph alone from the start's floor: floor to floor, and
// through a ramp from the floor at its bottom to the floor at its top.
void ReachFaults(const TerrainPlan& plan, std::vector<std::string>& faults) {
    std::vector<std::uint8_t> reached(plan.Pieces.size(), 0);
    // The walk begins at the piece under the start; PlanFaults calls this only after making sure
    // that piece is a floor.
    std::vector<std::int32_t> stack{plan.PieceAt[plan.Index(plan.Start)]};
    reached[static_cast<std::size_t>(stack.back())] = 1;
    while (!stack.empty()) {
        const std::int32_t at = stack.back();
        stack.pop_back();
        for (const KitDoor& door : KitOf(plan.Pieces[static_cast<std::size_t>(at)]).Doors) {
            DoorEnd far = FacingDoor(plan, at, door);
            if (far.Piece < 0)
                continue;
            const TerrainPiece& next = plan.Pieces[static_cast<std::size_t>(far.Piece)];
            const DoorRole in = DoorNumbered(next, far.Door)->Role;
            // A ramp entered at its bottom is left through its top, and entered at its top is left
            // through its bottom; a ramp entered by its flank, or any other piece that is not a
            // floor, leads nowhere.
            if (next.Kind == PieceKind::Ramp && (in == DoorRole::Bottom || in == DoorRole::Top)) {
                const DoorRole out = in == DoorRole::Bottom ? DoorRole::Top : DoorRole::Bottom;
                for (const KitDoor& other : KitOf(next).Doors)
                    if (other.Role == out)
                        far = FacingDoor(plan, far.Piece, other);
            } else if (next.Kind != PieceKind::Floor) {
                continue;
            }
            if (far.Piece >= 0 && !reached[static_cast<std::size_t>(far.Piece)]) {
                reached[static_cast<std::size_t>(far.Piece)] = 1;
                stack.push_back(far.Piece);
            }
        }
    }
    std::int32_t unreached = 0;
    for (std::size_t k = 0; k < plan.Pieces.size(); ++k) {
        const TerrainPiece& piece = plan.Pieces[k];
        // Only floors on levels that have ramps count, since floors on other levels have no way
        // in.
        if (piece.Kind == PieceKind::Floor && HasRamps(plan.Settings, piece.Level) && !reached[k])
            ++unreached;
    }
    if (unreached > 0)
        faults.push_back(std::to_string(unreached) + " floors not reached from the start");
}

void CoverFaults(const TerrainPlan& plan, std::vector<std::string>& faults) {
    const WorldShape& shape = plan.Shape;
    // For each cell, how many piece cells landed on it.
    std::vector<int> covered(plan.PieceAt.size(), 0);
    for (std::size_t k = 0; k < plan.Pieces.size(); ++k) {
        const TerrainPiece& piece = plan.Pieces[k];
        const PieceCells cells = CellsOf(piece);
        for (std::size_t c = 0; c < cells.Count; ++c) {
            const Cell cell = cells.Cells[c];
            // Every cell of a piece must lie in the world and in the same region as the piece's
            // own cell (I, J).
            if (!shape.InWorld(cell) ||
                shape.RegionOf(cell) != shape.RegionOf({piece.I, piece.J})) {
                faults.push_back("the piece at " + CellText(piece.I, piece.J) +
                                 " lies beyond its region");
                // Each cover check stops at its first fault, so a broken plan adds one message,
                // not one per cell.
                return;
            }
            if (plan.PieceAt[plan.Index(cell)] != static_cast<std::int32_t>(k)) {
                faults.push_back("cell " + CellText(cell.I, cell.J) + " names another piece");
                return;
            }
            ++covered[plan.Index(cell)];
        }
    }
    for (std::int32_t i = 0; i < plan.Width; ++i)
        for (std::int32_t j = 0; j < plan.Height; ++j)
            if (covered[plan.Index({i, j})] != (shape.InWorld({i, j}) ? 1 : 0)) {
                faults.push_back("cell " + CellText(i, j) + " lies under " +
                                 std::to_string(covered[plan.Index({i, j})]) + " pieces");
                return;
            }
}

} // namespace

PlanInput PlanInputOf(std::span<const std::uint8_t> bytes) {
    PlanInput input;
    // Each setting becomes 1 + byte % its maximum, so it ranges from 1 to the maximum; CliffHeight
    // can only be 4, 8 or 12.
    input.Settings.Relief = 1 + ByteAt(bytes, 0) % MaxRelief;
    input.Shape.RegionWidth = 1 + ByteAt(bytes, 1) % 64;
    input.Shape.RegionHeight = 1 + ByteAt(bytes, 2) % 64;
    input.Settings.Levels = 1 + ByteAt(bytes, 3) % MaxLevels;
    input.Settings.Ramps = 1 + ByteAt(bytes, 4) % MaxRamps;
    input.Settings.CliffHeight = 4 * (1 + ByteAt(bytes, 5) % 3);
    input.Shape.Columns = 1 + ByteAt(bytes, 6) % 4;
    input.Shape.Regions = 1 + ByteAt(bytes, 7) % 8;
    // Bytes 8 to 11 are shifted into Seed one at a time, the first of them highest; the default
    // bytes 0, 0, 0, 1 put 1 in the lowest byte.
    for (std::size_t k = 8; k < std::size(DefaultInput); ++k)
        input.Seed = input.Seed << 8 | ByteAt(bytes, k);
    return input;
}

std::vector<std::string> PlanFaults(const TerrainPlan& plan) {
    std::vector<std::string> faults;
    // Falling back to flat is a fault, yet the plan's pieces are still checked.
    if (plan.FellBackFlat)
        faults.push_back("written flat as a last resort");
    if (!plan.HasPieces())
        return faults;
    CoverFaults(plan, faults);
    // The checks below look pieces up through PieceAt, so they run only when every cell names the
    // right piece.
    if (!faults.empty())
        return faults;
    for (const std::string& problem : DoorGraphProblems(plan))
        faults.push_back(problem);
    ChainFaults(plan, faults);
    // The start must lie in the first region's rectangle: with RegionWidth 32, I = 31 passes and I
    // = 32 fails.
    const bool startInFirst = plan.Start.I >= 0 && plan.Start.J >= 0 &&
                              plan.Start.I < plan.Shape.RegionWidth &&
                              plan.Start.J < plan.Shape.RegionHeight;
    // Because of the short-circuit, PieceAt is read at the start only when the start lies in the
    // first region.
    if (!startInFirst ||
        plan.Pieces[static_cast<std::size_t>(plan.PieceAt[plan.Index(plan.Start)])].Kind !=
            PieceKind::Floor) {
        faults.push_back("the start " + CellText(plan.Start.I, plan.Start.J) +
                         " is no floor of the first region");
        return faults;
    }
    // Reach is checked last, and only from a start that is a floor.
    ReachFaults(plan, faults);
    return faults;
}
