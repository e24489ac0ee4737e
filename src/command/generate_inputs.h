#pragma once

#include "map/layout_settings.h"
#include "map/theme.h"
#include "map/type_list.h"
#include "terrain/relief_settings.h"
#include "writer/map_texts.h"

#include <array>
#include <string>

// The three type lists of one theme: rows are that theme's catalogs' display
// names (RockTypes(theme) and so on).
struct ThemeTypeLists {
    const TypeList* Rocks = nullptr;
    const TypeList* Trees = nullptr;
    const TypeList* Foliage = nullptr;
};

// What a front end hands the Generate command: its texts as they stand when
// the user asks for a map, the type lists of each theme and how to lay
// objects out.
struct GenerateInputs {
    MapTexts Texts;
    std::string HeightText; // converted as typed: "32", " 32", "$20"
    std::string WidthText;
    // Indexed by static_cast<int>(RegionTheme). Only the themes some region
    // has need their lists; a region whose theme's lists are missing fails.
    std::array<ThemeTypeLists, ThemeCount> Types{};
    LayoutSettings Layout; // the same for every region
    ReliefSettings Relief; // the world's relief, drawn across all its regions; flat unless set
};
