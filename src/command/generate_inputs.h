#pragma once

#include "map/type_list.h"
#include "writer/map_texts.h"

#include <string>

// What a front end hands the Generate command: its texts as they stand when
// the user asks for a map, and its three type lists.
struct GenerateInputs {
    MapTexts Texts;
    std::string HeightText; // converted as typed: "32", " 32", "$20"
    std::string WidthText;
    const TypeList* Rocks = nullptr;
    const TypeList* Trees = nullptr;
    const TypeList* Foliage = nullptr;
};
