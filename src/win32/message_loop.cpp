#include "win32/message_loop.h"

int RunMessageLoop(HWND window) {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Messages of other windows, the boxes' among them, pass as they are.
        if (!IsDialogMessageA(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
