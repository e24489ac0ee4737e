/*
 * Maps each special-folder kind to the system's numeric folder identifier; a value outside the
 * enumeration gets -1.
 */
#include "platform/special_folder.h"

int ShellFolderId(TSpecialFolder folder) {
    switch (folder) {
    case sfStartMenu:
        return 11;
    case sfPrograms:
        return 2;
    case sfDrives:
        return 17;
    case sfDesktopDirectory:
        return 16;
    case sfPersonal:
        return 5;
    case sfAppData:
        return 26;
    case sfFavorites:
        return 6;
    case sfTemplates:
        return 21;
    case sfDesktop:
        return 0;
    }
    // Reached only by a value that no case names.
    return -1;
}
