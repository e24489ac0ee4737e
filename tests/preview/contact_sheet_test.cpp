/*
 * Checks ContactSheet, which lays pictures into a grid of equal square cells, each with a label
 * strip under it, surrounded by margins. Filled builds single-colour pictures, and AnyOf looks for
 * a colour inside a rectangle. The first test derives every cell's place from the sheet's
 * constants and probes pictures, labels and white space. The second test checks that bad input
 * throws invalid_argument.
 */
#include "preview/contact_sheet.h"

#include "preview/preview_font.h"
#include "preview/render_preview.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Bytes is sized to four bytes a pixel before Set is called on every pixel.
PreviewImage Filled(int width, int height, Rgba colour) {
    PreviewImage image;
    image.Width = width;
    image.Height = height;
    image.Bytes.resize(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, colour);
    return image;
}

// The rectangle is half-open, covering left to right - 1 and top to bottom - 1, and the search
// stops at the first match.
bool AnyOf(const PreviewImage& image, int left, int top, int right, int bottom, Rgba colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.At(x, y) == colour)
                return true;
    return false;
}

// Five pictures of their own colours in rows of three: the second row is
// short, pictures narrower than the cell are centred in it, and each label
// is drawn under its own picture.
TEST(ContactSheet, PicturesAndLabelsInRowsOfTheirCells) {
    const int side = 40;
    std::vector<PreviewImage> images;
    // Picture 3 is 40 x 10 and picture 4 is 20 x 40, while the rest fill the cell. Their red
    // channels of 0, 10, 20, 30 and 40 tell them apart.
    for (int k = 0; k < 5; ++k)
        images.push_back(Filled(k == 4 ? 20 : side, k == 3 ? 10 : side,
                                Rgba{static_cast<std::uint8_t>(10 * k), 200, 0, 255}));
    std::vector<SheetPicture> pictures;
    for (int k = 0; k < 5; ++k)
        pictures.push_back({&images[static_cast<std::size_t>(k)], std::to_string(k + 1)});
    const PreviewImage sheet = ContactSheet(pictures, 3, side);
    // A cell is the picture square plus a margin plus one line of label text.
    const int cellHeight = side + SheetMargin + TextHeight(SheetLabelCell);
    // With three columns there are four margins: one on each side and one between each pair of
    // cells.
    ASSERT_EQ(sheet.Width, 3 * side + 4 * SheetMargin);
    // Five pictures at three a row make two rows, with three margins around them.
    ASSERT_EQ(sheet.Height, 2 * cellHeight + 3 * SheetMargin);
    ASSERT_EQ(sheet.Bytes.size(), static_cast<std::size_t>(sheet.Width * sheet.Height) * 4);

    for (int k = 0; k < 5; ++k) {
        // For example, k = 4 is column 1 of row 1, so left = 2 * SheetMargin + 40 and top = 2 *
        // SheetMargin + cellHeight.
        const int left = SheetMargin + (k % 3) * (side + SheetMargin);
        const int top = SheetMargin + (k / 3) * (cellHeight + SheetMargin);
        const PreviewImage& image = images[static_cast<std::size_t>(k)];
        // Centring: picture 4, 20 wide, starts at left + 10, and picture 3, 10 high, starts at top
        // + 15.
        const int x = left + (side - image.Width) / 2;
        const int y = top + (side - image.Height) / 2;
        EXPECT_EQ(sheet.At(x, y), image.At(0, 0)) << "picture " << k << "'s first pixel";
        EXPECT_EQ(sheet.At(x + image.Width - 1, y + image.Height - 1), image.At(0, 0))
            << "picture " << k << "'s last pixel";
        // A cell's lower left pixel has the picture's colour only when the picture fills the cell.
        // Picture 4's left edge and picture 3's bottom row leave it white.
        EXPECT_EQ(sheet.At(left, top + side - 1) == image.At(0, 0),
                  image.Width == side && image.Height == side)
            << "picture " << k << ": white round a smaller picture";
        // The label strip runs from the bottom of the picture square down to the bottom of the
        // cell.
        EXPECT_TRUE(
            AnyOf(sheet, left, top + side, left + side, top + cellHeight, PreviewColours::ScaleBar))
            << "picture " << k << "'s label under it";
    }
    // The second row has only two pictures, so the third cell's lower right corner keeps the
    // background.
    EXPECT_EQ(sheet.At(sheet.Width - 1, sheet.Height - 1), PreviewColours::ScaleBack)
        << "the short row leaves white";
    EXPECT_FALSE(AnyOf(sheet, 0, 0, sheet.Width, SheetMargin, PreviewColours::ScaleBar))
        << "nothing in the top margin";
}

// wide is one pixel wider than the 40-pixel cell. small fits, so the fourth case fails only
// because of its second picture.
TEST(ContactSheet, RefusesWhatDoesNotFit) {
    const PreviewImage wide = Filled(41, 10, {});
    const PreviewImage small = Filled(4, 4, {});
    const struct {
        std::vector<SheetPicture> Pictures;
        int Columns, Side;
        const char* Reason;
    } cases[] = {
        {{}, 3, 40, "no pictures"},
        {{{&small, "1"}}, 0, 40, "no columns"},
        {{{&small, "1"}}, 3, 0, "no cell"},
        {{{&small, "1"}, {&wide, "2"}}, 3, 40, "a picture wider than its cell"},
        {{{nullptr, "1"}}, 3, 40, "no picture at all"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(ContactSheet(c.Pictures, c.Columns, c.Side), std::invalid_argument)
            << c.Reason;
}

} // namespace
