#include "platform/special_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string Profile() {
    const char* profile = std::getenv("USERPROFILE");
    return profile ? profile : "";
}

// The folders a fresh user of the system has, found through the shell, with
// no separator at the end (Wine's shell gives one; the system does not).
TEST(WindowsSpecialFolder, FindsTheUsersFolders) {
    ASSERT_NE(Profile(), "");
    const struct {
        TSpecialFolder Kind;
        std::string Expected;
    } cases[] = {
        {sfPersonal, Profile() + "\\Documents"},
        {sfAppData, Profile() + "\\AppData\\Roaming"},
        {sfFavorites, Profile() + "\\Favorites"},
        {sfDesktopDirectory, Profile() + "\\Desktop"},
    };
    for (const auto& c : cases) {
        const std::string path = GetSpecialFolderPath(c.Kind);
        EXPECT_EQ(path, c.Expected) << "kind " << c.Kind;
        EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
    }
}

TEST(WindowsSpecialFolder, VirtualFolderHasNoPath) {
    EXPECT_EQ(GetSpecialFolderPath(sfDrives), "") << "the computer's drives are no folder";
}

} // namespace
