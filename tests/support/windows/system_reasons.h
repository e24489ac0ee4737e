#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The system's words for the failures that tests bring about on purpose, as
// the platform layer reports them: the message text without its closing
// line break and full stop. Taken from the system, since Wine words them
// differently from Windows.
inline std::string SystemReason(DWORD code) {
    char text[512];
    DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, sizeof text, nullptr);
    while (size > 0 && std::string_view("\r\n .").find(text[size - 1]) != std::string_view::npos)
        --size;
    return std::string(text, size);
}

inline const std::string NotAFolderReason = SystemReason(ERROR_ALREADY_EXISTS);
inline const std::string IsAFolderReason = SystemReason(ERROR_ACCESS_DENIED);
inline const std::string MissingFolderReason = SystemReason(ERROR_PATH_NOT_FOUND);
inline const std::string MissingFileReason = SystemReason(ERROR_FILE_NOT_FOUND);
inline const std::string NameTooLongReason = SystemReason(ERROR_FILENAME_EXCED_RANGE);
