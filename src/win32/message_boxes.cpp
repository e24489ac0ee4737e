#include "win32/message_boxes.h"

#include <commdlg.h>

void Win32MessageBoxes::ShowInfo(HWND owner, const std::string& caption, const std::string& text) {
    MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK);
}

void Win32MessageBoxes::ShowError(HWND owner, const std::string& caption, const std::string& text) {
    MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

std::string Win32MessageBoxes::AskSettingsFileName(HWND owner, bool save) {
    char path[MAX_PATH] = "";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Pairs of a name and its pattern, ended by an empty name.
    dialog.lpstrFilter = "Terrasow settings (*.toml)\0*.toml\0All files (*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrTitle = save ? "Save settings" : "Open settings";
    dialog.lpstrDefExt = "toml";
    // The program's own folder stays the current one, whatever is browsed.
    dialog.Flags =
        OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    return chosen ? path : "";
}
