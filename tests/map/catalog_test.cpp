/*
 * Checks the three object catalogs of the default theme: how many rows each holds, the display
 * name at chosen rows, how TemplateFor maps a display name to a template name, and that no two
 * names of one catalog differ only in case. TemplateFor matches the whole name without regard to
 * case, and a name not in that catalog gives an empty string, so the pairwise check keeps every
 * row reachable by its own name.
 */
#include "map/catalog.h"
#include "text/ascii.h"

#include <gtest/gtest.h>

namespace {

TEST(Catalog, RowCountsAndOrder) {
    EXPECT_EQ(RockTypes().Count(), 7);
    EXPECT_EQ(TreeTypes().Count(), 24);
    EXPECT_EQ(FoliageTypes().Count(), 13);

    EXPECT_EQ(RockTypes().DisplayName(0), "Rock - Extra Small");
    EXPECT_EQ(RockTypes().DisplayName(6), "Rock Group - Large");
    // Catalog order, not sorted: 9 comes before 10.
    EXPECT_EQ(TreeTypes().DisplayName(8), "Deciduous - 9");
    EXPECT_EQ(TreeTypes().DisplayName(9), "Deciduous - 10");
    EXPECT_EQ(TreeTypes().DisplayName(23), "Deciduous - 24");
    // Foliage rows keep the spelling "Decidious", which TemplateLookup relies on to tell them from
    // the tree rows spelt "Deciduous".
    EXPECT_EQ(FoliageTypes().DisplayName(0), "Decidious - 1");
    EXPECT_EQ(FoliageTypes().DisplayName(6), "Grass - 3");
    EXPECT_EQ(FoliageTypes().DisplayName(12), "Grass - 9");
}

// One lookup case: the catalog searched, the name given, the template expected (empty when nothing
// matches) and the reason printed if it fails.
struct Lookup {
    const TCatalog& catalog;
    const char* name;
    const char* expected;
    const char* why;
};

TEST(Catalog, TemplateLookup) {
    const Lookup cases[] = {
        {RockTypes(), "Rock - Extra Small", "rock_grs_05", "templates do not follow row order"},
        {RockTypes(), "Rock - Small", "rock_grs_01", "exact name"},
        {RockTypes(), "rock - small", "rock_grs_01", "case does not matter"},
        {RockTypes(), "ROCK GROUP - LARGE", "rock_grs_08", "case does not matter"},
        {RockTypes(), "Rock - Small ", "", "no trimming"},
        {RockTypes(), "Rock", "", "no prefix match"},
        {RockTypes(), "Deciduous - 1", "", "another catalog's row"},
        {TreeTypes(), "Deciduous - 1", "tree_grs_deciduous_01", "two-digit template"},
        {TreeTypes(), "Deciduous - 24", "tree_grs_deciduous_24", "last tree"},
        {TreeTypes(), "Decidious - 1", "", "the foliage spelling is not a tree"},
        {FoliageTypes(), "Decidious - 6", "bush_des_06", "foliage keeps its own spelling"},
        {FoliageTypes(), "Deciduous - 1", "", "the tree spelling is not foliage"},
        {FoliageTypes(), "Grass - 3", "bush_grs_03", "grass starts at 3"},
        {FoliageTypes(), "Grass - 1", "", "no grass 1"},
        {FoliageTypes(), "", "", "empty name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.catalog.TemplateFor(c.name), c.expected) << c.name << ": " << c.why;
}

// Lookups by name find the first row: a second row of the same name, in any
// case, would show in the lists but could never be placed.
TEST(Catalog, EveryDisplayNameFindsItsOwnRow) {
    // Each pair of rows is compared once, against later indexes only, so 7, 24 and 13 rows give
    // 21, 276 and 78 comparisons.
    for (const TCatalog* catalog : {&RockTypes(), &TreeTypes(), &FoliageTypes()})
        for (int row = 0; row < catalog->Count(); ++row)
            for (int other = row + 1; other < catalog->Count(); ++other)
                EXPECT_FALSE(
                    SameTextIgnoringCase(catalog->DisplayName(row), catalog->DisplayName(other)))
                    << catalog->DisplayName(row);
}

} // namespace
