#pragma once

#include "map/layout.h"
#include "map/layout_settings.h"
#include "map/object_kind.h"
#include "map/region.h"
#include "map/theme.h"
#include "terrain/relief_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TMainForm;

// One region of the list as the region panel keeps it.
struct RegionSettings {
    std::string Name;
    std::string Description;       // lines joined by CR LF
    std::int32_t RockCoverage = 0; // each kind's (CoverageOf)
    std::int32_t TreeCoverage = 0;
    std::int32_t FoliageCoverage = 0;
    RegionTheme Theme = RegionTheme::Classic;

    bool operator==(const RegionSettings&) const = default;
};

// The region's settings that the region panel shows.
RegionSettings SettingsOf(const TRegion& region);

// One theme's type selections: the selected rows' display names, in the
// lists' order, of each kind (ForKind).
struct ThemeTypeNames {
    std::vector<std::string> Rocks;
    std::vector<std::string> Trees;
    std::vector<std::string> Foliage;

    bool operator==(const ThemeTypeNames&) const = default;
};

// Everything of the window that decides the map a Generate makes, but the
// output folder (which belongs to the machine rather than to the map): the
// map's texts, the world and its regions, the type selections, the seed, the
// layout settings and the relief. Numbers are held as read, not as typed
// ("$20" is 32).
struct FormSettings {
    std::string MapName;
    std::string DisplayName;
    std::string Description; // lines joined by CR LF
    std::string Author;
    std::string Copyright;

    int WorldColumns = 1;
    int WorldRows = 1;
    std::int32_t RegionWidth = 32; // every region has the same size
    std::int32_t RegionHeight = 32;
    std::vector<RegionSettings> Regions; // WorldColumns x WorldRows, in the map's order

    // Every theme's type selections, indexed by static_cast<int>(RegionTheme),
    // whether or not a region has the theme.
    std::array<ThemeTypeNames, ThemeCount> Types;
    ThemeTypeNames& TypesOf(RegionTheme theme) { return Types[static_cast<std::size_t>(theme)]; }
    const ThemeTypeNames& TypesOf(RegionTheme theme) const {
        return Types[static_cast<std::size_t>(theme)];
    }

    std::uint32_t Seed = 0; // the random state the next Generate starts from
    LayoutSettings Layout;
    ReliefSettings Relief;

    bool operator==(const FormSettings&) const = default;
};

// The settings as the form holds them now. A text that Generate could not
// read fails here with the message Generate would give (std::invalid_argument):
// a world size, a region size, the seed, a layout or a relief setting.
FormSettings CollectSettings(const TMainForm& form);

// Types the settings into the form's controls, as a user would, so that every
// handler runs and the form ends as if the user had typed them: the map's
// texts (the output path follows the map name), the world size, each region's
// row and panel (its theme before its coverages), the region size, every
// theme's type selections, the seed, the layout and the relief. The preview is drawn once, at the
// end. Regions must hold WorldColumns x WorldRows entries and the settings must be ones
// CollectSettings could give (the settings file checks what it reads); type names that no row shows
// are passed over.
void ApplySettings(TMainForm& form, const FormSettings& settings);
