#pragma once

#include "map/region_list.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The shape of the tree the writer makes, known before anything is written,
// so that a run can check every path first and name what it may replace.

// The folders inside each region's folder, in the order they are made.
inline constexpr std::array<std::string_view, 6> RegionSubfolders = {
    "decals", "editor", "index", "lights", "objects", "terrain_nodes"};

// The files of each region's objects folder, in the order they are written.
inline constexpr std::array<std::string_view, 13> ObjectFileNames = {
    "actor.gas",     "command.gas",     "container.gas", "elevator.gas",        "emitter.gas",
    "generator.gas", "interactive.gas", "inventory.gas", "non_interactive.gas", "special.gas",
    "test.gas",      "trap.gas",        "ui.gas"};

// One folder or file of the tree, relative to the map folder, its names
// joined with "/".
struct TreeEntry {
    std::string Path;
    bool IsFolder = false;

    bool operator==(const TreeEntry&) const = default;
};

// Every folder and file a run makes for these regions, in the order it makes
// them; the map folder itself is not listed.
std::vector<TreeEntry> MapTree(const TRegionList& regions);

// Why a name would not make one folder of its own: Empty, Dots for "." or
// "..", Separator (with the character) for a name holding "/" or "\".
struct FolderNameFault {
    enum Kind { None, Empty, Dots, Separator } What = None;
    char Character = 0;
};
FolderNameFault FolderNameFaultOf(std::string_view name);

// Refuses region names that would not make one folder of their own inside
// the map's regions folder: an empty name, "." or "..", a name holding "/"
// or "\", and two regions of one name (without regard to case, as Windows
// compares names). Fails with a message naming the field and the reason.
void CheckRegionFolderNames(const TRegionList& regions);
