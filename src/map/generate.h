#pragma once

#include "map/layout.h"
#include "map/node_guids.h"
#include "map/random_source.h"
#include "map/region.h"
#include "map/stop_request.h"
#include "map/type_list.h"

#include <cstdint>
#include <functional>

// Building a region's nodes and objects: from a layout made beforehand (a
// map's plan lays out every region before any is built), or laid out and
// built in one go.

// What building a region from its layout draws on.
struct BuildSources {
    NodeGuids& Guids; // shared by every region of the map
    // The lists the layout's rows index: display names of the region's
    // theme's catalogs, RockTypes(theme) and so on.
    const TypeList& Rocks;
    const TypeList& Trees;
    const TypeList& Foliage;
    std::function<bool()> Stop{}; // asked now and then; never stops unless given
};

// Builds the region's Width x Height node grid from its layout: draws a GUID
// for each node in file order ((0,0), (0,1), ..., (1,0), ...), stands each
// laid object on its node with its row's template of the region's theme, and
// links neighbouring nodes' doors. The previous grid, objects and relief are
// discarded; the settings are not changed. The layout must be the region's,
// laid out at its size from these lists.
//
// Fails, leaving the region without nodes or objects, with NoMemoryText when
// the grid does not fit in memory, "Not enough memory for the <n> objects of
// region '<name>'" when the objects do not, and StoppedReason within a moment
// of sources.Stop saying so.
void BuildRegion(TRegion& region, const RegionLayout& layout, const BuildSources& sources);

// What a region's generation draws on besides the region itself.
struct GenerateSources {
    RandomSource& Random; // the program's one sequence; carries over between calls
    NodeGuids& Guids;     // shared by every region of the map
    // Rows are display names of the region's theme's catalogs: RockTypes(theme) and so on.
    const TypeList& Rocks;
    const TypeList& Trees;
    const TypeList& Foliage;
    LayoutSettings Layout{}; // the plain scatter unless set
    // Where the region lies in the world (its origin, the world's one field
    // and start) and, with relief, its floors: objects stand on floors only.
    // A lone region laid out on its own when not given.
    const RegionGround* Ground = nullptr;
    std::function<bool()> Stop{}; // asked now and then; never stops unless given
};

// Lays the region out (LayOut, map/layout.h) and builds it from its layout
// (BuildRegion): RockCoverage rocks, TreeCoverage trees and FoliageCoverage
// foliage objects (see ObjectCount) of the selected types on a linked grid of
// Width x Height nodes. The previous grid and objects are discarded; the
// settings are not changed. Returns how many objects found no room
// (RegionLayout::NotPlaced).
//
// Fails, leaving the region without nodes or objects and, but for running
// out of memory, before anything is drawn, with:
// - "Range check error" for a negative Width, or a negative Height with Width > 0;
// - a message naming the size when Width x Height does not fit in 32 bits or
//   the grid does not fit in memory, and "Not enough memory for the <n>
//   objects of region '<name>'" when the objects do not;
// - "Floating point division by zero" / "Invalid floating point operation"
//   for a grid without nodes;
// - "Region '<name>' (<theme>) has no rock type '<row>'" (tree, foliage) for
//   a selected row that names no type of the region's theme;
// - "Select at least one rock type." (tree, foliage) when a kind has
//   something to place and no row of its list is selected;
// - a message naming the limit and the coverage to lower when the three
//   counts add up to more than MaxRegionObjects;
// - a message naming a layout setting out of its range;
// - StoppedReason, within a moment of sources.Stop saying so.
std::int64_t Generate(TRegion& region, GenerateSources& sources);

// Fails as Generate would on the region's current settings with these lists
// and settings, without drawing or making anything: CheckCanLayOut's checks,
// then the selected rows' types against the region's theme.
void CheckCanGenerate(const TRegion& region, const LayoutSources& sources);
