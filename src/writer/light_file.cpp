/*
 * Writes a region's lights file as a [lights] block. For themes that use the kit, the block holds
 * a sun and a fill directional light, both aimed in the frame of the region's target node; for
 * other themes it is left empty. Colour and intensity come from the theme's lighting. Only the sun
 * draws shadows, occludes geometry and runs on the timer.
 */
#include "writer/light_file.h"

#include "map/theme.h"
#include "writer/gas_file.h"
#include "writer/map_files.h"
#include "writer/value_text.h"

#include <string_view>

namespace {

// The sun's direction in the target node's frame, as outdoor regions saved
// by the editor have it; the fill shines from the opposite side at the same
// height.
struct Direction {
    double X, Y, Z;
};
constexpr Direction SunDirection{0.136836, 0.615662, -0.776039};
// X and Z are negated and Y is kept, so the fill faces the sun across the vertical axis at the
// same height.
constexpr Direction FillDirection{-SunDirection.X, SunDirection.Y, -SunDirection.Z};

// The editor writes a light's values one TAB and two spaces in, its
// direction's one TAB deeper; its blocks stand at whole TABs.
void Value(GasFile& f, int tabs, std::string_view text) {
    // Tabs, then the two spaces of a value line.
    f.Begin(tabs).append("  ").append(text);
    f.End();
}

void Number(GasFile& f, int tabs, std::string_view key, double value) {
    std::string& line = f.Begin(tabs);
    line.append("  f ").append(key).append(" = ");
    AppendSixDecimals(line, value);
    line += ';';
    f.End();
}

void WriteLight(GasFile& f, std::uint32_t id, const ThemeLight& light, bool sun,
                const Direction& direction, std::uint32_t node) {
    std::string& header = f.Begin(1);
    header += "[t:directional,n:light_0x";
    char digits[8];
    // PutHex8Lower's return value is the count of digits it wrote; the digits have no terminator,
    // so they are appended by that length.
    header.append(digits, PutHex8Lower(digits, id));
    header += ']';
    f.End();
    f.Line(1, "{");
    Value(f, 1, "b active = true;");
    Value(f, 1, "b affects_actors = true;");
    Value(f, 1, "b affects_items = true;");
    Value(f, 1, "b affects_terrain = true;");
    std::string& color = f.Begin(1);
    color += "  x color = 0x";
    AppendHex8(color, light.Color);
    color += ';';
    f.End();
    Value(f, 1, sun ? "b draw_shadow = true;" : "b draw_shadow = false;");
    Number(f, 1, "inner_radius", 0);
    Number(f, 1, "intensity", light.Intensity);
    Value(f, 1, sun ? "b occlude_geometry = true;" : "b occlude_geometry = false;");
    Value(f, 1, sun ? "b on_timer = true;" : "b on_timer = false;");
    Number(f, 1, "outer_radius", 0);
    f.Line(2, "[direction]");
    f.Line(2, "{");
    std::string& nodeLine = f.Begin(2);
    nodeLine += "  x node = 0x";
    AppendHex8(nodeLine, node);
    nodeLine += ';';
    f.End();
    Number(f, 2, "x", direction.X);
    Number(f, 2, "y", direction.Y);
    Number(f, 2, "z", direction.Z);
    f.Line(2, "}");
    f.Line(1, "}");
}

} // namespace

std::uint32_t LightId(int number, RegionLight light) {
    // Odd ids for suns, even for fills: region 1 gives 1 and 2, region 3 gives 5 and 6.
    return 2 * static_cast<std::uint32_t>(number) - (light == RegionLight::Sun ? 1 : 0);
}

void WriteLights(const TRegion& region, int number, const std::string& path, WriteQueue& out) {
    // The GasFile closes the file when the scope ends normally.
    GasFile f(path, out);
    f.Line(0, "[lights]");
    f.Line(0, "{");
    // Non-kit themes leave an empty [lights] block.
    if (UsesKit(region.Theme)) {
        const ThemeLighting lighting = LightingOf(region.Theme);
        const std::uint32_t node = TargetNodeId(region);
        WriteLight(f, LightId(number, RegionLight::Sun), lighting.Sun, true, SunDirection, node);
        WriteLight(f, LightId(number, RegionLight::Fill), lighting.Fill, false, FillDirection,
                   node);
    }
    f.Line(0, "}");
}
