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
    const auto w = static_cast<std::size_t>(in.Width);
    const auto h = static_cast<std::size_t>(in.Height);
    CellMask both(in.Width, in.Height);
    if (w == 0 || h == 0)
        return both;
    std::vector<std::uint8_t> rows(3 * h);
    const auto along = [&](std::size_t i) {
        const std::uint8_t* row = in.Cells.data() + i * h;
        std::uint8_t* out = rows.data() + (i % 3) * h;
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
    for (std::size_t i = 0; i < w; ++i) {
        if (i + 1 < w)
            along(i + 1);
        const std::uint8_t* before = i > 0 ? rows.data() + ((i - 1) % 3) * h : nullptr;
        const std::uint8_t* here = rows.data() + (i % 3) * h;
        const std::uint8_t* after = i + 1 < w ? rows.data() + ((i + 1) % 3) * h : nullptr;
        std::uint8_t* out = both.Cells.data() + i * h;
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
void FloodRuns(std::int32_t width, std::int32_t height, std::vector<std::size_t>& stack,
               OpenCell open, TakeCell take) {
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    while (!stack.empty()) {
        const std::size_t seed = stack.back();
        stack.pop_back();
        if (!open(seed))
            continue;
        const std::size_t i = seed / h;
        const std::size_t base = i * h;
        std::size_t j0 = seed - base;
        std::size_t j1 = j0;
        while (j0 > 0 && open(base + j0 - 1))
            --j0;
        while (j1 + 1 < h && open(base + j1 + 1))
            ++j1;
        for (std::size_t j = j0; j <= j1; ++j)
            take(base + j);
        for (const std::size_t next : {i - 1, i + 1}) {
            if (next >= w) // i - 1 wraps round below 0
                continue;
            bool inRun = false;
            for (std::size_t j = j0; j <= j1; ++j) {
                const bool enter = open(next * h + j);
                if (enter && !inRun)
                    stack.push_back(next * h + j);
                inRun = enter;
            }
        }
    }
}

} // namespace

bool CellMask::Empty() const {
    return std::none_of(Cells.begin(), Cells.end(), [](std::uint8_t c) { return c != 0; });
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
        if (k % static_cast<std::size_t>(mask.Height) == 0)
            ThrowIfStopped(stop);
        if (!mask.Cells[k] || labels[k] >= 0)
            continue;
        stack.push_back(k);
        FloodRuns(
            mask.Width, mask.Height, stack,
            [&](std::size_t c) { return mask.Cells[c] != 0 && labels[c] < 0; },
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
        if (k % static_cast<std::size_t>(mask.Height) == 0)
            ThrowIfStopped(stop);
        if (!left[k])
            continue;
        stack.push_back(k);
        FloodRuns(
            mask.Width, mask.Height, stack, [&](std::size_t c) { return left[c] != 0; },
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
    const auto w = static_cast<std::size_t>(mask.Width);
    const auto h = static_cast<std::size_t>(mask.Height);
    std::vector<std::size_t> stack;
    for (std::size_t j = 0; j < h; ++j)
        stack.insert(stack.end(), {j, (w - 1) * h + j});
    for (std::size_t i = 0; i < w; ++i)
        stack.insert(stack.end(), {i * h, i * h + h - 1});
    const auto isGround = [&](std::size_t c) { return ground.Cells[c] == 1; };
    FloodRuns(mask.Width, mask.Height, stack, isGround,
              [&](std::size_t c) { ground.Cells[c] = 2; });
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
        FloodRuns(mask.Width, mask.Height, stack, isGround, [&](std::size_t c) {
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
            const auto i = static_cast<std::int32_t>(c / h);
            const auto j = static_cast<std::int32_t>(c % h);
            for (std::int32_t di = -r; di <= r; ++di)
                for (std::int32_t dj = -r; dj <= r; ++dj)
                    if (i + di >= 0 && j + dj >= 0 && i + di < mask.Width && j + dj < mask.Height)
                        set(mask.Index(i + di, j + dj));
        }
    };
    around(filled, 1, [&](std::size_t c) { mask.Cells[c] |= open.Cells[c]; });
    around(opened, 2, [&](std::size_t c) { mask.Cells[c] = 0; });
    return true;
}
