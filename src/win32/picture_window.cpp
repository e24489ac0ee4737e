/*
 * A window class that shows a preview image. ShowPicture turns the image's bytes into a bitmap
 * blended over the button-face colour, keeps it in the window's extra bytes and repaints. WM_PAINT
 * centres the bitmap and fills the rest, and WM_NCDESTROY frees it. RegisterPictureClass must run
 * before any window of PictureClass is made.
 */
#include "win32/picture_window.h"

#include "win32/dib_section.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr int GroundColour = COLOR_BTNFACE; // the main window's and the pages' colour
constexpr int BitmapSlot = 0;               // the window's extra bytes hold its bitmap

HBITMAP BitmapOf(HWND picture) {
    return reinterpret_cast<HBITMAP>(GetWindowLongPtrA(picture, BitmapSlot));
}

// Replaces the window's bitmap, which it owns.
void Keep(HWND picture, HBITMAP bitmap) {
    const HBITMAP old = BitmapOf(picture);
    SetWindowLongPtrA(picture, BitmapSlot, reinterpret_cast<LONG_PTR>(bitmap));
    if (old)
        DeleteObject(old);
}

// Rounded blend of colour over ground: colour 200 over 100 at opacity 128 gives (25600 + 12700 +
// 127) / 255 = 150.
std::uint8_t Over(std::uint8_t colour, std::uint8_t ground, std::uint8_t opacity) {
    return static_cast<std::uint8_t>((colour * opacity + ground * (255 - opacity) + 127) / 255);
}

// The image over the window's colour, where it is not opaque.
HBITMAP Bitmap(const PreviewImage& image) {
    const std::size_t pixels =
        static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height);
    // Four bytes per pixel are required, so a 2 x 3 image needs exactly 24.
    if (image.Width < 0 || image.Height < 0 || image.Bytes.size() != pixels * 4)
        throw std::invalid_argument("A picture's bytes do not match its size");
    void* bits = nullptr;
    const HBITMAP bitmap = TopDownBitmap(image.Width, image.Height, bits);
    if (!bitmap)
        throw std::runtime_error("Cannot make a picture of " + std::to_string(image.Width) + " x " +
                                 std::to_string(image.Height) + " pixels");
    const COLORREF ground = GetSysColor(GroundColour);
    const std::uint8_t* from = image.Bytes.data();
    auto* to = static_cast<std::uint8_t*>(bits);
    // Source bytes are red, green, blue and opacity, while the bitmap takes blue, green and red.
    // Each pixel is reordered and made fully opaque.
    for (std::size_t pixel = 0; pixel < pixels; ++pixel, from += 4, to += 4) {
        to[0] = Over(from[2], GetBValue(ground), from[3]);
        to[1] = Over(from[1], GetGValue(ground), from[3]);
        to[2] = Over(from[0], GetRValue(ground), from[3]);
        to[3] = 255;
    }
    return bitmap;
}

// The picture and the ground round it are painted in one pass, so that a
// new picture never flashes the bare ground first.
void Paint(HWND picture) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(picture, &paint);
    RECT client;
    GetClientRect(picture, &client);
    if (const HBITMAP bitmap = BitmapOf(picture)) {
        BITMAP size{};
        GetObjectA(bitmap, sizeof size, &size);
        // A bitmap larger than the window gets a negative offset and is clipped evenly on both
        // sides.
        const int left = (client.right - size.bmWidth) / 2;
        const int top = (client.bottom - size.bmHeight) / 2;
        const HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(dc, left, top, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
        // The fill below then skips the picture's pixels.
        ExcludeClipRect(dc, left, top, left + size.bmWidth, top + size.bmHeight);
    }
    FillRect(dc, &client, GetSysColorBrush(GroundColour));
    EndPaint(picture, &paint);
}

LRESULT CALLBACK PictureProcedure(HWND picture, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT paints every pixel
    case WM_PAINT:
        Paint(picture);
        return 0;
    case WM_NCDESTROY:
        // The window owns its bitmap, so it is freed with the window.
        Keep(picture, nullptr);
        break;
    default:
        break;
    }
    return DefWindowProcA(picture, message, wParam, lParam);
}

} // namespace

void RegisterPictureClass() {
    WNDCLASSEXA picture{};
    picture.cbSize = sizeof picture;
    picture.lpfnWndProc = PictureProcedure;
    picture.cbWndExtra = sizeof(HBITMAP);
    picture.hInstance = GetModuleHandleA(nullptr);
    picture.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    picture.lpszClassName = PictureClass;
    RegisterClassExA(&picture);
}

void ShowPicture(HWND picture, const PreviewImage& image) {
    // A zero or negative size clears the picture, leaving only the ground.
    Keep(picture, image.Width > 0 && image.Height > 0 ? Bitmap(image) : nullptr);
    // FALSE asks for no erase, since WM_PAINT covers every pixel.
    InvalidateRect(picture, nullptr, FALSE);
}
