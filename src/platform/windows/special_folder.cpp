#include "platform/special_folder.h"

#include <windows.h>

#include <shlobj.h>

// The shell's own lookup first; shfolder's SHGetFolderPathA second, for the
// two folders it knows, on systems whose shell cannot find them.

namespace {

using GetFolderPathFunction = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);

// The optional shfolder library, loaded when the program starts and released
// when it ends; lookups only read it.
class ShFolderLibrary {
public:
    ShFolderLibrary() {
        // A missing library must not make the system show an error box.
        const UINT previous = SetErrorMode(SEM_NOOPENFILEERRORBOX);
        Handle = LoadLibraryA("shfolder");
        if (Handle)
            GetFolderPath = reinterpret_cast<GetFolderPathFunction>(
                reinterpret_cast<void*>(GetProcAddress(Handle, "SHGetFolderPathA")));
        SetErrorMode(previous);
    }
    ~ShFolderLibrary() {
        if (Handle)
            FreeLibrary(Handle);
    }
    ShFolderLibrary(const ShFolderLibrary&) = delete;
    ShFolderLibrary& operator=(const ShFolderLibrary&) = delete;

    HMODULE Handle = nullptr;
    GetFolderPathFunction GetFolderPath = nullptr;
};

const ShFolderLibrary ShFolder;

void FreeItemList(LPITEMIDLIST list) {
    IMalloc* allocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&allocator))) {
        allocator->Free(list);
        allocator->Release();
    }
}

// Wine gives folder paths with a trailing backslash; Windows does not.
std::string WithoutTrailingSeparator(const char* path) {
    std::string text = path;
    while (!text.empty() && text.back() == '\\')
        text.pop_back();
    return text;
}

} // namespace

std::string GetSpecialFolderPath(TSpecialFolder folder) {
    const int id = ShellFolderId(folder);
    char path[MAX_PATH + 1] = {};
    LPITEMIDLIST list = nullptr;
    // The program has no window of its own at this level to own the shell's
    // dialogs; none is ever shown for a local folder.
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, id, &list))) {
        if (!list)
            return {};
        const bool found = SHGetPathFromIDListA(list, path);
        FreeItemList(list);
        return found ? WithoutTrailingSeparator(path) : std::string();
    }
    if (ShFolder.GetFolderPath && (id == CSIDL_PERSONAL || id == CSIDL_APPDATA) &&
        SUCCEEDED(ShFolder.GetFolderPath(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path)))
        return WithoutTrailingSeparator(path);
    return {};
}
