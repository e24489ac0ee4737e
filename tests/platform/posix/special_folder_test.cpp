/*
 * Drives GetSpecialFolderPath through table rows. Each row sets HOME and XDG_CONFIG_HOME, may
 * write a user-dirs.dirs file, and then compares the answer with the row's expected path. Every
 * path in a row is written with "~", which Expand turns into the fixture's fresh temporary folder,
 * so the rows never depend on the machine's real home. The environment is set first, the file
 * written second and the query made last, because the query reads both. Rows whose answer is
 * "nothing" expect empty text.
 */
#include "platform/special_folder.h"

#include "scoped_env.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// "~" in a row stands for the test's temporary folder.
struct FolderCase {
    // PrintTo shows only this text, so a failing row is named by its reason.
    const char* Reason;
    TSpecialFolder Kind;
    // An unset optional reaches ScopedEnv::Set as nullopt, which the rows use for an unset
    // variable; an empty string is a set but empty one, and the rows expect the two to give the
    // same result.
    std::optional<std::string> Home;
    std::optional<std::string> ConfigHome;
    std::string DirsFile; // where user-dirs.dirs is written; empty: no file
    // Written only when DirsFile is non-empty, and passed through Expand first, so "~" inside the
    // file's values also becomes the temporary folder.
    std::string DirsText;
    // Empty text has no '~', so Expand leaves it empty.
    std::string Expected;
};
// gtest finds this overload by argument-dependent lookup in the same namespace as FolderCase and
// uses it to name each row in its output.
void PrintTo(const FolderCase& row, std::ostream* out) {
    *out << row.Reason;
}

// The default config folder below HOME. Rows that set XDG_CONFIG_HOME to an absolute folder write
// here to show the file is then skipped; rows with a relative or empty one write here to show it
// is read.
const std::string HomeDirs = "~/home/.config/user-dirs.dirs";

class SpecialFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    // Replaces each '~' with the temporary folder. For example, with the folder "/tmp/a~b" and the
    // text "~/home", the first replace gives "/tmp/a~b/home". The next search starts at 0 + 8,
    // which is past the '~' inside the inserted name, so that '~' is not replaced again.
    std::string Expand(std::string text) const {
        // Resumes past the folder's name, which may hold a '~' of its own.
        const std::string dir = Dir.string();
        for (auto at = text.find('~'); at != std::string::npos;
             at = text.find('~', at + dir.size()))
            text.replace(at, 1, dir);
        return text;
    }
    // Keeps nullopt as nullopt, so a variable the row leaves unset stays unset instead of becoming
    // empty.
    std::optional<std::string> Expand(const std::optional<std::string>& text) const {
        return text ? std::optional(Expand(*text)) : std::nullopt;
    }

    // Declared before Dir, because members are built in declaration order and Dir binds to
    // Temp.Path().
    TempFolder Temp;
    const fs::path& Dir = Temp.Path();
    ScopedEnv Home{"HOME"};
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME"};
};

TEST_P(SpecialFolderTest, FindsFolder) {
    const FolderCase& row = GetParam();
    // Both variables are set on every row, including to nullopt, so no row sees the value the
    // previous one left behind.
    Home.Set(Expand(row.Home));
    ConfigHome.Set(Expand(row.ConfigHome));
    if (!row.DirsFile.empty()) {
        const fs::path file = Expand(row.DirsFile);
        // The file usually lies below a home that does not exist yet, so its folders are made
        // first.
        fs::create_directories(file.parent_path());
        WriteFile(file, Expand(row.DirsText));
    }
    EXPECT_EQ(GetSpecialFolderPath(row.Kind), Expand(row.Expected));
}

// A comment line plus a desktop entry. The Documents rows prepend it to show that other entries
// and comments do not change the lookup. The desktop rows use it alone.
const std::string Header = "# This file is written by xdg-user-dirs-update\n"
                           "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";

// Covers the Documents folder: $HOME expansion, the fallback to "Documents" below home, relative,
// disabled and commented-out values, the last of repeated lines, escapes, and which config folder
// is read. For example, "$HOME/Docs//" with home "~/home" gives "~/home/Docs". Without an absolute
// home there is no answer at all.
INSTANTIATE_TEST_SUITE_P(
    Documents, SpecialFolderTest,
    ::testing::Values(
        FolderCase{"no user-dirs file: Documents below home",
                   sfPersonal,
                   "~/home",
                   {},
                   "",
                   "",
                   "~/home/Documents"},
        FolderCase{"$HOME is expanded",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   Header + "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
                   "~/home/Dokumente"},
        FolderCase{"an absolute value is taken as it is",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"~/elsewhere/docs\"\n",
                   "~/elsewhere/docs"},
        FolderCase{"trailing separators are dropped",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"$HOME/Docs//\"\n",
                   "~/home/Docs"},
        FolderCase{"a home with a trailing separator gives no double one",
                   sfPersonal,
                   "~/home/",
                   {},
                   "",
                   "",
                   "~/home/Documents"},
        FolderCase{"a commented-out line is ignored",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "# XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n",
                   "~/home/Documents"},
        FolderCase{"the home folder itself means switched off",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"$HOME/\"\n",
                   "~/home/Documents"},
        FolderCase{"a relative value is ignored",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"Docs\"\n",
                   "~/home/Documents"},
        FolderCase{"another variable than $HOME is not expanded",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"$HOMEWORK/Docs\"\n",
                   "~/home/Documents"},
        FolderCase{"the last line wins",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"$HOME/First\"\nXDG_DOCUMENTS_DIR=\"$HOME/Second\"\n",
                   "~/home/Second"},
        FolderCase{"backslash escapes",
                   sfPersonal,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\" \\$1\"\n",
                   "~/home/My \"Docs\" $1"},
        FolderCase{"XDG_CONFIG_HOME holds the file", sfPersonal, "~/home", "~/config",
                   "~/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/FromConfig\"\n",
                   "~/home/FromConfig"},
        FolderCase{"with XDG_CONFIG_HOME set, ~/.config is not read", sfPersonal, "~/home",
                   "~/config", HomeDirs, "XDG_DOCUMENTS_DIR=\"$HOME/Ignored\"\n",
                   "~/home/Documents"},
        FolderCase{"a relative XDG_CONFIG_HOME counts as unset", sfPersonal, "~/home", "config",
                   HomeDirs, "XDG_DOCUMENTS_DIR=\"$HOME/Used\"\n", "~/home/Used"},
        FolderCase{"an empty XDG_CONFIG_HOME counts as unset", sfPersonal, "~/home", "", HomeDirs,
                   "XDG_DOCUMENTS_DIR=\"$HOME/Used\"\n", "~/home/Used"},
        FolderCase{"no home: nothing", sfPersonal, {}, {}, "", "", ""},
        FolderCase{"an empty home: nothing", sfPersonal, "", {}, "", "", ""},
        FolderCase{"a relative home: nothing", sfPersonal, "home", {}, "", "", ""}));

// Desktop and desktop directory both read the desktop entry, and desktop falls back to "Desktop".
// Templates have a file entry but no fallback. App data is the config folder itself, so
// "~/config/" gives "~/config". The remaining kinds always give empty text.
INSTANTIATE_TEST_SUITE_P(
    OtherKinds, SpecialFolderTest,
    ::testing::Values(
        FolderCase{"desktop from the file",
                   sfDesktop,
                   "~/home",
                   {},
                   HomeDirs,
                   Header,
                   "~/home/Schreibtisch"},
        FolderCase{"desktop directory from the file",
                   sfDesktopDirectory,
                   "~/home",
                   {},
                   HomeDirs,
                   Header,
                   "~/home/Schreibtisch"},
        FolderCase{"desktop without the file", sfDesktop, "~/home", {}, "", "", "~/home/Desktop"},
        FolderCase{"templates from the file",
                   sfTemplates,
                   "~/home",
                   {},
                   HomeDirs,
                   "XDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n",
                   "~/home/Vorlagen"},
        FolderCase{"templates have no stand-in", sfTemplates, "~/home", {}, "", "", ""},
        FolderCase{
            "application data below home", sfAppData, "~/home", {}, "", "", "~/home/.config"},
        FolderCase{"application data from XDG_CONFIG_HOME", sfAppData, "~/home", "~/config/", "",
                   "", "~/config"},
        FolderCase{"start menu does not exist here", sfStartMenu, "~/home", {}, "", "", ""},
        FolderCase{"programs do not exist here", sfPrograms, "~/home", {}, "", "", ""},
        FolderCase{"drives have no path", sfDrives, "~/home", {}, "", "", ""},
        FolderCase{"favorites do not exist here", sfFavorites, "~/home", {}, "", "", ""}));

} // namespace
