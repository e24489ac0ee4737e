#pragma once

#include "map/region_list.h"
#include "writer/map_texts.h"

// Refuses texts that would break the files the game reads, before anything
// is written. A quoted value (description, display name) ends at the next
// double quote, which cannot be escaped, and "[[" or "]]" start or end raw
// text anywhere. A bare value (author, region name) also ends at ";", at a
// brace, at the end of its line, at a comment ("//", "/*") or at a quote,
// and loses spaces and tabs at its ends. Only the description may span
// lines. In a map of more than one region each region's name is also a block
// name in its neighbours' stitch helpers, so there it may hold only ASCII
// letters, digits, "_", "." and "-".
// Fails with a message naming the field and the characters, such as "The
// author cannot contain the characters //: the game would misread the map's
// files." or "The region name 'old mill' cannot contain a space: in a world
// ...".
void CheckGasTexts(const MapTexts& texts, const TRegionList& regions);
