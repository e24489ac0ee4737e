/*
 * Turns a Windows error code into the system's message, without its trailing line breaks, spaces
 * and full stops.
 */
#include "platform/windows/system_error_text.h"

#include <windows.h>

std::string SystemErrorText(unsigned long code) {
    char text[512];
    DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, sizeof text, nullptr);
    // For example, "Access is denied.\r\n" becomes "Access is denied".
    while (size > 0 && (text[size - 1] == '\r' || text[size - 1] == '\n' || text[size - 1] == ' ' ||
                        text[size - 1] == '.'))
        --size;
    // Reached when FormatMessageA finds no text.
    if (size == 0)
        return "System error " + std::to_string(code);
    return std::string(text, size);
}
