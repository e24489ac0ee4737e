#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A region's theme: the ground's texture set, what grows on it and how
// densely, and the light over it. Classic is the map Terrasow has always
// written (its own grass mesh, catalogs and flat full light); every other
// theme builds on the game's generic terrain kit, whose meshes take their
// textures from the node's texture set. Densities and plant lists are counted
// from maps saved by the world editor.
enum class RegionTheme : std::uint8_t { Classic, Grass, Forest, Snow, Desert, Swamp, DryGrass };
inline constexpr int ThemeCount = 7;

// Every theme in the order the window lists them.
inline constexpr RegionTheme AllThemes[ThemeCount] = {
    RegionTheme::Classic, RegionTheme::Grass, RegionTheme::Forest,  RegionTheme::Snow,
    RegionTheme::Desert,  RegionTheme::Swamp, RegionTheme::DryGrass};

// "Classic", "Grass", "Forest", "Snow", "Desert", "Swamp", "Dry grass".
std::string_view ThemeName(RegionTheme theme);

// "Classic, Grass, Forest, Snow, Desert, Swamp, Dry grass": for messages.
std::string ThemeNamesText();

// The theme of that name, ignoring case, with '-' or '_' read as a space
// ("dry-grass", "DRY_GRASS"). Anything else fails with std::invalid_argument
// "'<name>' is not a theme: choose Classic, Grass, Forest, Snow, Desert,
// Swamp or Dry grass".
RegionTheme ParseTheme(std::string_view name);

// Whether the theme's nodes are the generic kit's (every theme but Classic).
inline bool UsesKit(RegionTheme theme) {
    return theme != RegionTheme::Classic;
}

// The node's texsetabbr: Classic and Grass "grs01", Forest "for01", Snow
// "sn02", Desert "dc01", Swamp "swp", Dry grass "grs02".
std::string_view TextureSet(RegionTheme theme);

// How densely the theme's objects stand, per 100 m² of floor. Classic has no
// density of its own.
struct ThemeDensity {
    double Trees = 0; // trees
    double All = 0;   // every object: trees, rocks and foliage
    // Of what is not a tree, the share that is rocks: the theme's rock
    // templates against its foliage templates in the editor maps' lists.
    double RockShare = 0;
};
ThemeDensity DensityOf(RegionTheme theme);

// A region's three coverages (object counts).
struct ThemeCoverages {
    std::int32_t Rocks = 0;
    std::int32_t Trees = 0;
    std::int32_t Foliage = 0;

    bool operator==(const ThemeCoverages&) const = default;
};

// The coverages that give a width x height region (4 m nodes) the theme's
// density, each rounded to the nearest whole object; Classic gives a new
// region's 60 rocks, 40 trees and 70 foliage. Sizes below 1 give none.
ThemeCoverages CoveragesFor(RegionTheme theme, std::int32_t width, std::int32_t height);

// One directional light of a themed region.
struct ThemeLight {
    std::uint32_t Color = 0xFFFFFFFF; // ARGB
    double Intensity = 1;
};

// The light over an outdoor region: a sun that casts shadows and a fill from
// the opposite side, and the node list's ambient levels.
struct ThemeLighting {
    ThemeLight Sun;
    ThemeLight Fill;
    double ActorAmbient = 0.35;
    double Ambient = 0.25;
    double ObjectAmbient = 0.30;
};
// For a theme that UsesKit; Classic keeps its flat full light and no lights.
ThemeLighting LightingOf(RegionTheme theme);
