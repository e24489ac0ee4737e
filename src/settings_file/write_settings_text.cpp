#include "settings_file/settings_text.h"

#include "map/object_kind.h"
#include "settings_file/file_keys.h"
#include "text/program_version.h"
#include "text/utf8.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

// The longest number toml++ reads, in characters.
constexpr std::size_t LongestNumber = 128;

// The form joins a memo's lines with CR LF; the file keeps a bare LF.
std::string WithLf(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

// In double quotes on one line, as a person writing one would, with line
// breaks, quotes, backslashes and control characters escaped: a TOML
// multi-line text drops a line break that follows its opening quotes, so a
// text written as one would not read back the same. Letters beyond ASCII as
// they are. A text TOML cannot hold is refused, naming what holds it, rather
// than written into a file that could not be read back.
std::string Quoted(std::string_view text, const std::string& what) {
    if (!IsUtf8(text))
        throw std::invalid_argument("The " + what +
                                    " holds characters that are not UTF-8, and a settings file "
                                    "holds UTF-8 text only.");
    std::ostringstream out;
    const toml::value<std::string> value{std::string(text)};
    out << toml::toml_formatter(value, toml::format_flags::allow_unicode_strings);
    return out.str();
}

// Metres as the window shows them, which read back the same; but a number so
// small that its digits would be more than a TOML reader takes, with an
// exponent, which reads back the same too.
std::string MetresValue(double metres) {
    std::string text = MetresText(metres);
    if (text.size() <= LongestNumber)
        return text;
    char shortest[32];
    const auto result =
        std::to_chars(shortest, shortest + sizeof shortest, metres, std::chars_format::scientific);
    return std::string(shortest, result.ptr);
}

std::string NameList(const std::vector<std::string>& names) {
    if (names.empty())
        return "[]";
    std::string list = "[\n";
    for (const std::string& name : names)
        list += "    " + Quoted(name, "type name") + ",\n";
    return list + "]";
}

} // namespace

std::string SettingsFileText(const FormSettings& s) {
    std::string text = std::string("# Terrasow ") + ProgramVersion +
                       " settings. Open them in the window (Open settings...) or give them\n"
                       "# to terrasow-cli with --settings FILE; a key left out keeps its value.\n";
    text += "\n[map]\n";
    text += "name = " + Quoted(s.MapName, "map name") + "\n";
    text += "display_name = " + Quoted(s.DisplayName, "display name") + "\n";
    text += "description = " + Quoted(WithLf(s.Description), "description") + "\n";
    text += "author = " + Quoted(s.Author, "author") + "\n";
    text += "copyright = " + Quoted(s.Copyright, "copyright") + "\n";

    text += "\n[world]\n";
    text += "columns = " + std::to_string(s.WorldColumns) + "\n";
    text += "rows = " + std::to_string(s.WorldRows) + "\n";
    text += "region_width = " + std::to_string(s.RegionWidth) + "\n";
    text += "region_height = " + std::to_string(s.RegionHeight) + "\n";

    // Classic's lists always, as files have always held them; another
    // theme's only when a region has it.
    for (const RegionTheme theme : AllThemes) {
        const bool used = std::ranges::any_of(
            s.Regions, [theme](const RegionSettings& region) { return region.Theme == theme; });
        if (theme != RegionTheme::Classic && !used)
            continue;
        text +=
            theme == RegionTheme::Classic ? "\n[types]\n" : "\n[types." + ThemeKey(theme) + "]\n";
        for (const ObjectKindRow& row : ObjectKinds())
            text +=
                std::string(row.Key) + " = " + NameList(ForKind(s.TypesOf(theme), row.Kind)) + "\n";
    }

    text += "\n[layout]\n";
    text += "seed = " + std::to_string(s.Seed) + "\n";
    text += "clumping = " + std::to_string(s.Layout.Clumping) + "\n";
    text += "spacing = " + MetresValue(s.Layout.Spacing) + "\n";
    text += "clearing = " + MetresValue(s.Layout.Clearing) + "\n";
    text += "size_variation = " + std::to_string(s.Layout.SizeVariation) + "\n";

    text += "\n[relief]\n";
    text += "relief = " + std::to_string(s.Relief.Relief) + "\n";
    text += "levels = " + std::to_string(s.Relief.Levels) + "\n";
    text += "ramps = " + std::to_string(s.Relief.Ramps) + "\n";
    text += "cliff_height = " + std::to_string(s.Relief.CliffHeight) + "\n";

    for (std::size_t r = 0; r < s.Regions.size(); ++r) {
        const RegionSettings& region = s.Regions[r];
        const std::string number = std::to_string(r + 1);
        text += "\n[[region]]\n";
        text += "name = " + Quoted(region.Name, "name of region " + number) + "\n";
        text += "description = " +
                Quoted(WithLf(region.Description), "description of region " + number) + "\n";
        text += "theme = " + Quoted(ThemeName(region.Theme), "theme") + "\n";
        for (const ObjectKindRow& row : ObjectKinds())
            text +=
                std::string(row.Key) + " = " + std::to_string(CoverageOf(region, row.Kind)) + "\n";
    }
    return text;
}
