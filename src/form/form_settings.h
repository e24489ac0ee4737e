#pragma once

#include "map/layout_settings.h"
#include "terrain/relief_settings.h"

#include <cstdint>
#include <string>
#include <vector>

class TMainForm;

// One region of the list as the region panel keeps it.
struct RegionSettings {
    std::string Name;
    std::string Description; // lines joined by CR LF
    std::int32_t RockCoverage = 0;
    std::int32_t TreeCoverage = 0;
    std::int32_t FoliageCoverage = 0;

    bool operator==(const RegionSettings&) const = default;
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

    // The selected rows' display names, in the lists' order.
    std::vector<std::string> RockTypes;
    std::vector<std::string> TreeTypes;
    std::vector<std::string> FoliageTypes;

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
// row and panel, the region size, the type lists, the seed, the layout and the
// relief. The preview is drawn once, at the end. Regions must hold WorldColumns x
// WorldRows entries and the settings must be ones CollectSettings could give
// (the settings file checks what it reads); type names that no row shows are
// passed over.
void ApplySettings(TMainForm& form, const FormSettings& settings);
