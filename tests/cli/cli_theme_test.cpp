/*
 * Tests themes given on the command line, either one for all regions or one per region. It checks
 * the summary lines, the saved settings, catalog listing with --list-types, and messages for names
 * no theme has. Templates reads the template names a region's objects file uses. ThemeTemplates
 * collects every template of a theme's rock, tree and foliage catalogs. Within then shows that a
 * region draws only from its own theme. Names joins a catalog's display names, so expected error
 * texts can be built from the catalogs and need no written-out lists.
 */
#include "map/catalog.h"
#include "map/theme.h"
#include "settings_file/settings_file.h"

#include "cli_folder_test.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// Themes from the command line: one for all regions or one each, their
// catalogs listed, and type names taken from each region's theme.
using CliThemeTest = CliFolderTest;

// The templates a region's objects name.
std::set<std::string> Templates(const fs::path& map, const std::string& region) {
    // Captures the text between "[t:" and the first following comma, which is the template name.
    // The regex is static, so it is built once for all calls.
    static const std::regex header(R"(\[t:([^,]+),)");
    const std::string objects = ReadFile(map / "regions" / region / "objects/non_interactive.gas");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(objects.begin(), objects.end(), header);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

// Every template of the theme's three catalogs.
std::set<std::string> ThemeTemplates(RegionTheme theme) {
    std::set<std::string> all;
    for (const TCatalog* catalog : {&RockTypes(theme), &TreeTypes(theme), &FoliageTypes(theme)})
        for (const std::string& name : catalog->DisplayNames())
            all.insert(catalog->TemplateFor(name));
    return all;
}

std::string Names(const TCatalog& catalog) {
    std::string names;
    for (const std::string& name : catalog.DisplayNames())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

bool Within(const std::set<std::string>& found, const std::set<std::string>& allowed) {
    // An empty set counts as within any set, so callers check separately that something was found.
    return std::ranges::all_of(found, [&](const std::string& t) { return allowed.contains(t); });
}

// One theme for every region: its plants at its density for the size given,
// which the summary names; the settings saved keep it.
TEST_F(CliThemeTest, OneThemeForEveryRegion) {
    const std::string saved = Temp / "saved.toml";
    const CliRun run = Run({"--theme", "snow", "--world", "2x1", "--width", "16", "--height", "12",
                            "--seed", "3", "--output", Map, "--save-settings", saved});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Coverages for the 16 by 12 size given, not for the fixture's default size.
    const ThemeCoverages snow = CoveragesFor(RegionTheme::Snow, 16, 12);
    const std::int64_t each = snow.Rocks + snow.Trees + snow.Foliage;
    EXPECT_NE(run.Out.find("\nRegions: 2\nTheme: Snow\n"), std::string::npos) << run.Out;
    // Each of the 2 regions holds rocks, trees and foliage at Snow's density. The expected object
    // count is therefore twice the sum.
    EXPECT_NE(run.Out.find("\nObjects: " + std::to_string(2 * each) + "\n"), std::string::npos)
        << "the density of the size given, not of the size before: " << run.Out;
    for (const char* region : {"region_1", "region_2"}) {
        const std::set<std::string> found = Templates(Map, region);
        EXPECT_FALSE(found.empty());
        EXPECT_TRUE(Within(found, ThemeTemplates(RegionTheme::Snow))) << region;
    }
    const FormSettings settings = LoadSettingsFile(saved, {}, SystemFiles()).Settings;
    ASSERT_EQ(settings.Regions.size(), 2u);
    // The second region is checked, showing that the single theme reached beyond the first region.
    EXPECT_EQ(settings.Regions[1].Theme, RegionTheme::Snow);
    EXPECT_EQ(settings.Regions[1].TreeCoverage, snow.Trees);
}

// One theme per region, each region with its own theme's plants; the
// coverage options replace the theme's.
TEST_F(CliThemeTest, OneThemePerRegion) {
    // Spaces, case and a hyphen in the theme list are accepted: "DRY-GRASS" becomes "Dry grass".
    // "--trees 9" replaces the themes' tree coverage.
    const CliRun run = Run({"--world", "3x1", "--theme", "desert, Classic,DRY-GRASS", "--width",
                            "8", "--height", "8", "--trees", "9", "--seed", "5", "--output", Map});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("\nThemes: region_1 Desert, region_2 Classic, region_3 Dry grass\n"),
              std::string::npos)
        << run.Out;
    EXPECT_TRUE(Within(Templates(Map, "region_1"), ThemeTemplates(RegionTheme::Desert)));
    EXPECT_TRUE(Within(Templates(Map, "region_2"), ThemeTemplates(RegionTheme::Classic)));
    EXPECT_TRUE(Within(Templates(Map, "region_3"), ThemeTemplates(RegionTheme::DryGrass)));
    // A map mixing three themes must still pass the check.
    const CliRun check = Run({"check", Map});
    EXPECT_EQ(check.Out, "The map is sound.\n");

    const std::string picture = Temp / "themes.png";
    // The same themes with only a preview and no map must print the same Themes line first.
    const CliRun alone = Run({"--world", "3x1", "--theme", "desert, Classic,DRY-GRASS", "--width",
                              "8", "--height", "8", "--preview", picture, "--preview-only"});
    ASSERT_EQ(alone.Status, 0) << alone.Err;
    EXPECT_TRUE(alone.Out.starts_with(
        "Themes: region_1 Desert, region_2 Classic, region_3 Dry grass\nObjects: "))
        << "a picture without a map names the themes as the map's summary does: " << alone.Out;
}

// A name shared by the themes of a world's regions picks its row in each.
TEST_F(CliThemeTest, TypeNamesPickRowsInEachRegionsTheme) {
    // The second Grass rock type. Trees and foliage are set to 0, so each region's objects are
    // rocks of that name only, taken from that region's own catalog.
    const std::string rock = RockTypes(RegionTheme::Grass).DisplayName(1);
    const CliRun run = Run({"--world", "2x1", "--theme", "classic,grass", "--width", "8",
                            "--height", "8", "--trees", "0", "--foliage", "0", "--rocks", "20",
                            "--rock-types", rock, "--output", Map});
    ASSERT_EQ(run.Status, 0) << run.Err;
    for (const auto& [region, theme] :
         {std::pair{"region_1", RegionTheme::Classic}, std::pair{"region_2", RegionTheme::Grass}})
        EXPECT_EQ(Templates(Map, region), std::set<std::string>{RockTypes(theme).TemplateFor(rock)})
            << region;
}

TEST_F(CliThemeTest, ListTypesPrintsTheThemesCatalogs) {
    const CliRun plain = Run({"--list-types"});
    const CliRun classic = Run({"--list-types", "--theme", "Classic"});
    // Without --theme the listing matches Classic's, but with the plain headings.
    EXPECT_EQ(classic.Out, plain.Out) << "Classic's, under today's headings";
    EXPECT_TRUE(plain.Out.starts_with("Rock types:\n"));

    const RegionTheme snow = RegionTheme::Snow;
    std::string expected;
    // The expected listing is built from Snow's catalogs: a themed heading, then each name
    // indented two spaces.
    for (const auto& [heading, catalog] :
         {std::pair{"Snow rock types:\n", &RockTypes(snow)},
          std::pair{"Snow tree types:\n", &TreeTypes(snow)},
          std::pair{"Snow foliage types:\n", &FoliageTypes(snow)}}) {
        expected += heading;
        for (const std::string& name : catalog->DisplayNames())
            expected += "  " + name + "\n";
    }
    const CliRun listed = Run({"--list-types", "--theme", "snow"});
    EXPECT_EQ(listed.Status, 0);
    EXPECT_EQ(listed.Out, expected);

    const CliRun two = Run({"--list-types", "--theme", "snow,classic,snow"});
    // A repeated theme still lists Snow first and Classic after it.
    EXPECT_TRUE(two.Out.starts_with(expected + "Classic rock types:\n")) << two.Out;
    // Listing types creates no documents folder.
    EXPECT_FALSE(fs::exists(Documents));
}

TEST_F(CliThemeTest, RefusesWhatNoThemeHas) {
    const std::string file = Temp / "snowy.toml";
    // A settings file whose one region has the Snow theme, so names are checked against Snow's
    // catalogs.
    std::ofstream(file) << "[[region]]\ntheme = \"Snow\"\n";
    const std::string themes = "choose Classic, Grass, Forest, Snow, Desert, Swamp or Dry grass";
    const struct {
        const char* Why;
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {"a theme that is none", {"--theme", "tundra"}, "'tundra' is not a theme: " + themes},
        {"one of a region's themes that is none",
         {"--world", "2x1", "--theme", "snow,ice"},
         "'ice' is not a theme: " + themes},
        {"the list's theme that is none",
         {"--list-types", "--theme", "tundra"},
         "'tundra' is not a theme: " + themes},
        {"themes for fewer regions than the world has",
         {"--world", "3x1", "--theme", "snow,desert"},
         "--theme gives 2 themes for a world of 3 regions: give one for every region, or one per "
         "region separated by commas"},
        {"two themes for one region",
         {"--theme", "snow,desert"},
         "--theme gives 2 themes for a world of 1 region: give one for every region, or one per "
         "region separated by commas"},
        {"a Classic name for a Snow region",
         {"--theme", "snow", "--tree-types", "Deciduous - 1"},
         "unknown Snow tree type 'Deciduous - 1'; the Snow tree types are: " +
             Names(TreeTypes(RegionTheme::Snow))},
        {"a Snow name for the Classic region of a world with snow",
         {"--world", "2x1", "--theme", "classic,snow", "--tree-types", "Pine - 1"},
         "unknown Classic tree type 'Pine - 1'; the Classic tree types are: " + Names(TreeTypes())},
        {"a name not in the theme a settings file gives",
         {"--settings", file, "--rock-types", RockTypes().DisplayName(0)},
         "unknown Snow rock type '" + RockTypes().DisplayName(0) +
             "'; the Snow rock types are: " + Names(RockTypes(RegionTheme::Snow))},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.Args;
        // Every case also asks for a tiny 2 by 2 map, so a refusal must come before anything is
        // written.
        args.insert(args.end(), {"--width", "2", "--height", "2", "--output", Map});
        const CliRun run = Run(args);
        EXPECT_EQ(run.Status, 1) << c.Why;
        EXPECT_EQ(run.Err, "terrasow-cli: " + c.Message + "\n") << c.Why;
        EXPECT_EQ(run.Out, "") << c.Why;
        // No case leaves a map behind.
        EXPECT_FALSE(fs::exists(Map)) << c.Why;
    }
}

} // namespace
