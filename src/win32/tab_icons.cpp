/*
 * Builds the tab control's image list from pictures that TabPicture draws at the size the dpi
 * needs, and hands it to the control, destroying any list it replaces. The order of Icons is the
 * order of the pictures in the list, so TabIconIndex gives the image index a tab uses.
 */
#include "win32/tab_icons.h"

#include "form/main_form_layout.h"
#include "win32/dib_section.h"
#include "win32/tab_pictures.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

constexpr TabIcon Icons[] = {TabIcon::Rock, TabIcon::Tree, TabIcon::Grass};

// The picture with its own alpha.
HBITMAP Bitmap(TabIcon icon, int size) {
    void* bits = nullptr;
    const HBITMAP bitmap = TopDownBitmap(size, size, bits);
    if (!bitmap)
        return nullptr;
    const std::vector<std::uint32_t> pixels = TabPicture(icon, size);
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    return bitmap;
}

} // namespace

void SetTabIcons(HWND tabs, int dpi) {
    // 16 pixels at 96 dpi, scaled: at 144 dpi MulDiv gives 24.
    const int size = MulDiv(16, dpi, 96);
    // ILC_COLOR32 keeps each bitmap's alpha channel, which the premultiplied pictures need.
    const HIMAGELIST images = ImageList_Create(size, size, ILC_COLOR32, 3, 0);
    for (const TabIcon icon : Icons) {
        const HBITMAP bitmap = Bitmap(icon, size);
        ImageList_Add(images, bitmap, nullptr);
        // ImageList_Add copies the bitmap, so it can be deleted at once.
        DeleteObject(bitmap);
    }
    // TCM_SETIMAGELIST returns the list the control had, which the control never frees.
    const auto old = reinterpret_cast<HIMAGELIST>(
        SendMessageA(tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)));
    if (old)
        ImageList_Destroy(old);
}

void DropTabIcons(HWND tabs) {
    const auto old = reinterpret_cast<HIMAGELIST>(SendMessageA(tabs, TCM_SETIMAGELIST, 0, 0));
    if (old)
        ImageList_Destroy(old);
}

int TabIconIndex(TabIcon icon) {
    const auto* found = std::find(std::begin(Icons), std::end(Icons), icon);
    return found == std::end(Icons) ? -1 : static_cast<int>(found - std::begin(Icons));
}
