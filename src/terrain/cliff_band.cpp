#include "terrain/cliff_band.h"

#include "map/stop_request.h"

namespace {

// Whether the neighbour beyond side s, and the corner cell between sides s
// and s + 1, lie in the terrace.
struct Neighbours {
    bool Edge[SideCount];
    bool Corner[SideCount];
};

Neighbours NeighboursOf(const CellMask& terrace, Cell cell) {
    Neighbours n{};
    for (int s = 0; s < SideCount; ++s) {
        const Cell edge = Step(cell, s);
        n.Edge[s] = terrace.Has(edge);
        n.Corner[s] = terrace.Has(Step(edge, Turn(s, 1)));
    }
    return n;
}

} // namespace

BandPiece ClassifyBand(const CellMask& terrace, Cell cell) {
    const Neighbours n = NeighboursOf(terrace, cell);
    int edges = 0;
    int corners = 0;
    for (int s = 0; s < SideCount; ++s) {
        edges += n.Edge[s];
        corners += n.Corner[s];
    }
    const auto turn = [](int s) { return static_cast<std::uint8_t>(s); };
    if (edges == 1) {
        for (int s = 0; s < SideCount; ++s)
            if (n.Edge[s] && !n.Corner[Turn(s, 1)] && !n.Corner[Turn(s, 2)])
                // A wall's top is its unturned side 2.
                return {PieceKind::Wall, turn(Turn(s, 2)), true};
        return {};
    }
    if (edges == 2) {
        for (int s = 0; s < SideCount; ++s)
            if (n.Edge[s] && n.Edge[Turn(s, 1)] && n.Corner[s] && !n.Corner[Turn(s, 2)])
                // An inner corner's tops are its unturned sides 1 and 2.
                return {PieceKind::InnerCorner, turn(Turn(s, 3)), true};
        return {};
    }
    if (edges == 0 && corners == 1) {
        for (int s = 0; s < SideCount; ++s)
            if (n.Corner[s])
                // An outer corner touches its plateau between unturned sides 1 and 2.
                return {PieceKind::OuterCorner, turn(Turn(s, 3)), true};
    }
    return {};
}

CellMask BandOf(const CellMask& terrace) {
    return Without(Dilate(terrace, 1), terrace);
}

std::vector<std::size_t> Misfits(const CellMask& terrace, const CellMask& band) {
    std::vector<std::size_t> misfits;
    for (std::int32_t i = 0; i < band.Width; ++i)
        for (std::int32_t j = 0; j < band.Height; ++j) {
            const Cell cell{i, j};
            if (!band.Has(cell))
                continue;
            const BandPiece piece = ClassifyBand(terrace, cell);
            bool fits = piece.Fits;
            if (fits && piece.Kind != PieceKind::InnerCorner) {
                // Bottoms: a wall's unturned side 0, an outer corner's 0 and 3.
                const int bottoms[2] = {0, 3};
                const int count = piece.Kind == PieceKind::Wall ? 1 : 2;
                for (int b = 0; b < count; ++b)
                    if (band.Has(Step(cell, Turn(bottoms[b], piece.Turn))))
                        fits = false;
            }
            if (!fits)
                misfits.push_back(band.Index(cell));
        }
    return misfits;
}

namespace {

// Takes the terrace's cells within one step of the cell away.
void LowerAround(CellMask& terrace, std::size_t cell) {
    const Cell at = terrace.CellOf(cell);
    for (std::int32_t di = -1; di <= 1; ++di)
        for (std::int32_t dj = -1; dj <= 1; ++dj)
            if (terrace.Has(at.I + di, at.J + dj))
                terrace.Set(at.I + di, at.J + dj, false);
}

// Takes away every plateau with a cell within one step of a misfit, in one
// pass over the cells; returns how many.
std::int32_t LowerPlateausAround(CellMask& terrace, const std::vector<std::size_t>& misfits,
                                 const std::function<bool()>& stop) {
    std::vector<std::int32_t> labels;
    std::vector<std::uint8_t> gone(static_cast<std::size_t>(Label(terrace, labels, stop)), 0);
    for (const std::size_t cell : misfits) {
        const Cell at = terrace.CellOf(cell);
        for (std::int32_t di = -1; di <= 1; ++di)
            for (std::int32_t dj = -1; dj <= 1; ++dj)
                if (terrace.Has(at.I + di, at.J + dj))
                    gone[static_cast<std::size_t>(labels[terrace.Index(at.I + di, at.J + dj)])] = 1;
    }
    for (std::size_t k = 0; k < terrace.Cells.size(); ++k)
        if (labels[k] >= 0 && gone[static_cast<std::size_t>(labels[k])])
            terrace.Cells[k] = 0;
    std::int32_t count = 0;
    for (const std::uint8_t g : gone)
        count += g;
    return count;
}

// Rounds of local lowering before whole plateaus go; the cleaning ends after
// AllRounds whatever is left.
constexpr int LocalRounds = 8;
constexpr int AllRounds = 64;

} // namespace

std::int32_t CleanTerrace(CellMask& terrace, const CellMask& room,
                          const std::function<bool()>& stop) {
    terrace = Open(Both(terrace, room));
    ThrowIfStopped(stop);
    // Closing fills notches and gaps of one or two cells, which no piece
    // closes and which leave no room for the ground between two bands.
    terrace = Both(Erode(Dilate(terrace, 1), 1), room);
    std::int32_t lowered = 0;
    for (int round = 0; round < AllRounds; ++round) {
        ThrowIfStopped(stop);
        terrace = Open(terrace);
        ThrowIfStopped(stop);
        FillPockets(terrace, room);
        ThrowIfStopped(stop);
        const std::vector<std::size_t> misfits = Misfits(terrace, BandOf(terrace));
        ThrowIfStopped(stop);
        if (misfits.empty()) {
            // Filling one pocket may close in another, and a pocket may lie
            // where the terrace may not grow: ground no walk reaches. Such
            // pockets are mended and the rounds go on.
            if (!FillPockets(terrace, room, Beyond::Open))
                return lowered;
            continue;
        }
        if (round < LocalRounds) {
            for (const std::size_t cell : misfits)
                LowerAround(terrace, cell);
        } else {
            lowered += LowerPlateausAround(terrace, misfits, stop);
        }
    }
    lowered += CountPieces(terrace, stop);
    terrace = CellMask(terrace.Width, terrace.Height);
    return lowered;
}
