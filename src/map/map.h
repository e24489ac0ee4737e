#pragma once

#include "map/region_list.h"

#include <string>

class SettingsStore;

// One map: its texts and its regions.
struct TMap {
    TRegionList Regions;
    // The regions as a world of this many columns (map/world.h); one region
    // is a world of one.
    int WorldColumns = 1;
    std::string ScreenName;
    std::string Name;
    std::string Description;
    std::string Author;
    std::string Copyright;
};

// The world editor's key that holds the author and copyright the user saves
// maps under; relative to the current user's root.
inline constexpr const char* EditorSaveKeyPath =
    "Software\\Gas Powered Games\\SiegeEditor\\Dialogs\\Save_As_DSMod";
// Its values that a new map starts with.
inline constexpr const char* EditorAuthorValue = "Author";
inline constexpr const char* EditorCopyrightValue = "Copyright";

// Gives the map its default texts, reads Author and Copyright from the
// editor's key (creating the key, empty, when missing; "Your Name" and
// "Copyright 2002" when it can be neither opened nor created), and leaves
// exactly one new default region.
//
// A value of the wrong type fails with "Invalid data type for '<name>'"
// and one that vanishes while read with "Failed to get data for '<name>'";
// reading stops at that value, but the map still gets its one region, so a
// broken setting never leaves a map that cannot be generated.
void LoadDefaults(TMap& map, SettingsStore& settings);
