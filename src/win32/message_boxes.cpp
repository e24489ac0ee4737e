#include "win32/message_boxes.h"

void Win32MessageBoxes::ShowInfo(HWND owner, const std::string& caption, const std::string& text) {
    MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK);
}

void Win32MessageBoxes::ShowError(HWND owner, const std::string& caption, const std::string& text) {
    MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}
