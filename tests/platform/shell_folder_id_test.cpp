/*
 * Checks ShellFolderId against a fixed table with one number per special-folder kind, naming the
 * kind's enum value when it differs.
 */
#include "platform/special_folder.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ShellFolderIdTest, EveryKindHasTheSystemsNumber) {
    const std::pair<TSpecialFolder, int> table[] = {
        {sfStartMenu, 11},        {sfPrograms, 2},   {sfDrives, 17},
        {sfDesktopDirectory, 16}, {sfPersonal, 5},   {sfAppData, 26},
        {sfFavorites, 6},         {sfTemplates, 21}, {sfDesktop, 0},
    };
    for (const auto& [kind, id] : table)
        EXPECT_EQ(ShellFolderId(kind), id) << "kind " << kind;
}

} // namespace
