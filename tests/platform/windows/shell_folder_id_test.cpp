#include "platform/special_folder.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <utility>

namespace {

// Each kind against the shell's own constant, so that a wrong number in the
// program's table cannot hide behind the same wrong number here.
TEST(ShellFolderIdTest, EveryKindHasTheShellsConstant) {
    const std::pair<TSpecialFolder, int> table[] = {
        {sfStartMenu, CSIDL_STARTMENU}, {sfPrograms, CSIDL_PROGRAMS},
        {sfDrives, CSIDL_DRIVES},       {sfDesktopDirectory, CSIDL_DESKTOPDIRECTORY},
        {sfPersonal, CSIDL_PERSONAL},   {sfAppData, CSIDL_APPDATA},
        {sfFavorites, CSIDL_FAVORITES}, {sfTemplates, CSIDL_TEMPLATES},
        {sfDesktop, CSIDL_DESKTOP},
    };
    for (const auto& [kind, id] : table)
        EXPECT_EQ(ShellFolderId(kind), id) << "kind " << kind;
}

} // namespace
