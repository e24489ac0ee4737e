#include "window_fixture.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

// The preview as the screen shows it: what the form gives the picture, read
// back from the window's pixels.
namespace {

struct Square {
    int Left;
    int Top;
    int Width;
    int Height;
};

ControlPlace PlaceOf(const std::string& name) {
    for (const ControlLayout& layout : MainFormLayout())
        if (layout.Name == name)
            return layout.Place;
    throw std::logic_error("no control " + name);
}

COLORREF Ground() {
    return GetSysColor(COLOR_BTNFACE);
}

// Every pixel of the picture from a pixel before area to a pixel after it:
// the image's own colours inside area, the ground round it. A clear pixel
// shows the ground.
void ExpectShows(HWND picture, const Square& area, const PreviewImage& image) {
    UpdateWindow(picture);
    const HDC dc = GetDC(picture);
    for (int y = area.Top - 1; y <= area.Top + area.Height; ++y)
        for (int x = area.Left - 1; x <= area.Left + area.Width; ++x) {
            const int column = x - area.Left;
            const int row = y - area.Top;
            COLORREF expected = Ground();
            if (column >= 0 && column < image.Width && row >= 0 && row < image.Height) {
                const Rgba pixel = image.At(column, row);
                if (pixel.A == 255)
                    expected = RGB(pixel.R, pixel.G, pixel.B);
            }
            EXPECT_EQ(GetPixel(dc, x, y), expected) << "at " << x << ", " << y;
        }
    ReleaseDC(picture, dc);
}

// Every pixel a colour of its own, so that a pixel shown out of place shows;
// one is clear.
PreviewImage Pattern(int width, int height) {
    PreviewImage image{width, height,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(80 * y), 200});
    image.Set(1, 1, {0, 0, 0, 0});
    return image;
}

} // namespace

TEST(Picture, ShowsTheImagePixelForPixelCentredOnTheGroundUntilAnEmptyOneClearsIt) {
    Window window;
    PictureControl& preview = window.Main.Form().imgPreview;
    const HWND picture = window["imgPreview"];
    const ControlPlace place = PlaceOf("imgPreview");
    EXPECT_EQ(preview.Side(),
              std::min(window.Scaled(place.Left + place.Width) - window.Scaled(place.Left),
                       window.Scaled(place.Top + place.Height) - window.Scaled(place.Top)));
    RECT client;
    GetClientRect(picture, &client);

    // Odd sizes: the pixel that does not halve goes right and down.
    const PreviewImage image = Pattern(5, 3);
    const Square middle{(client.right - 5) / 2, (client.bottom - 3) / 2, 5, 3};
    preview.SetImage(image);
    ExpectShows(picture, middle, image);

    preview.SetImage(PreviewImage{});
    ExpectShows(picture, middle, PreviewImage{});
}
