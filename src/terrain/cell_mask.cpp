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

namespace {

// Marks 2 the cells of value 1 a walk edge to edge from the start cells
// reaches over cells of value 1; `also` gathers them, in the order reached.
void Flood(std::vector<std::uint8_t>& cells, std::int32_t width, std::int32_t height,
           std::vector<std::size_t>& stack, std::vector<std::size_t>* also) {
    const auto h = static_cast<std::size_t>(height);
    const std::size_t size = static_cast<std::size_t>(width) * h;
    for (const std::size_t k : stack)
        cells[k] = 2;
    while (!stack.empty()) {
        const std::size_t k = stack.back();
        stack.pop_back();
        if (also)
            also->push_back(k);
        const std::size_t j = k % h;
        const std::size_t next[4] = {j > 0 ? k - 1 : size, k + h < size ? k + h : size,
                                     j + 1 < h ? k + 1 : size, k >= h ? k - h : size};
        for (const std::size_t n : next)
            if (n < size && cells[n] == 1) {
                cells[n] = 2;
                stack.push_back(n);
            }
    }
}

} // namespace

bool FillPockets(CellMask& mask, const CellMask& open, Beyond beyond) {
    // Ground beyond the surround is 1, and 2 once a walk from the grid's
    // edge reaches it; what is left at 1 lies in pockets.
    CellMask ground = Dilate(mask, 1);
    for (std::uint8_t& c : ground.Cells)
        c ^= 1;
    std::vector<std::size_t> stack;
    for (std::int32_t i = 0; i < mask.Width; ++i)
        for (std::int32_t j = 0; j < mask.Height; ++j)
            if ((i == 0 || j == 0 || i == mask.Width - 1 || j == mask.Height - 1) &&
                ground.Cells[mask.Index(i, j)] == 1) {
                ground.Cells[mask.Index(i, j)] = 2;
                stack.push_back(mask.Index(i, j));
            }
    Flood(ground.Cells, mask.Width, mask.Height, stack, nullptr);
    // Each pocket in turn: filled with its surround when it lies within
    // open, else opened; openings win over fillings.
    std::vector<std::size_t> filled;
    std::vector<std::size_t> opened;
    std::vector<std::size_t> pocket;
    for (std::size_t k = 0; k < ground.Cells.size(); ++k) {
        if (ground.Cells[k] != 1)
            continue;
        pocket.clear();
        stack.push_back(k);
        Flood(ground.Cells, mask.Width, mask.Height, stack, &pocket);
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
            const auto i = static_cast<std::int32_t>(c / static_cast<std::size_t>(mask.Height));
            const auto j = static_cast<std::int32_t>(c % static_cast<std::size_t>(mask.Height));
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
