#pragma once

#include "command/plan_map.h"
#include "map/layout_settings.h"
#include "terrain/relief_settings.h"
#include "writer/map_texts.h"

#include <string>

// What a front end hands the Generate command: its texts as they stand when
// the user asks for a map, the type lists of each theme and how to lay
// objects out.
struct GenerateInputs {
    MapTexts Texts;
    std::string HeightText; // converted as typed: "32", " 32", "$20"
    std::string WidthText;
    // Only the themes some region has need their lists; a region whose
    // theme's lists are missing fails.
    ThemeTypes Types{};
    LayoutSettings Layout; // the same for every region
    ReliefSettings Relief; // the world's relief, drawn across all its regions; flat unless set
};
