#pragma once

#include "map/theme.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A fixed list of object types: the name the user sees paired with the
// game's template name, in a fixed order.
class TCatalog {
public:
    using Entry = std::pair<std::string_view, std::string_view>; // display name, template

    // The display names must differ without regard to case: lookups by name
    // find the first row.
    explicit TCatalog(const std::vector<Entry>& entries);

    int Count() const { return static_cast<int>(Rows.size()); }
    // The row's display name; row is zero-based.
    std::string DisplayName(int row) const;
    // Every row's display name, in catalog order.
    std::vector<std::string> DisplayNames() const;
    // The template of the first row whose display name equals name without
    // regard to case, or the empty text.
    std::string TemplateFor(std::string_view name) const;

private:
    std::vector<std::string> Rows; // "display name=template"
};

// Classic's catalogs.
const TCatalog& RockTypes();
const TCatalog& TreeTypes();
const TCatalog& FoliageTypes();

// A theme's catalogs, each kind's as its row names it (map/object_kind.h):
// Classic's above, or for any other theme the templates the editor's maps of
// that theme use most, in that order (map/theme.h), each under the kind its
// name says (rock, tree, or a plant of the ground).
// Grass, Forest and Dry grass maps name no rock of their own; they lie on
// Classic's grass rocks.
const TCatalog& RockTypes(RegionTheme theme);
const TCatalog& TreeTypes(RegionTheme theme);
const TCatalog& FoliageTypes(RegionTheme theme);
