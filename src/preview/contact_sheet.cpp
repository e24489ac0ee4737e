/*
 * Builds one image with the pictures in a grid of square cells on the ScaleBack colour. Each
 * picture is centred in its cell, with its label centred below in ScaleBar. Every input is checked
 * before anything is allocated. The sheet is sized from the picture count and the columns, then
 * each picture is copied in row by row and its label drawn with DrawText.
 */
#include "preview/contact_sheet.h"

#include "preview/canvas.h"
#include "preview/preview_font.h"
#include "preview/render_preview.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

PreviewImage ContactSheet(std::span<const SheetPicture> pictures, int columns, int side) {
    if (pictures.empty() || columns < 1 || side < 1)
        throw std::invalid_argument("A contact sheet needs pictures, columns and a cell size");
    for (const SheetPicture& picture : pictures)
        if (!picture.Image || picture.Image->Width > side || picture.Image->Height > side)
            throw std::invalid_argument("A picture on a contact sheet is larger than its cell");
    // At most 1 << 20 pictures are laid out, so the count fits an int; any beyond that are left
    // off.
    const int count = static_cast<int>(std::min<std::size_t>(pictures.size(), 1 << 20));
    // Fewer pictures than columns gives a narrower sheet: 3 pictures with 5 columns are 3 across.
    const int across = std::min(columns, count);
    // Rounds up, so 7 pictures in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    // A cell's height adds the margin and the label's text height below the picture.
    const int cellHeight = side + SheetMargin + TextHeight(SheetLabelCell);
    PreviewImage sheet;
    sheet.Width = across * side + (across + 1) * SheetMargin;
    sheet.Height = rows * cellHeight + (rows + 1) * SheetMargin;
    sheet.Bytes.resize(static_cast<std::size_t>(sheet.Width) *
                       static_cast<std::size_t>(sheet.Height) * 4);
    Canvas canvas(sheet);
    canvas.Box(0, 0, sheet.Width, sheet.Height, PreviewColours::ScaleBack);
    for (int k = 0; k < count; ++k) {
        const SheetPicture& picture = pictures[static_cast<std::size_t>(k)];
        const PreviewImage& image = *picture.Image;
        const int left = SheetMargin + (k % columns) * (side + SheetMargin);
        const int top = SheetMargin + (k / columns) * (cellHeight + SheetMargin);
        // Centring: a 60-pixel-wide picture in a 64-pixel cell starts 2 pixels in.
        const int x = left + (side - image.Width) / 2;
        const int y = top + (side - image.Height) / 2;
        const std::size_t row = static_cast<std::size_t>(image.Width) * 4;
        // The size check above keeps every row inside its cell, so the copies stay within the
        // sheet's bytes.
        for (int j = 0; j < image.Height; ++j)
            std::memcpy(&sheet.Bytes[(static_cast<std::size_t>(y + j) *
                                          static_cast<std::size_t>(sheet.Width) +
                                      static_cast<std::size_t>(x)) *
                                     4],
                        &image.Bytes[static_cast<std::size_t>(j) * row], row);
        const int textLeft = left + (side - TextWidth(picture.Label, SheetLabelCell)) / 2;
        DrawText(sheet, textLeft, top + side + SheetMargin, picture.Label, SheetLabelCell,
                 PreviewColours::ScaleBar);
    }
    return sheet;
}
