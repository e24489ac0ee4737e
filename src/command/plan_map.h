#pragma once

#include "map/layout.h"
#include "map/layout_settings.h"
#include "map/random_source.h"
#include "map/region_list.h"
#include "map/theme.h"
#include "map/type_list.h"
#include "terrain/relief_settings.h"
#include "terrain/terrain_plan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The plan of a map: its relief and where every region's objects stand,
// drawn from the random state before any node has an identifier. Generate
// builds the map's nodes from it and the preview draws it, so the picture
// shows the map the run writes.

// The three type lists of one theme: rows are that theme's catalogs' display
// names (RockTypes(theme) and so on).
struct ThemeTypeLists {
    const TypeList* Rocks = nullptr;
    const TypeList* Trees = nullptr;
    const TypeList* Foliage = nullptr;
};

// Each theme's lists, indexed by static_cast<int>(RegionTheme). Only the
// themes some region has need their lists.
using ThemeTypes = std::array<ThemeTypeLists, ThemeCount>;

// The lists of the region's theme. Fails, naming the region, when its theme
// is none ("Region '<name>' has no theme") or its lists were not given ("No
// type lists were given for the <theme> theme of region '<name>'").
const ThemeTypeLists& ListsOf(const ThemeTypes& types, const TRegion& region);

// What a map is planned from.
struct MapRequest {
    // The regions in world order, row by row, each at the size it is to
    // have, all of one size; only their names, themes, sizes and coverages
    // are read.
    const TRegionList& Regions;
    int Columns = 1; // regions across the world
    ThemeTypes Types{};
    LayoutSettings Layout{};      // the same for every region
    ReliefSettings Relief{};      // the world's, drawn across all its regions; flat unless set
    std::function<bool()> Stop{}; // asked now and then; never stops unless given
};

struct MapPlan {
    TerrainPlan Terrain;               // the world's relief, with the summary's figures
    std::vector<RegionLayout> Layouts; // one for each region, in order
    std::int64_t Objects = 0;          // placed, in every region
    std::int64_t NotPlaced = 0;        // the spacing and the clearing left no room for them
};

// Fails as PlanMap would before drawing anything: on a world the files
// cannot number (CheckWorldSize), relief settings out of range
// (CheckReliefSettings), then region by region on a theme without lists
// (ListsOf) and on what Generate refuses to lay out (CheckCanGenerate: a bad
// size, an empty selection with something to place, too many objects, a
// layout setting out of its range, a type not of the region's theme).
void CheckMapRequest(const MapRequest& request);

// Plans the world's relief (PlanTerrain) and then lays out each region in
// order on its ground, the regions one landscape: one forest field across
// their borders and one clearing round the map's start. The same request and
// random state give the same plan on every system. Draws from the random
// source only once the request passes CheckMapRequest.
//
// Fails as CheckMapRequest does; with StoppedReason within a moment of
// request.Stop saying so; as PlanTerrain and LayOut do when a part of the
// plan does not fit in memory, and with std::bad_alloc where neither says so.
MapPlan PlanMap(const MapRequest& request, RandomSource& random);
