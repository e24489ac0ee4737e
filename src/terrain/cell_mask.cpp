#include "terrain/cell_mask.h"

#include "map/stop_request.h"

#include <algorithm>
#include <array>

namespace {

// One step both ways: each cell becomes the minimum (All) or maximum of the
// three cells along each index, beyond the grid counting as 0. Row by row,
// so that the compiler may take many cells at once: each row's step along j
// is kept for the rows beside it, three at a time, so the grid is written
// once.
template <bool All> CellMask Step3(const CellMask& in) {
    const auto h = static_cast<std::size_t>(in.Height);
    CellMask both(in.Width, in.Height);
    if (in.Width == 0 || h == 0)
        return both;
    std::vector<std::uint8_t> rows(3 * h);
    const auto kept = [&](std::int32_t i) {
        return rows.data() + static_cast<std::size_t>(i % 3) * h;
    };
    const auto along = [&](std::int32_t i) {
        const std::uint8_t* row = &in.Cells[in.Index(i, 0)];
        std::uint8_t* out = kept(i);
        if (h == 1) {
            out[0] = All ? 0 : row[0];
            return;
        }
        out[0] = All ? 0 : static_cast<std::uint8_t>(row[0] | row[1]);
        for (std::size_t j = 1; j + 1 < h; ++j)
            out[j] = All ? static_cast<std::uint8_t>(row[j - 1] & row[j] & row[j + 1])
                         : static_cast<std::uint8_t>(row[j - 1] | row[j] | row[j + 1]);
        out[h - 1] = All ? 0 : static_cast<std::uint8_t>(row[h - 2] | row[h - 1]);
    };
    along(0);
    for (std::int32_t i = 0; i < in.Width; ++i) {
        if (i + 1 < in.Width)
            along(i + 1);
        const std::uint8_t* before = i > 0 ? kept(i - 1) : nullptr;
        const std::uint8_t* here = kept(i);
        const std::uint8_t* after = i + 1 < in.Width ? kept(i + 1) : nullptr;
        std::uint8_t* out = &both.Cells[both.Index(i, 0)];
        if (All && (!before || !after))
            continue; // a cell on the grid's edge has a neighbour beyond it
        for (std::size_t j = 0; j < h; ++j) {
            std::uint8_t v = here[j];
            if (All)
                v = static_cast<std::uint8_t>(v & before[j] & after[j]);
            else
                v = static_cast<std::uint8_t>(v | (before ? before[j] : 0) |
                                              (after ? after[j] : 0));
            out[j] = v;
        }
    }
    return both;
}

// Walks edge to edge from the seeds over the cells `open` lets it enter,
// run by run along j, and `take`s each cell it reaches, after which `open`
// must refuse it. Each cell is looked at a few times at most.
template <class OpenCell, class TakeCell>
void FloodRuns(const CellMask& grid, std::vector<std::size_t>& stack, OpenCell open,
               TakeCell take) {
    while (!stack.empty()) {
        const std::size_t seed = stack.back();
        stack.pop_back();
        if (!open(seed))
            continue;
        const Cell at = grid.CellOf(seed);
        std::int32_t j0 = at.J;
        std::int32_t j1 = at.J;
        while (j0 > 0 && open(grid.Index(at.I, j0 - 1)))
            --j0;
        while (j1 + 1 < grid.Height && open(grid.Index(at.I, j1 + 1)))
            ++j1;
        for (std::size_t k = grid.Index(at.I, j0); k <= grid.Index(at.I, j1); ++k)
            take(k);
        for (const std::int32_t next : {at.I - 1, at.I + 1}) {
            if (next < 0 || next >= grid.Width)
                continue;
            bool inRun = false;
            for (std::size_t k = grid.Index(next, j0); k <= grid.Index(next, j1); ++k) {
                const bool enter = open(k);
                if (enter && !inRun)
                    stack.push_back(k);
                inRun = enter;
            }
        }
    }
}

} // namespace

bool CellMask::Empty() const {
    return std::none_of(Cells.begin(), Cells.end(), [](std::uint8_t c) { return c != 0; });
}

CellMask WorldCells(const WorldShape& shape) {
    CellMask world(shape.Width(), shape.Height());
    // A column's cells are in the world as far down as its last region:
    // only the last row of regions may miss some.
    for (std::int32_t i = 0; i < world.Width; ++i) {
        const bool whole = shape.InWorld({i, world.Height - 1});
        const std::int32_t down = world.Height - (whole ? 0 : shape.RegionHeight);
        const auto start = world.Cells.begin() + static_cast<std::ptrdiff_t>(world.Index(i, 0));
        std::fill(start, start + down, std::uint8_t{1});
    }
    return world;
}

CellMask Erode(const CellMask& mask, int r) {
    if (r <= 0)
        return mask;
    CellMask out = Step3<true>(mask);
    for (int k = 1; k < r; ++k)
        out = Step3<true>(out);
    return out;
}

CellMask Dilate(const CellMask& mask, int r) {
    if (r <= 0)
        return mask;
    CellMask out = Step3<false>(mask);
    for (int k = 1; k < r; ++k)
        out = Step3<false>(out);
    return out;
}

CellMask Open(const CellMask& mask) {
    return Dilate(Erode(mask, 1), 1);
}

CellMask Both(const CellMask& a, const CellMask& b) {
    CellMask out = a;
    for (std::size_t k = 0; k < out.Cells.size(); ++k)
        out.Cells[k] = a.Cells[k] & b.Cells[k];
    return out;
}

CellMask Without(const CellMask& a, const CellMask& b) {
    CellMask out = a;
    for (std::size_t k = 0; k < out.Cells.size(); ++k)
        out.Cells[k] = a.Cells[k] & static_cast<std::uint8_t>(b.Cells[k] ^ 1);
    return out;
}

std::int32_t Label(const CellMask& mask, std::vector<std::int32_t>& labels,
                   const std::function<bool()>& stop) {
    labels.assign(mask.Cells.size(), -1);
    std::vector<std::size_t> stack;
    std::int32_t count = 0;
    for (std::size_t k = 0; k < mask.Cells.size(); ++k) {
        if (mask.CellOf(k).J == 0)
            ThrowIfStopped(stop);
        if (!mask.Cells[k] || labels[k] >= 0)
            continue;
        stack.push_back(k);
        FloodRuns(
            mask, stack, [&](std::size_t c) { return mask.Cells[c] != 0 && labels[c] < 0; },
            [&](std::size_t c) { labels[c] = count; });
        ++count;
    }
    return count;
}

std::int32_t CountPieces(const CellMask& mask, const std::function<bool()>& stop) {
    std::vector<std::uint8_t> left = mask.Cells;
    std::vector<std::size_t> stack;
    std::int32_t count = 0;
    for (std::size_t k = 0; k < left.size(); ++k) {
        if (mask.CellOf(k).J == 0)
            ThrowIfStopped(stop);
        if (!left[k])
            continue;
        stack.push_back(k);
        FloodRuns(
            mask, stack, [&](std::size_t c) { return left[c] != 0; },
            [&](std::size_t c) { left[c] = 0; });
        ++count;
    }
    return count;
}

bool FillPockets(CellMask& mask, const CellMask& open, Beyond beyond) {
    // Ground beyond the surround is 1, and 2 once a walk from the grid's
    // edge reaches it; what is left at 1 lies in pockets.
    CellMask ground = Dilate(mask, 1);
    for (std::uint8_t& c : ground.Cells)
        c ^= 1;
    std::vector<std::size_t> stack;
    for (std::int32_t j = 0; j < mask.Height; ++j)
        stack.insert(stack.end(), {mask.Index(0, j), mask.Index(mask.Width - 1, j)});
    for (std::int32_t i = 0; i < mask.Width; ++i)
        stack.insert(stack.end(), {mask.Index(i, 0), mask.Index(i, mask.Height - 1)});
    const auto isGround = [&](std::size_t c) { return ground.Cells[c] == 1; };
    FloodRuns(mask, stack, isGround, [&](std::size_t c) { ground.Cells[c] = 2; });
    // Each pocket in turn: filled with its surround when it lies within
    // open, else opened (or left); openings win over fillings.
    std::vector<std::size_t> filled;
    std::vector<std::size_t> opened;
    std::vector<std::size_t> pocket;
    for (std::size_t k = 0; k < ground.Cells.size(); ++k) {
        if (ground.Cells[k] != 1)
            continue;
        pocket.clear();
        stack.push_back(k);
        FloodRuns(mask, stack, isGround, [&](std::size_t c) {
            ground.Cells[c] = 2;
            pocket.push_back(c);
        });
        const bool within = std::all_of(pocket.begin(), pocket.end(),
                                        [&](std::size_t c) { return open.Cells[c] != 0; });
        std::vector<std::size_t>& to = within ? filled : opened;
        if (within || beyond == Beyond::Open)
            to.insert(to.end(), pocket.begin(), pocket.end());
    }
    if (filled.empty() && opened.empty())
        return false;
    const auto around = [&](const std::vector<std::size_t>& cells, int r, auto set) {
        for (const std::size_t c : cells) {
            const Cell at = mask.CellOf(c);
            for (std::int32_t di = -r; di <= r; ++di)
                for (std::int32_t dj = -r; dj <= r; ++dj)
                    if (mask.Inside({at.I + di, at.J + dj}))
                        set(mask.Index(at.I + di, at.J + dj));
        }
    };
    around(filled, 1, [&](std::size_t c) { mask.Cells[c] |= open.Cells[c]; });
    around(opened, 2, [&](std::size_t c) { mask.Cells[c] = 0; });
    return true;
}
