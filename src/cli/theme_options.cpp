/*
 * Turns --theme and the type lists into checked selections. Type items are trimmed of spaces and
 * tabs and matched without regard to case against a catalog's display names. ListTypes,
 * CheckTypeOptions and SelectTypeOptions each walk every distinct theme once, and every object
 * kind within it, naming the theme once any theme is not Classic. CheckTypeOptions only validates;
 * SelectTypeOptions reads the themes from the form's regions and writes the matches into the form.
 */
#include "cli/theme_options.h"

#include "form/main_form.h"
#include "map/catalog.h"
#include "map/object_kind.h"
#include "map/type_list.h"
#include "text/ascii.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// Strips spaces and tabs from both ends, so " a b\t" becomes "a b"; an all-blank text gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One kind of a theme's types: its catalog and how messages name it.
struct CatalogInfo {
    std::string Kind; // "rock", or with the theme named "Snow rock"
    ObjectKind Object;
    const TCatalog& Catalog;
};

// The theme's kinds. Messages and headings name the theme when nameTheme is
// set, as they do once any region is not Classic.
std::vector<CatalogInfo> Catalogs(RegionTheme theme, bool nameTheme) {
    // With nameTheme set, the kind's name gets the theme as a prefix, so "rock" becomes "Snow
    // rock".
    const std::string prefix = nameTheme ? std::string(ThemeName(theme)) + " " : "";
    std::vector<CatalogInfo> catalogs;
    for (const ObjectKindRow& kind : ObjectKinds())
        catalogs.push_back({prefix + std::string(kind.Name), kind.Kind, kind.Types(theme)});
    return catalogs;
}

// Each theme once, in the order first met.
std::vector<RegionTheme> Distinct(const std::vector<RegionTheme>& themes) {
    // A linear search per theme keeps the first-met order.
    std::vector<RegionTheme> distinct;
    for (const RegionTheme theme : themes)
        if (std::ranges::find(distinct, theme) == distinct.end())
            distinct.push_back(theme);
    return distinct;
}

bool OnlyClassic(const std::vector<RegionTheme>& themes) {
    return std::ranges::all_of(themes, [](RegionTheme t) { return t == RegionTheme::Classic; });
}

// Every row when no list is given; otherwise the rows the list names. Empty
// items are skipped, so "" selects nothing.
TypeSelection SelectTypes(const CatalogInfo& info, const std::optional<std::string>& list) {
    // Every row starts selected when no list is given and none does otherwise, so the list can
    // only turn rows on.
    TypeSelection selection(info.Catalog.DisplayNames(), !list);
    if (!list)
        return selection;
    for (const std::string& text : CommaItems(*list)) {
        const std::string_view item = Trimmed(text);
        if (item.empty())
            continue;
        // The first name that matches without regard to case wins; an item that names a type twice
        // only sets the same row again.
        const auto row = std::ranges::find_if(selection.Rows, [&](const std::string& name) {
            return SameTextIgnoringCase(name, item);
        });
        if (row == selection.Rows.end()) {
            std::string message = "unknown " + info.Kind + " type '" + std::string(item) +
                                  "'; the " + info.Kind + " types are: ";
            // Compares addresses, not text, so only the first row goes without a leading comma,
            // even when names repeat.
            for (const std::string& name : selection.Rows)
                message += (&name == &selection.Rows.front() ? "" : ", ") + name;
            throw std::runtime_error(message);
        }
        selection.Selected[static_cast<std::size_t>(row - selection.Rows.begin())] = true;
    }
    return selection;
}

} // namespace

// Always yields at least one item and keeps empty parts: "a,,b" gives "a", "" and "b", and ""
// gives one empty item.
std::vector<std::string> CommaItems(std::string_view text) {
    std::vector<std::string> items;
    while (true) {
        const auto comma = text.find(',');
        items.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

std::vector<RegionTheme> ParseThemes(const std::string& text) {
    std::vector<RegionTheme> themes;
    // Items are trimmed before ParseTheme, so " Snow" parses; an empty item reaches ParseTheme
    // empty.
    for (const std::string& item : CommaItems(text))
        themes.push_back(ParseTheme(Trimmed(item)));
    return themes;
}

std::vector<RegionTheme> RegionThemes(const std::string& text, int regions) {
    const std::vector<RegionTheme> themes = ParseThemes(text);
    // A single theme is repeated, so "Snow" with 3 regions gives three Snow themes; two themes for
    // 3 regions throws.
    if (themes.size() == 1)
        return std::vector<RegionTheme>(static_cast<std::size_t>(regions), themes.front());
    if (static_cast<int>(themes.size()) != regions)
        throw std::runtime_error("--theme gives " + std::to_string(themes.size()) +
                                 " themes for a world of " + std::to_string(regions) +
                                 (regions == 1 ? " region" : " regions") +
                                 ": give one for every region, or one per region separated by "
                                 "commas");
    return themes;
}

void ListTypes(std::ostream& out, const std::vector<RegionTheme>& themes) {
    const std::vector<RegionTheme> listed = Distinct(themes);
    for (const RegionTheme theme : listed)
        for (const CatalogInfo& info : Catalogs(theme, !OnlyClassic(listed))) {
            std::string heading = info.Kind + " types:";
            // Capitalises only the first letter: "rock types:" becomes "Rock types:".
            heading.front() =
                static_cast<char>(std::toupper(static_cast<unsigned char>(heading.front())));
            out << heading << '\n';
            for (const std::string& name : info.Catalog.DisplayNames())
                out << "  " << name << '\n';
        }
}

void CheckTypeOptions(const TypeLists& lists, const std::vector<RegionTheme>& themes) {
    const std::vector<RegionTheme> used = Distinct(themes);
    for (const RegionTheme theme : used)
        for (const CatalogInfo& info : Catalogs(theme, !OnlyClassic(used)))
            SelectTypes(info, ForKind(lists, info.Object));
}

void SelectTypeOptions(const TypeLists& lists, TMainForm& form) {
    // When no type option is given, the form's selections stay untouched and the regions are never
    // read.
    if (std::ranges::none_of(ObjectKinds(), [&](const ObjectKindRow& kind) {
            return ForKind(lists, kind.Kind).has_value();
        }))
        return;
    std::vector<RegionTheme> themes;
    const TRegionList& regions = form.CurrentMap->Regions;
    for (int r = 0; r < regions.Count(); ++r)
        themes.push_back(regions.GetRegion(r).Theme);
    const std::vector<RegionTheme> used = Distinct(themes);
    for (const RegionTheme theme : used)
        for (const CatalogInfo& info : Catalogs(theme, !OnlyClassic(used))) {
            const std::optional<std::string>& list = ForKind(lists, info.Object);
            if (!list)
                continue;
            // The form's rows are the catalog's, in the catalog's order.
            const TypeSelection selection = SelectTypes(info, list);
            // Writes every row, so a type that is not listed is deselected rather than left as it
            // was.
            for (int row = 0; row < selection.RowCount(); ++row)
                form.SetTypeSelected(theme, info.Object, row, selection.IsSelected(row));
        }
}
