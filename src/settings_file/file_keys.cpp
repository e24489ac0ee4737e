/*
 * Builds the key names that settings messages use and the error that names one. Theme keys are
 * lowercased with spaces as underscores, type lists sit under "types", and region tables are
 * counted from 1.
 */
#include "settings_file/file_keys.h"

#include "text/ascii.h"
#include "text/shown_text.h"

#include <algorithm>
#include <array>

const std::string& ThemeKey(RegionTheme theme) {
    // Filled once on the first call into a static, so the references handed out stay valid; a name
    // "Dry Grass" would become "dry_grass".
    static const std::array<std::string, ThemeCount> keys = [] {
        std::array<std::string, ThemeCount> all;
        for (const RegionTheme each : AllThemes) {
            std::string key = LowerAscii(ThemeName(each));
            std::ranges::replace(key, ' ', '_');
            all[static_cast<std::size_t>(each)] = key;
        }
        return all;
    }();
    return keys[static_cast<std::size_t>(theme)];
}

std::string TypesKey(RegionTheme theme, ObjectKind kind) {
    // Classic has no theme part: Classic rocks give "types.rocks".
    const std::string table = theme == RegionTheme::Classic ? "types" : "types." + ThemeKey(theme);
    return table + "." + std::string(KindRow(kind).Key);
}

std::string RegionTable(std::size_t index) {
    // Index 1 gives "region[2]", counting from 1 as a reader counts tables.
    return "region[" + std::to_string(index + 1) + "]";
}

std::string RegionKey(std::size_t index, std::string_view key) {
    return RegionTable(index) + "." + std::string(key);
}

SettingsFileError KeyFailure(std::string_view source, std::size_t line, std::string_view key,
                             std::string_view problem) {
    return SettingsFileError(std::string(source) + ":" + std::to_string(line) + ": " +
                             ShownText(key) + ": " + ShownText(problem));
}
