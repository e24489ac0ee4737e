#include "win32/drop_down.h"

#include <commctrl.h>

#include <algorithm>

namespace {

SIZE ClosedSize(HWND box) {
    RECT closed;
    GetWindowRect(box, &closed);
    return {closed.right - closed.left, closed.bottom - closed.top};
}

} // namespace

// Row -1 stands for the selection field. The frame round the field is the
// system's, and what the field's height is read as need not be what it is
// set to, so the field is corrected by what the box measures: the second
// correction lands.
void SetClosedHeight(HWND box, int height) {
    auto field = static_cast<int>(SendMessageA(box, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int tries = 0; tries < 3; ++tries) {
        const int off = height - ClosedSize(box).cy;
        if (off == 0)
            return;
        field += off;
        SendMessageA(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
}

// The list shows whole rows only, so the room for its frame may be generous:
// what is left over is not shown. The common controls 6 size the list by its
// fewest visible rows instead, so both are set.
void FitDropDownToRows(HWND box) {
    const int rows = std::max(1, static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0)));
    SendMessageA(box, CB_SETMINVISIBLE, static_cast<WPARAM>(rows), 0);
    const auto row = static_cast<int>(SendMessageA(box, CB_GETITEMHEIGHT, 0, 0));
    const SIZE closed = ClosedSize(box);
    SetWindowPos(box, nullptr, 0, 0, closed.cx,
                 closed.cy + rows * row + 2 * GetSystemMetrics(SM_CYEDGE),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
