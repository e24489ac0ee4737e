#include "terrain/cell_mask.h"

#include <algorithm>
#include <array>

namespace {

// One step both ways: each cell becomes the minimum (All) or maximum of the
// three cells along each index, beyond the grid counting as 0. Row by row,
// so that the compiler may take many cells at once.
template <bool All> CellMask Step3(const CellMask& in) {
    const auto w = static_cast<std::size_t>(in.Width);
    const auto h = static_cast<std::size_t>(in.Height);
    CellMask across(in.Width, in.Height);
    const std::uint8_t* src = in.Cells.data();
    std::uint8_t* dst = across.Cells.data();
    for (std::size_t i = 0; i < w; ++i) {
        const std::uint8_t* row = src + i * h;
        std::uint8_t* out = dst + i * h;
        if (h == 1) {
            out[0] = All ? 0 : row[0];
            continue;
        }
        out[0] = All ? 0 : static_cast<std::uint8_t>(row[0] | row[1]);
        for (std::size_t j = 1; j + 1 < h; ++j)
            out[j] = All ? static_cast<std::uint8_t>(row[j - 1] & row[j] & row[j + 1])
                         : static_cast<std::uint8_t>(row[j - 1] | row[j] | row[j + 1]);
        out[h - 1] = All ? 0 : static_cast<std::uint8_t>(row[h - 2] | row[h - 1]);
    }
    CellMask both(in.Width, in.Height);
    std::uint8_t* result = both.Cells.data();
    for (std::size_t i = 0; i < w; ++i) {
        const std::uint8_t* before = i > 0 ? dst + (i - 1) * h : nullptr;
        const std::uint8_t* here = dst + i * h;
        const std::uint8_t* after = i + 1 < w ? dst + (i + 1) * h : nullptr;
        std::uint8_t* out = result + i * h;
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

} // namespace

bool CellMask::Empty() const {
    return std::none_of(Cells.begin(), Cells.end(), [](std::uint8_t c) { return c != 0; });
}

CellMask Erode(const CellMask& mask, int r) {
    CellMask out = mask;
    for (int k = 0; k < r; ++k)
        out = Step3<true>(out);
    return out;
}

CellMask Dilate(const CellMask& mask, int r) {
    CellMask out = mask;
    for (int k = 0; k < r; ++k)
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

std::int32_t Label(const CellMask& mask, std::vector<std::int32_t>& labels) {
    labels.assign(mask.Cells.size(), -1);
    std::vector<std::array<std::int32_t, 2>> stack;
    std::int32_t count = 0;
    for (std::int32_t i0 = 0; i0 < mask.Width; ++i0)
        for (std::int32_t j0 = 0; j0 < mask.Height; ++j0) {
            const std::size_t start = mask.Index(i0, j0);
            if (!mask.Cells[start] || labels[start] >= 0)
                continue;
            labels[start] = count;
            stack.push_back({i0, j0});
            while (!stack.empty()) {
                const auto [i, j] = stack.back();
                stack.pop_back();
                const std::int32_t next[4][2] = {{i, j - 1}, {i + 1, j}, {i, j + 1}, {i - 1, j}};
                for (const auto& n : next) {
                    if (!mask.Has(n[0], n[1]))
                        continue;
                    const std::size_t nk = mask.Index(n[0], n[1]);
                    if (labels[nk] < 0) {
                        labels[nk] = count;
                        stack.push_back({n[0], n[1]});
                    }
                }
            }
            ++count;
        }
    return count;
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
