#include "terrain/cell_mask.h"

#include <algorithm>

namespace {

// A running minimum or maximum over 2r + 1 cells along one index, beyond the
// grid counting as 0. Cells are bytes of 0 or 1, so a count of the ones in
// the window decides both.
template <bool All> CellMask Filter(const CellMask& in, int r, bool alongFirst) {
    CellMask out(in.Width, in.Height);
    const std::int32_t outer = alongFirst ? in.Height : in.Width;
    const std::int32_t length = alongFirst ? in.Width : in.Height;
    const std::int32_t window = 2 * r + 1;
    for (std::int32_t o = 0; o < outer; ++o) {
        const auto at = [&](std::int32_t t) -> int {
            if (t < 0 || t >= length)
                return 0;
            return alongFirst ? in.Cells[in.Index(t, o)] : in.Cells[in.Index(o, t)];
        };
        int ones = 0;
        for (std::int32_t t = -r; t <= r; ++t)
            ones += at(t);
        for (std::int32_t t = 0; t < length; ++t) {
            const bool value = All ? ones == window : ones > 0;
            if (alongFirst)
                out.Cells[out.Index(t, o)] = value ? 1 : 0;
            else
                out.Cells[out.Index(o, t)] = value ? 1 : 0;
            ones += at(t + r + 1) - at(t - r);
        }
    }
    return out;
}

} // namespace

bool CellMask::Empty() const {
    return std::none_of(Cells.begin(), Cells.end(), [](std::uint8_t c) { return c != 0; });
}

CellMask Erode(const CellMask& mask, int r) {
    if (r <= 0)
        return mask;
    return Filter<true>(Filter<true>(mask, r, true), r, false);
}

CellMask Dilate(const CellMask& mask, int r) {
    if (r <= 0)
        return mask;
    return Filter<false>(Filter<false>(mask, r, true), r, false);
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

std::int32_t Label(const CellMask& mask, std::vector<std::int32_t>& labels) {
    labels.assign(mask.Cells.size(), -1);
    std::vector<std::size_t> stack;
    std::int32_t count = 0;
    const std::int32_t h = mask.Height;
    for (std::size_t start = 0; start < mask.Cells.size(); ++start) {
        if (!mask.Cells[start] || labels[start] >= 0)
            continue;
        labels[start] = count;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t k = stack.back();
            stack.pop_back();
            const auto i = static_cast<std::int32_t>(k / static_cast<std::size_t>(h));
            const auto j = static_cast<std::int32_t>(k % static_cast<std::size_t>(h));
            const std::int32_t next[4][2] = {{i, j - 1}, {i + 1, j}, {i, j + 1}, {i - 1, j}};
            for (const auto& n : next) {
                if (!mask.Has(n[0], n[1]))
                    continue;
                const std::size_t nk = mask.Index(n[0], n[1]);
                if (labels[nk] < 0) {
                    labels[nk] = count;
                    stack.push_back(nk);
                }
            }
        }
        ++count;
    }
    return count;
}

void FillHoles(CellMask& mask, const CellMask& open) {
    CellMask outside(mask.Width, mask.Height);
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        outside.Cells[k] = mask.Cells[k] ^ 1;
    std::vector<std::int32_t> labels;
    const std::int32_t count = Label(outside, labels);
    std::vector<std::uint8_t> escapes(static_cast<std::size_t>(count), 0);
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        if (labels[k] >= 0 && !open.Cells[k])
            escapes[static_cast<std::size_t>(labels[k])] = 1;
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        if (labels[k] >= 0 && !escapes[static_cast<std::size_t>(labels[k])])
            mask.Cells[k] = 1;
}

void FillPockets(CellMask& mask, const CellMask& open) {
    const CellMask around = Dilate(mask, 1);
    CellMask ground(mask.Width, mask.Height);
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        ground.Cells[k] = around.Cells[k] ^ 1;
    std::vector<std::int32_t> labels;
    const std::int32_t count = Label(ground, labels);
    std::vector<std::uint8_t> escapes(static_cast<std::size_t>(count), 0);
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        if (labels[k] >= 0 && !open.Cells[k])
            escapes[static_cast<std::size_t>(labels[k])] = 1;
    CellMask pockets(mask.Width, mask.Height);
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        pockets.Cells[k] = labels[k] >= 0 && !escapes[static_cast<std::size_t>(labels[k])] ? 1 : 0;
    const CellMask filled = Both(Dilate(pockets, 1), open);
    for (std::size_t k = 0; k < mask.Cells.size(); ++k)
        mask.Cells[k] |= filled.Cells[k];
}
