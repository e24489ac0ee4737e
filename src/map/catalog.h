#pragma once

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

const TCatalog& RockTypes();
const TCatalog& TreeTypes();
const TCatalog& FoliageTypes();
