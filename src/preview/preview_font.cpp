/*
 * Draws the scale bar's label from five-row bitmap glyphs, each packed into one integer at compile
 * time. GlyphOf maps a character to its glyph, and both TextWidth and DrawText advance by a
 * glyph's width plus one gap cell, so the measured width matches what is drawn.
 */
#include "preview/preview_font.h"

#include <array>
#include <cstdint>

namespace {

// Up to five cells across and five down, the top row in the highest bits,
// a row's left cell in its highest bit.
struct Glyph {
    int Width = 0; // cells
    std::uint32_t Cells = 0;
};

// The N - 1 characters before the terminator are read in order, so the first lands in the highest
// bit; 15 characters make a glyph 3 cells wide.
template <std::size_t N> constexpr Glyph Draw(const char (&rows)[N]) {
    constexpr int width = static_cast<int>((N - 1) / 5);
    Glyph glyph{width, 0};
    for (std::size_t k = 0; k + 1 < N; ++k)
        glyph.Cells = (glyph.Cells << 1) | (rows[k] == '#' ? 1u : 0u);
    return glyph;
}

constexpr std::array<Glyph, 10> Digits = {
    Draw("####.##.##.####"), Draw(".#.##..#..#.###"), Draw("###..#####..###"),
    Draw("###..####..####"), Draw("#.##.####..#..#"), Draw("####..###..####"),
    Draw("####..####.####"), Draw("###..#..#..#..#"), Draw("####.#####.####"),
    Draw("####.####..####"),
};
constexpr Glyph Metre = Draw(".....####.#.#.##.#.##.#.#");
constexpr Glyph Space{3, 0};

Glyph GlyphOf(char c) {
    if (c >= '0' && c <= '9')
        return Digits[static_cast<std::size_t>(c - '0')];
    return c == 'm' ? Metre : Space;
}

} // namespace

int TextWidth(std::string_view text, int cell) {
    int cells = 0;
    for (const char c : text)
        cells += GlyphOf(c).Width + 1;
    // Drops the gap after the last glyph: "10 m" is 3+1+3+1+3+1+5, 17 cells.
    return cells == 0 ? 0 : (cells - 1) * cell;
}

void DrawText(PreviewImage& image, int x, int y, std::string_view text, int cell, Rgba colour) {
    for (const char c : text) {
        const Glyph glyph = GlyphOf(c);
        const int count = 5 * glyph.Width;
        for (int k = 0; k < count; ++k) {
            // Bit count - 1 - k holds cell k, counted row by row from the top left, as Draw packed
            // it.
            if (!(glyph.Cells & (1u << (count - 1 - k))))
                continue;
            const int left = x + (k % glyph.Width) * cell;
            const int top = y + (k / glyph.Width) * cell;
            for (int py = top; py < top + cell; ++py)
                for (int px = left; px < left + cell; ++px)
                    if (px >= 0 && py >= 0 && px < image.Width && py < image.Height)
                        image.Set(px, py, colour);
        }
        x += (glyph.Width + 1) * cell;
    }
}
