/*
 * Keeps each catalog as "display name=template" strings and answers every lookup by splitting a
 * row at its first '='. The three Classic catalogs are built on their first call as function-local
 * statics and handed out by reference, so callers share one instance each. DisplayName reads a row
 * by index; TemplateFor scans every row for a name.
 */
#include "map/catalog.h"

#include "text/ascii.h"

TCatalog::TCatalog(const std::vector<Entry>& entries) {
    // A name=value list in which every display name is unique.
    Rows.reserve(entries.size());
    for (const Entry& entry : entries)
        Rows.push_back(std::string(entry.first) + "=" + std::string(entry.second));
}

std::string TCatalog::DisplayName(int row) const {
    // at() throws std::out_of_range for a row outside 0 to Count() - 1; a negative row turns into
    // a huge size_t and throws too.
    const std::string& text = Rows.at(static_cast<std::size_t>(row));
    // If a row has no '=', find returns npos and the whole row comes back.
    return text.substr(0, text.find('='));
}

std::vector<std::string> TCatalog::DisplayNames() const {
    std::vector<std::string> names;
    for (int row = 0; row < Count(); ++row)
        names.push_back(DisplayName(row));
    return names;
}

// A linear scan in which the first matching row wins; "rock - small" finds "Rock - Small" and
// gives "rock_grs_01".
std::string TCatalog::TemplateFor(std::string_view name) const {
    for (const std::string& row : Rows) {
        const auto eq = row.find('=');
        if (eq != std::string::npos &&
            SameTextIgnoringCase(std::string_view(row).substr(0, eq), name))
            return row.substr(name.size() + 1);
    }
    // Callers treat the empty result as "no such type in this catalog".
    return {};
}

const TCatalog& RockTypes() {
    // Built once on the first call; C++ guarantees this initialisation runs only once, even across
    // threads, and the catalog lasts until the program ends.
    static const TCatalog catalog({
        {"Rock - Extra Small", "rock_grs_05"},
        {"Rock - Small", "rock_grs_01"},
        {"Rock - Medium", "rock_grs_02"},
        {"Rock - Large", "rock_grs_03"},
        {"Rock Group - Small", "rock_grs_06"},
        {"Rock Group - Medium", "rock_grs_07"},
        {"Rock Group - Large", "rock_grs_08"},
    });
    return catalog;
}

const TCatalog& TreeTypes() {
    static const TCatalog catalog({
        {"Deciduous - 1", "tree_grs_deciduous_01"},  {"Deciduous - 2", "tree_grs_deciduous_02"},
        {"Deciduous - 3", "tree_grs_deciduous_03"},  {"Deciduous - 4", "tree_grs_deciduous_04"},
        {"Deciduous - 5", "tree_grs_deciduous_05"},  {"Deciduous - 6", "tree_grs_deciduous_06"},
        {"Deciduous - 7", "tree_grs_deciduous_07"},  {"Deciduous - 8", "tree_grs_deciduous_08"},
        {"Deciduous - 9", "tree_grs_deciduous_09"},  {"Deciduous - 10", "tree_grs_deciduous_10"},
        {"Deciduous - 11", "tree_grs_deciduous_11"}, {"Deciduous - 12", "tree_grs_deciduous_12"},
        {"Deciduous - 13", "tree_grs_deciduous_13"}, {"Deciduous - 14", "tree_grs_deciduous_14"},
        {"Deciduous - 15", "tree_grs_deciduous_15"}, {"Deciduous - 16", "tree_grs_deciduous_16"},
        {"Deciduous - 17", "tree_grs_deciduous_17"}, {"Deciduous - 18", "tree_grs_deciduous_18"},
        {"Deciduous - 19", "tree_grs_deciduous_19"}, {"Deciduous - 20", "tree_grs_deciduous_20"},
        {"Deciduous - 21", "tree_grs_deciduous_21"}, {"Deciduous - 22", "tree_grs_deciduous_22"},
        {"Deciduous - 23", "tree_grs_deciduous_23"}, {"Deciduous - 24", "tree_grs_deciduous_24"},
    });
    return catalog;
}

const TCatalog& FoliageTypes() {
    // "Decidious" is the catalog's own spelling; users see it in the list.
    static const TCatalog catalog({
        {"Decidious - 1", "bush_des_01"},
        {"Decidious - 2", "bush_des_02"},
        {"Decidious - 3", "bush_des_03"},
        {"Decidious - 4", "bush_des_04"},
        {"Decidious - 5", "bush_des_05"},
        {"Decidious - 6", "bush_des_06"},
        {"Grass - 3", "bush_grs_03"},
        {"Grass - 4", "bush_grs_04"},
        {"Grass - 5", "bush_grs_05"},
        {"Grass - 6", "bush_grs_06"},
        {"Grass - 7", "bush_grs_07"},
        {"Grass - 8", "bush_grs_08"},
        {"Grass - 9", "bush_grs_09"},
    });
    return catalog;
}
