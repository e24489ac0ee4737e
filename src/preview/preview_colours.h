#pragma once

#include "map/theme.h"
#include "preview/preview_image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

// Every colour of the preview in one place. The names in PreviewColours are
// the Classic map's, which the preview has always used; ThemePalette holds
// what a region's theme changes: its ground, the node grid over it, the
// terraces' tints, the plants and the ramps. Cliffs, marks, borders and the
// scale bar are the same for every theme.

namespace PreviewColours {
inline constexpr Rgba Ground{176, 178, 128, 255};
inline constexpr Rgba GridLine{156, 158, 110, 255};
inline constexpr Rgba Rock{120, 120, 132, 255};
inline constexpr Rgba Tree{28, 84, 36, 255};
inline constexpr Rgba Foliage{132, 196, 56, 255};
inline constexpr Rgba Start{220, 32, 32, 255};
inline constexpr Rgba Clearing{250, 250, 240, 255};
inline constexpr Rgba ScaleBar{0, 0, 0, 255};
inline constexpr Rgba ScaleBack{255, 255, 255, 255};
inline constexpr Rgba Border{96, 56, 24, 255};
// The relief: each level's floors lighter than the one below, level 0 the
// ground; cliffs dark, lit or in shade by the way they face, a light lip
// along their top and a dark foot; ramps and their arrows uphill.
inline constexpr Rgba Levels[4] = {
    Ground, {198, 190, 134, 255}, {218, 202, 142, 255}, {238, 216, 154, 255}};
inline constexpr Rgba CliffLit{132, 110, 86, 255};
inline constexpr Rgba CliffHalfLit{108, 90, 72, 255};
inline constexpr Rgba CliffShade{84, 68, 56, 255};
inline constexpr Rgba Lip{242, 234, 204, 255};
inline constexpr Rgba Foot{52, 42, 34, 255};
inline constexpr Rgba Ramp{214, 190, 128, 255};
inline constexpr Rgba Arrow{150, 36, 20, 255};
} // namespace PreviewColours

// The colours a region's theme gives its part of the picture.
struct ThemePalette {
    Rgba Ground;
    Rgba GridLine;
    std::array<Rgba, 4> Levels; // level 0 is the ground
    Rgba Rock;
    Rgba Tree;
    Rgba Foliage;
    Rgba Ramp;
};

namespace PreviewColours {

// A shade darker than a ground, as much on a dark ground as on a light one:
// its grid lines.
constexpr Rgba Darker(Rgba ground) {
    const auto shade = [](std::uint8_t c) {
        return static_cast<std::uint8_t>(c > 20 ? c - 20 : 0);
    };
    return {shade(ground.R), shade(ground.G), shade(ground.B), 255};
}

// A terrace's floors: its ground 22 % of the way to a warm white per level,
// so that each level reads lighter than the one below on any ground.
constexpr Rgba Lifted(Rgba ground, int level) {
    const auto lift = [level](std::uint8_t c, int light) {
        return static_cast<std::uint8_t>(c + (light - c) * level * 22 / 100);
    };
    return {lift(ground.R, 255), lift(ground.G, 252), lift(ground.B, 240), 255};
}

// A theme's palette from its ground and the plants' and ramps' colours on it.
constexpr ThemePalette Derived(Rgba ground, Rgba rock, Rgba tree, Rgba foliage, Rgba ramp) {
    return {.Ground = ground,
            .GridLine = Darker(ground),
            .Levels = {ground, Lifted(ground, 1), Lifted(ground, 2), Lifted(ground, 3)},
            .Rock = rock,
            .Tree = tree,
            .Foliage = foliage,
            .Ramp = ramp};
}

// The plants keep their kind's colours, but where one would melt into a
// theme's ground or terraces it takes a nearby shade that stands apart: a
// brighter yellow-green foliage on fresh grass, darker trees and blue-grey
// rocks on forest floor and swamp, darker ramps on sand and straw.
inline constexpr Rgba SlateRock{112, 116, 156, 255};
inline constexpr Rgba DarkTree{16, 50, 24, 255};

// Indexed by RegionTheme.
inline constexpr ThemePalette ByTheme[ThemeCount] = {
    {Ground, GridLine, {Levels[0], Levels[1], Levels[2], Levels[3]}, Rock, Tree, Foliage, Ramp},
    // Grass: a fresh green.
    Derived({112, 164, 70, 255}, Rock, Tree, {210, 236, 60, 255}, Ramp),
    // Forest: a darker green.
    Derived({68, 104, 56, 255}, SlateRock, DarkTree, Foliage, Ramp),
    // Snow: white-blue.
    Derived({184, 200, 226, 255}, Rock, Tree, Foliage, Ramp),
    // Desert: sand.
    Derived({222, 196, 140, 255}, Rock, Tree, Foliage, {176, 140, 92, 255}),
    // Swamp: a dark olive.
    Derived({88, 92, 52, 255}, SlateRock, DarkTree, Foliage, Ramp),
    // Dry grass: straw.
    Derived({204, 188, 116, 255}, Rock, Tree, Foliage, {168, 136, 88, 255}),
};

} // namespace PreviewColours

// A theme's palette; a value that names no theme gets Classic's.
inline const ThemePalette& PaletteOf(RegionTheme theme) {
    const auto index = static_cast<std::size_t>(theme);
    return PreviewColours::ByTheme[index < std::size(PreviewColours::ByTheme) ? index : 0];
}
