#pragma once

#include "map/layout_settings.h"
#include "map/type_list.h"
#include "terrain/relief_settings.h"
#include "writer/map_texts.h"

#include <string>

// What a front end hands the Generate command: its texts as they stand when
// the user asks for a map, its three type lists and how to lay objects out.
struct GenerateInputs {
    MapTexts Texts;
    std::string HeightText; // converted as typed: "32", " 32", "$20"
    std::string WidthText;
    const TypeList* Rocks = nullptr;
    const TypeList* Trees = nullptr;
    const TypeList* Foliage = nullptr;
    LayoutSettings Layout; // the same for every region
    ReliefSettings Relief; // the world's relief, drawn across all its regions; flat unless set
};
