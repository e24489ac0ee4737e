#pragma once

#include "map/region_list.h"
#include "writer/map_texts.h"

// Refuses texts that would break the files the game reads, before anything
// is written. A quoted value ends at the next double quote, which cannot be
// escaped; a bare value ends at ";" and a brace opens or closes a block; a
// line break ends a bare value's line. The description may span lines.
// Fails with a message naming the field and the character.
void CheckGasTexts(const MapTexts& texts, const TRegionList& regions);
