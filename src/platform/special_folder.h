#pragma once

#include <string>

// The shell's special folders of the current user. The program asks only for
// sfPersonal, the documents folder; the other kinds keep their identifiers for
// the systems that have them.
enum TSpecialFolder {
    sfStartMenu,
    sfPrograms,
    sfDrives,
    sfDesktopDirectory,
    sfPersonal,
    sfAppData,
    sfFavorites,
    sfTemplates,
    sfDesktop,
};

// The system's identifier of each kind (CSIDL_STARTMENU 11, CSIDL_PROGRAMS 2,
// CSIDL_DRIVES 17, CSIDL_DESKTOPDIRECTORY 16, CSIDL_PERSONAL 5,
// CSIDL_APPDATA 26, CSIDL_FAVORITES 6, CSIDL_TEMPLATES 21, CSIDL_DESKTOP 0).
int ShellFolderId(TSpecialFolder folder);

// The folder's path without a trailing separator, or the empty text when it
// cannot be found. Never fails.
std::string GetSpecialFolderPath(TSpecialFolder folder);
