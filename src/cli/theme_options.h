#pragma once

#include "map/theme.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class TMainForm;

// The command line's themes and types: --theme, --list-types and the three
// type lists, whose names must be types of every theme the regions have.

// The type options as given, one for each kind (ForKind); a list not given
// selects every type.
struct TypeLists {
    std::optional<std::string> Rocks;   // --rock-types
    std::optional<std::string> Trees;   // --tree-types
    std::optional<std::string> Foliage; // --foliage-types
};

// The parts of a comma-separated text, as they are.
std::vector<std::string> CommaItems(std::string_view text);

// The themes of a --theme text, in order. An unknown name throws
// std::invalid_argument naming it and listing the themes (ParseTheme).
std::vector<RegionTheme> ParseThemes(const std::string& text);

// One theme per region: one given for every region, or one per region in
// region order; any other count throws std::runtime_error.
std::vector<RegionTheme> RegionThemes(const std::string& text, int regions);

// Classic's lists under today's headings ("Rock types:"); any other theme's,
// or several themes', each under headings that name its theme ("Snow rock
// types:").
void ListTypes(std::ostream& out, const std::vector<RegionTheme>& themes);

// Throws std::runtime_error for a listed name that is not a type of one of
// the themes, naming the kind (and the theme once any is not Classic) and
// listing that kind's types. Empty items are skipped, so "" selects nothing.
void CheckTypeOptions(const TypeLists& lists, const std::vector<RegionTheme>& themes);

// The lists given, selected in the form for every theme its regions have;
// throws as CheckTypeOptions does.
void SelectTypeOptions(const TypeLists& lists, TMainForm& form);
