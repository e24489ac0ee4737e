/*
 * Checks the region themes three ways: how ParseTheme reads a theme's name from text, what
 * CoveragesFor gives as rock, tree and foliage coverages for a theme and a region size, and which
 * catalogs each object kind hands out for a theme. The catalog checks go through ObjectKinds,
 * whose rows give a kind's catalog for a theme. CatalogsOf gathers those into one array indexed by
 * kind. KindOfTemplate tells a template's kind from the prefix of its name, so each row can be
 * matched against the catalog that holds it.
 */
#include "map/catalog.h"
#include "map/object_kind.h"
#include "map/theme.h"
#include "text/ascii.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// After the listed cases, each theme's own ThemeName is parsed back, so a theme whose display name
// ParseTheme cannot read fails here even without a case of its own.
TEST(ParseTheme, ReadsEveryNameInAnyCaseAndTheSpellingsOfDryGrass) {
    const struct {
        const char* Text;
        RegionTheme Theme;
        const char* Why;
    } cases[] = {
        {"Classic", RegionTheme::Classic, "the name as the window lists it"},
        {"snow", RegionTheme::Snow, "lower case, as typed on the command line"},
        {"DESERT", RegionTheme::Desert, "upper case"},
        {"sWaMp", RegionTheme::Swamp, "mixed case"},
        {"Dry grass", RegionTheme::DryGrass, "the name with its space"},
        {"dry-grass", RegionTheme::DryGrass, "a hyphen, as an option's value is spelled"},
        {"DRY_GRASS", RegionTheme::DryGrass, "an underscore, as an identifier is spelled"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseTheme(c.Text), c.Theme) << c.Text << ": " << c.Why;
    for (const RegionTheme theme : AllThemes)
        EXPECT_EQ(ParseTheme(ThemeName(theme)), theme) << ThemeName(theme);
}

TEST(ParseTheme, RefusesAnythingElseListingTheNames) {
    const struct {
        const char* Text;
        const char* Why;
    } cases[] = {
        {"drygrass", "the two words run together"},
        {"dry  grass", "two spaces"},
        {" snow", "no trimming"},
        {"snowy", "no prefix match"},
        {"", "no name"},
        {"grs01", "a texture set is not a theme"},
    };
    for (const auto& c : cases) {
        // ParseTheme must throw std::invalid_argument; any other exception leaves the loop and
        // fails the test, and a returned value is reported with the case's reason.
        try {
            ParseTheme(c.Text);
            ADD_FAILURE() << "'" << c.Text << "' was read: " << c.Why;
        } catch (const std::invalid_argument& e) {
            // The whole message is compared: the text is quoted as given and the names are listed
            // in a fixed order, so the list must grow with every new theme.
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(c.Text) +
                          "' is not a theme: choose Classic, Grass, Forest, Snow, Desert, Swamp "
                          "or Dry grass")
                << c.Why;
        }
    }
}

// The counts follow the Why notes. Snow at 32 x 32 covers 16,384 m², so 3.0 trees per 100 m² gives
// 491.5, rounded to 492. At 6.2 objects per 100 m² there are 1,015.8, about 1,016, in all, which
// leaves 524 to split six to one as 449 rocks and 75 foliage.
TEST(CoveragesFor, GiveTheThemesDensityForTheRegionsSize) {
    const struct {
        RegionTheme Theme;
        std::int32_t Width;
        std::int32_t Height;
        ThemeCoverages Expected; // rocks, trees, foliage
        const char* Why;
    } cases[] = {
        {RegionTheme::Snow,
         32,
         32,
         {449, 492, 75},
         "16,384 m²: 3.0 trees and 6.2 objects per 100 m², six rock templates to one plant"},
        {RegionTheme::Forest, 32, 32, {0, 983, 770}, "no rock of its own: the rest is foliage"},
        {RegionTheme::Desert, 20, 10, {19, 22, 45}, "not square: 3,200 m², three rocks to seven"},
        {RegionTheme::DryGrass, 256, 256, {0, 14680, 28312}, "a large region"},
        {RegionTheme::Snow,
         1,
         1,
         {0, 0, 1},
         "one node: each kind rounded alone, the total rounds to one object"},
        {RegionTheme::Swamp, 1, 1, {0, 0, 2}, "one node of the densest ground: 1.5 objects"},
        {RegionTheme::Snow, 0, 32, {}, "no nodes, no objects"},
        {RegionTheme::Grass, 32, -1, {}, "a size being typed"},
        {RegionTheme::Classic, 32, 32, {60, 40, 70}, "Classic keeps a new region's coverages"},
        {RegionTheme::Classic, 256, 8, {60, 40, 70}, "whatever the size"},
        {RegionTheme::Classic, 0, 0, {60, 40, 70}, "even without nodes"},
    };
    for (const auto& c : cases) {
        const ThemeCoverages got = CoveragesFor(c.Theme, c.Width, c.Height);
        EXPECT_EQ(got, c.Expected)
            << ThemeName(c.Theme) << " " << c.Width << " x " << c.Height << " gave " << got.Rocks
            << "/" << got.Trees << "/" << got.Foliage << ": " << c.Why;
    }
}

// The kind a template's name says it is.
ObjectKind KindOfTemplate(const std::string& name) {
    // A tree is known by "tree_" alone and a rock by "rock_" or "rocks_"; every other name, such
    // as bush_, flowers_, cactus_ or branch_, counts as foliage.
    if (name.starts_with("rock_") || name.starts_with("rocks_"))
        return ObjectKind::Rock;
    if (name.starts_with("tree_"))
        return ObjectKind::Tree;
    return ObjectKind::Foliage;
}

// The theme's catalog of each kind, as the kinds' rows give them.
struct ThemeCatalogs {
    // Pointers to the catalogs that ObjectKinds hands out, indexed by the kind's enum value.
    const TCatalog* ByKind[ObjectKindCount];
};
ThemeCatalogs CatalogsOf(RegionTheme theme) {
    // Value-initialised, so a kind with no row in ObjectKinds leaves a null pointer rather than
    // garbage.
    ThemeCatalogs catalogs{};
    for (const ObjectKindRow& kind : ObjectKinds())
        catalogs.ByKind[static_cast<std::size_t>(kind.Kind)] = &kind.Types(theme);
    return catalogs;
}

// Lookups by name find the first row, so a name twice in a catalog (in any
// case) could never be placed; an empty template would write an object the
// game cannot make; and a rock among the trees would be counted at the
// trees' density.
TEST(ThemeCatalogs, EveryRowIsFoundByItsNameAndIsOfItsKind) {
    for (const RegionTheme theme : AllThemes) {
        const ThemeCatalogs catalogs = CatalogsOf(theme);
        for (std::size_t kind = 0; kind < ObjectKindCount; ++kind) {
            // Each slot is dereferenced, so every kind below ObjectKindCount needs a row in
            // ObjectKinds for this to be sound.
            const TCatalog& catalog = *catalogs.ByKind[kind];
            EXPECT_GT(catalog.Count(), 0) << ThemeName(theme) << " kind " << kind;
            for (int row = 0; row < catalog.Count(); ++row) {
                const std::string name = catalog.DisplayName(row);
                // The template is fetched by the displayed name, not by row, the same way a
                // placement looks it up.
                const std::string templ = catalog.TemplateFor(name);
                EXPECT_FALSE(name.empty()) << ThemeName(theme) << " row " << row;
                EXPECT_FALSE(templ.empty()) << ThemeName(theme) << ": " << name;
                EXPECT_EQ(KindOfTemplate(templ), static_cast<ObjectKind>(kind))
                    << ThemeName(theme) << ": " << templ;
                // Each pair of rows is compared once, the later against the earlier, ignoring
                // case.
                for (int other = row + 1; other < catalog.Count(); ++other)
                    EXPECT_FALSE(SameTextIgnoringCase(name, catalog.DisplayName(other)))
                        << ThemeName(theme) << ": " << name << " twice";
            }
        }
    }
}

// The decoration the editor's maps of each theme use most: every template
// is in exactly one of the theme's catalogs, and the catalogs hold nothing
// else but, where a theme names no rock, Classic's grass rocks.
TEST(ThemeCatalogs, HoldTheTemplatesTheEditorsMapsUse) {
    const struct {
        RegionTheme Theme;
        std::vector<std::string> Templates;
    } lists[] = {
        {RegionTheme::Grass,
         {"bush_grs_rhod_01", "tree_grs_pine_04", "tree_grs_pine_trunk_03", "tree_grs_pine_01",
          "bush_des_06", "tree_glb_sway_05", "tree_glb_palm_sway_02", "foliage_grs_01",
          "flowers_grs_08", "flowers_grs_05", "tree_glb_sway_04", "bush_grs_04", "flowers_grs_06",
          "fern_grs_02", "tree_grs_poplar_01"}},
        {RegionTheme::Forest,
         {"bush_grs_rhod_01", "tree_grs_pine_01", "tree_grs_pine_trunk_03", "tree_grs_pine_04",
          "tree_glb_pine_sequoia_01", "tree_grs_sequoia_01", "foliage_grs_01", "bush_grs_rhod_02",
          "tree_glb_pine_sequoia_04", "flowers_grs_06", "flowers_grs_05", "flowers_grs_04",
          "mushroom_glb_03", "bush_grs_button_01", "fern_grs_03", "mushroom_glb_02"}},
        {RegionTheme::Snow,
         {"bush_ice_rhod_01", "tree_ice_pine_01", "tree_ice_pine_04", "tree_ice_pine_trunk_03",
          "tree_ice_dead_01", "tree_ice_pine_02", "rocks_cav_01", "rocks_cav_03", "rocks_cav_02",
          "tree_ice_pine_03", "rocks_cav_05", "rock_ice_08", "rock_ice_07"}},
        {RegionTheme::Desert,
         {"bush_des_04", "tree_des_dead_03", "cactus_des_04", "bush_des_06", "grass_des_03",
          "bush_des_05", "tree_des_pine_01", "tree_glb_palm_01", "tree_glb_palm_sway_02",
          "tree_des_acacia", "aloe_des_01", "tree_des_02", "cactus_des_star_01", "rock_des_08",
          "rock_des_01", "rock_des_06"}},
        {RegionTheme::Swamp,
         {"bush_swp_06", "tree_swp_08", "branch_swp_07", "tree_swp_07", "bush_swp_03",
          "cattail_grs_03", "bush_swp_04", "mushroom_glb_06", "bush_swp_02", "rock_glb_wet_02",
          "grass_swp_02", "grass_swp_01"}},
        {RegionTheme::DryGrass,
         {"bush_des_04", "tree_des_pine_01", "bush_des_05", "tree_des_pine_02", "grass_des_03",
          "bush_des_06", "bush_grs_08", "bush_grs_rhod_01", "tree_des_02", "flowers_grs_07",
          "groundcover_grs_01", "flowers_grs_yellow"}},
    };
    for (const auto& list : lists) {
        const ThemeCatalogs catalogs = CatalogsOf(list.Theme);
        std::multiset<std::string> held;
        bool ownRocks = false;
        // Whether the theme has rocks of its own is read from the expected list, not from the
        // catalogs.
        for (const std::string& templ : list.Templates)
            ownRocks = ownRocks || KindOfTemplate(templ) == ObjectKind::Rock;
        for (std::size_t kind = 0; kind < ObjectKindCount; ++kind) {
            // Slot 0 is taken as the rock kind. A theme with no listed rocks must hand back
            // RockTypes() itself, compared by address, and its rows are left out of the count.
            if (kind == 0 && !ownRocks) {
                EXPECT_EQ(catalogs.ByKind[0], &RockTypes()) << ThemeName(list.Theme);
                continue;
            }
            const TCatalog& catalog = *catalogs.ByKind[kind];
            for (int row = 0; row < catalog.Count(); ++row)
                held.insert(catalog.TemplateFor(catalog.DisplayName(row)));
        }
        // A multiset, so a template held by two of the theme's catalogs, or twice by one, counts
        // twice and fails the comparison, just as a missing or extra one does.
        EXPECT_EQ(held, std::multiset<std::string>(list.Templates.begin(), list.Templates.end()))
            << ThemeName(list.Theme);
    }
}

} // namespace
