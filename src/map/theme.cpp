#include "map/theme.h"

#include "text/ascii.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

struct ThemeRow {
    RegionTheme Theme;
    std::string_view Name;
    std::string_view TextureSet;
    ThemeDensity Density;
    double FillIntensity;
};

// Densities: trees and all objects per 100 m² of floor in the editor's maps;
// the rock share counts the theme's rock templates against its foliage
// templates among the most used (snow 6 to 1, desert 3 to 7, swamp 1 to 9;
// the other lists name no rock).
constexpr ThemeRow Rows[ThemeCount] = {
    {RegionTheme::Classic, "Classic", "grs01", {}, 0},
    {RegionTheme::Grass, "Grass", "grs01", {2.6, 5.6, 0}, 0.7},
    {RegionTheme::Forest, "Forest", "for01", {6.0, 10.7, 0}, 0.7},
    {RegionTheme::Snow, "Snow", "sn02", {3.0, 6.2, 6.0 / 7.0}, 0.4},
    {RegionTheme::Desert, "Desert", "dc01", {0.7, 2.7, 3.0 / 10.0}, 0.7},
    {RegionTheme::Swamp, "Swamp", "swp", {0.8, 9.4, 1.0 / 10.0}, 0.4},
    {RegionTheme::DryGrass, "Dry grass", "grs02", {1.4, 4.1, 0}, 0.7},
};

const ThemeRow& RowOf(RegionTheme theme) {
    return Rows[static_cast<int>(theme)];
}

std::string Normalised(std::string_view name) {
    std::string text = LowerAscii(name);
    for (char& c : text)
        if (c == '-' || c == '_')
            c = ' ';
    return text;
}

} // namespace

std::string_view ThemeName(RegionTheme theme) {
    return RowOf(theme).Name;
}

std::string ThemeNamesText() {
    std::string text;
    for (const ThemeRow& row : Rows) {
        if (!text.empty())
            text += ", ";
        text += row.Name;
    }
    return text;
}

RegionTheme ParseTheme(std::string_view name) {
    const std::string wanted = Normalised(name);
    for (const ThemeRow& row : Rows)
        if (LowerAscii(row.Name) == wanted)
            return row.Theme;
    std::string choices;
    for (int k = 0; k < ThemeCount; ++k) {
        if (k > 0)
            choices += k + 1 == ThemeCount ? " or " : ", ";
        choices += Rows[k].Name;
    }
    throw std::invalid_argument("'" + std::string(name) + "' is not a theme: choose " + choices);
}

std::string_view TextureSet(RegionTheme theme) {
    return RowOf(theme).TextureSet;
}

ThemeDensity DensityOf(RegionTheme theme) {
    return RowOf(theme).Density;
}

ThemeCoverages CoveragesFor(RegionTheme theme, std::int32_t width, std::int32_t height) {
    if (!UsesKit(theme))
        return {60, 40, 70};
    if (width < 1 || height < 1)
        return {};
    const ThemeDensity density = DensityOf(theme);
    // Square metres over 100: a node is 4 m x 4 m.
    const double hundreds = static_cast<double>(width) * static_cast<double>(height) * 16 / 100;
    const auto count = [](double objects) {
        return static_cast<std::int32_t>(
            std::min<long long>(std::llround(objects), std::numeric_limits<std::int32_t>::max()));
    };
    ThemeCoverages coverages;
    coverages.Trees = count(density.Trees * hundreds);
    coverages.Rocks = count((density.All - density.Trees) * density.RockShare * hundreds);
    coverages.Foliage =
        std::max(0, count(density.All * hundreds) - coverages.Trees - coverages.Rocks);
    return coverages;
}

ThemeLighting LightingOf(RegionTheme theme) {
    ThemeLighting lighting;
    lighting.Fill = {0xFF808CE6, RowOf(theme).FillIntensity};
    if (theme == RegionTheme::Swamp) {
        // Two dim coloured lights: a murky yellow-green sun and a cold green fill.
        lighting.Sun = {0xFFC8C896, 0.4};
        lighting.Fill = {0xFF80A08C, 0.4};
    }
    return lighting;
}
