#include "settings_file/settings_text.h"

#include "map/catalog.h"
#include "map/region.h"
#include "map/world.h"
#include "settings_file/key_depth.h"
#include "text/ascii.h"
#include "text/program_version.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>

namespace {

constexpr std::int64_t MaxInt32 = std::numeric_limits<std::int32_t>::max();

// ---- Writing -------------------------------------------------------------

// The form joins a memo's lines with CR LF; the file keeps a bare LF.
std::string WithLf(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

// Whether text is UTF-8 as TOML takes it: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3Fu);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

// Always in double quotes, as a person writing one would; lines and letters
// beyond ASCII as they are. A text TOML cannot hold is refused, naming what
// holds it, rather than written into a file that could not be read back.
std::string Quoted(std::string_view text, const std::string& what) {
    if (!IsUtf8(text))
        throw std::invalid_argument("The " + what +
                                    " holds characters that are not UTF-8, and a settings file "
                                    "holds UTF-8 text only.");
    std::ostringstream out;
    const toml::value<std::string> value{std::string(text)};
    out << toml::toml_formatter(value, toml::format_flags::allow_multi_line_strings |
                                           toml::format_flags::allow_unicode_strings);
    return out.str();
}

// A theme's key under [types]: "snow", "dry_grass". Kept for the program's
// life, as the readers' fields hold their keys as views.
const std::string& ThemeKey(RegionTheme theme) {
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

std::string NameList(const std::vector<std::string>& names) {
    if (names.empty())
        return "[]";
    std::string list = "[\n";
    for (const std::string& name : names)
        list += "    " + Quoted(name, "type name") + ",\n";
    return list + "]";
}

// ---- Reading -------------------------------------------------------------

// A key passed over, with its line.
struct Passed {
    std::size_t Line;
    std::string Key;
};

struct Reader {
    std::string_view Source;
    std::vector<Passed>& Ignored;

    [[noreturn]] void Fail(const toml::node& node, const std::string& key,
                           const std::string& problem) const {
        throw SettingsFileError(std::string(Source) + ":" +
                                std::to_string(node.source().begin.line) + ": " + key + ": " +
                                problem);
    }
};

// One key of a table and what its value gives.
struct Field {
    std::string_view Key;
    std::function<void(const toml::node& value, const std::string& key)> Read;
};

void ReadTable(const Reader& reader, const toml::node& node, const std::string& path,
               const std::vector<Field>& fields) {
    const toml::table* table = node.as_table();
    if (!table)
        reader.Fail(node, path, "must be a table, [" + path + "]");
    for (auto&& [name, value] : *table) {
        const std::string key = path + "." + std::string(name.str());
        const auto field = std::ranges::find(fields, name.str(), &Field::Key);
        if (field == fields.end())
            reader.Ignored.push_back({name.source().begin.line, key});
        else
            field->Read(value, key);
    }
}

std::string Text(const Reader& reader, const toml::node& node, const std::string& key) {
    const std::optional<std::string_view> text = node.value<std::string_view>();
    if (!node.is_string() || !text)
        reader.Fail(node, key, "must be a text in quotes");
    return std::string(*text);
}

// Lines broken by LF (or CR LF) in the file are broken by CR LF in the form.
std::string MemoText(const Reader& reader, const toml::node& node, const std::string& key) {
    const std::string text = WithLf(Text(reader, node, key));
    std::string result;
    for (const char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

std::int64_t Whole(const Reader& reader, const toml::node& node, const std::string& key,
                   std::int64_t min, std::int64_t max) {
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (!node.is_integer())
        reader.Fail(node, key, "must be " + range);
    const std::int64_t value = node.as_integer()->get();
    if (value < min || value > max)
        reader.Fail(node, key, "must be " + range + ", not " + std::to_string(value));
    return value;
}

double Number(const Reader& reader, const toml::node& node, const std::string& key) {
    if (node.is_integer())
        return static_cast<double>(node.as_integer()->get());
    if (!node.is_floating_point())
        reader.Fail(node, key, "must be a number, such as 2.5");
    return node.as_floating_point()->get();
}

// A value the engine checks with its own words: "The clumping must be from
// 0 to 100, not 150."
template <class Settings>
void CheckOne(const Reader& reader, const toml::node& node, const std::string& key,
              const Settings& settings, void (*check)(const Settings&)) {
    try {
        check(settings);
    } catch (const std::invalid_argument& failure) {
        reader.Fail(node, key, failure.what());
    }
}

// kind names the theme but for Classic's: "rock", "Snow rock".
std::vector<std::string> TypeNames(const Reader& reader, const toml::node& node,
                                   const std::string& key, const TCatalog& catalog,
                                   const std::string& kind) {
    const toml::array* list = node.as_array();
    if (!list)
        reader.Fail(node, key, "must be a list of " + kind + " type names in quotes");
    const std::vector<std::string> rows = catalog.DisplayNames();
    std::vector<std::string> names;
    for (const toml::node& item : *list) {
        const std::string name = Text(reader, item, key);
        const auto row = std::ranges::find_if(
            rows, [&](const std::string& shown) { return SameTextIgnoringCase(shown, name); });
        if (row == rows.end()) {
            std::string problem =
                "unknown " + kind + " type '" + name + "'; the " + kind + " types are: ";
            for (const std::string& shown : rows)
                problem += (&shown == &rows.front() ? "" : ", ") + shown;
            reader.Fail(item, key, problem);
        }
        if (std::ranges::find(names, *row) == names.end())
            names.push_back(*row);
    }
    return names;
}

// A region the world gains: as the window adds it.
RegionSettings NewRegion(std::size_t index) {
    const TRegion region;
    return {"region_" + std::to_string(index + 1),
            region.Description,
            region.RockCoverage,
            region.TreeCoverage,
            region.FoliageCoverage,
            region.Theme};
}

RegionSettings RegionOver(const FormSettings& base, std::size_t index) {
    return index < base.Regions.size() ? base.Regions[index] : NewRegion(index);
}

std::vector<Field> MapFields(const Reader& reader, FormSettings& s) {
    const auto text = [&](std::string FormSettings::*field) {
        return [&reader, &s, field](const toml::node& value, const std::string& key) {
            s.*field = Text(reader, value, key);
        };
    };
    return {{"name", text(&FormSettings::MapName)},
            {"display_name", text(&FormSettings::DisplayName)},
            {"description",
             [&](const toml::node& value, const std::string& key) {
                 s.Description = MemoText(reader, value, key);
             }},
            {"author", text(&FormSettings::Author)},
            {"copyright", text(&FormSettings::Copyright)}};
}

std::vector<Field> WorldFields(const Reader& reader, FormSettings& s, const toml::node*& where) {
    const auto count = [&](int FormSettings::*field) {
        return [&reader, &s, &where, field](const toml::node& value, const std::string& key) {
            s.*field = static_cast<int>(Whole(reader, value, key, 1, MaxWorldRegions));
            where = &value;
        };
    };
    const auto size = [&](std::int32_t FormSettings::*field) {
        return [&reader, &s, field](const toml::node& value, const std::string& key) {
            s.*field = static_cast<std::int32_t>(Whole(reader, value, key, 1, MaxInt32));
        };
    };
    return {{"columns", count(&FormSettings::WorldColumns)},
            {"rows", count(&FormSettings::WorldRows)},
            {"region_width", size(&FormSettings::RegionWidth)},
            {"region_height", size(&FormSettings::RegionHeight)}};
}

// One theme's three lists: for Classic the keys of [types] itself, for the
// others those of its table [types.<theme>].
std::vector<Field> ThemeTypeFields(const Reader& reader, RegionTheme theme, ThemeTypeNames& names) {
    const std::string prefix =
        theme == RegionTheme::Classic ? "" : std::string(ThemeName(theme)) + " ";
    const auto types = [&reader, &names, prefix](ObjectKind kind, const TCatalog& catalog,
                                                 const char* kind_name) {
        return [&reader, &names, kind, &catalog,
                kind_text = prefix + kind_name](const toml::node& value, const std::string& key) {
            names.Of(kind) = TypeNames(reader, value, key, catalog, kind_text);
        };
    };
    return {{"rocks", types(ObjectKind::Rock, RockTypes(theme), "rock")},
            {"trees", types(ObjectKind::Tree, TreeTypes(theme), "tree")},
            {"foliage", types(ObjectKind::Foliage, FoliageTypes(theme), "foliage")}};
}

// Classic's lists, as every file before themes held them, and a table for
// each other theme.
std::vector<Field> TypeFields(const Reader& reader, FormSettings& s) {
    std::vector<Field> fields =
        ThemeTypeFields(reader, RegionTheme::Classic, s.TypesOf(RegionTheme::Classic));
    for (const RegionTheme theme : AllThemes) {
        if (theme == RegionTheme::Classic)
            continue;
        fields.push_back({ThemeKey(theme),
                          [&reader, &s, theme](const toml::node& value, const std::string& key) {
                              ReadTable(reader, value, key,
                                        ThemeTypeFields(reader, theme, s.TypesOf(theme)));
                          }});
    }
    return fields;
}

std::vector<Field> LayoutFields(const Reader& reader, FormSettings& s) {
    LayoutSettings& layout = s.Layout;
    const auto whole = [&](int LayoutSettings::*field) {
        return [&reader, &layout, field](const toml::node& value, const std::string& key) {
            LayoutSettings one;
            one.*field = static_cast<int>(Whole(reader, value, key, 0, MaxInt32));
            CheckOne(reader, value, key, one, CheckLayoutSettings);
            layout.*field = one.*field;
        };
    };
    const auto metres = [&](double LayoutSettings::*field) {
        return [&reader, &layout, field](const toml::node& value, const std::string& key) {
            LayoutSettings one;
            one.*field = Number(reader, value, key);
            CheckOne(reader, value, key, one, CheckLayoutSettings);
            layout.*field = one.*field;
        };
    };
    return {{"seed",
             [&](const toml::node& value, const std::string& key) {
                 s.Seed = static_cast<std::uint32_t>(
                     Whole(reader, value, key, 0, std::numeric_limits<std::uint32_t>::max()));
             }},
            {"clumping", whole(&LayoutSettings::Clumping)},
            {"spacing", metres(&LayoutSettings::Spacing)},
            {"clearing", metres(&LayoutSettings::Clearing)},
            {"size_variation", whole(&LayoutSettings::SizeVariation)}};
}

std::vector<Field> ReliefFields(const Reader& reader, ReliefSettings& relief) {
    const auto whole = [&](std::int32_t ReliefSettings::*field) {
        return [&reader, &relief, field](const toml::node& value, const std::string& key) {
            ReliefSettings one;
            one.*field = static_cast<std::int32_t>(Whole(reader, value, key, 0, MaxInt32));
            CheckOne(reader, value, key, one, CheckReliefSettings);
            relief.*field = one.*field;
        };
    };
    return {{"relief", whole(&ReliefSettings::Relief)},
            {"levels", whole(&ReliefSettings::Levels)},
            {"ramps", whole(&ReliefSettings::Ramps)},
            {"cliff_height", whole(&ReliefSettings::CliffHeight)}};
}

std::vector<Field> RegionFields(const Reader& reader, RegionSettings& region) {
    const auto coverage = [&](std::int32_t RegionSettings::*field) {
        return [&reader, &region, field](const toml::node& value, const std::string& key) {
            region.*field = static_cast<std::int32_t>(Whole(reader, value, key, 0, MaxInt32));
        };
    };
    return {{"name", [&](const toml::node& value,
                         const std::string& key) { region.Name = Text(reader, value, key); }},
            {"description",
             [&](const toml::node& value, const std::string& key) {
                 region.Description = MemoText(reader, value, key);
             }},
            {"theme",
             [&](const toml::node& value, const std::string& key) {
                 const std::string name = Text(reader, value, key);
                 try {
                     region.Theme = ParseTheme(name);
                 } catch (const std::invalid_argument& failure) {
                     reader.Fail(value, key, failure.what());
                 }
             }},
            {"rocks", coverage(&RegionSettings::RockCoverage)},
            {"trees", coverage(&RegionSettings::TreeCoverage)},
            {"foliage", coverage(&RegionSettings::FoliageCoverage)}};
}

// The [[region]] tables, over the base's regions; their lines for the check
// of their number.
std::vector<const toml::node*> ReadRegions(const Reader& reader, const toml::node& node,
                                           const FormSettings& base,
                                           std::vector<RegionSettings>& regions) {
    const toml::array* list = node.as_array();
    if (!list)
        reader.Fail(node, "region", "must be a list of [[region]] tables");
    std::vector<const toml::node*> places;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const toml::node& entry = *list->get(i);
        RegionSettings region = RegionOver(base, i);
        // A table without the key comes from a file of before themes, all of
        // whose maps were Classic.
        region.Theme = RegionTheme::Classic;
        ReadTable(reader, entry, "region[" + std::to_string(i + 1) + "]",
                  RegionFields(reader, region));
        regions.push_back(std::move(region));
        places.push_back(&entry);
    }
    return places;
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
        const ThemeTypeNames& names = s.TypesOf(theme);
        text += "rocks = " + NameList(names.Rocks) + "\n";
        text += "trees = " + NameList(names.Trees) + "\n";
        text += "foliage = " + NameList(names.Foliage) + "\n";
    }

    text += "\n[layout]\n";
    text += "seed = " + std::to_string(s.Seed) + "\n";
    text += "clumping = " + std::to_string(s.Layout.Clumping) + "\n";
    text += "spacing = " + MetresText(s.Layout.Spacing) + "\n";
    text += "clearing = " + MetresText(s.Layout.Clearing) + "\n";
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
        text += "rocks = " + std::to_string(region.RockCoverage) + "\n";
        text += "trees = " + std::to_string(region.TreeCoverage) + "\n";
        text += "foliage = " + std::to_string(region.FoliageCoverage) + "\n";
    }
    return text;
}

SettingsFileContents ReadSettingsText(std::string_view text, std::string_view source,
                                      const FormSettings& base) {
    CheckKeyDepth(text, source);
    toml::table root;
    try {
        root = toml::parse(text, source);
    } catch (const toml::parse_error& failure) {
        throw SettingsFileError(std::string(source) + ":" +
                                std::to_string(failure.source().begin.line) + ": " +
                                std::string(failure.description()));
    }

    SettingsFileContents contents{base, {}};
    FormSettings& s = contents.Settings;
    std::vector<Passed> ignored;
    const Reader reader{source, ignored};
    const toml::node* worldPlace = nullptr;
    std::vector<RegionSettings> listed;
    std::vector<const toml::node*> regionPlaces;
    const std::vector<Field> tables = {
        {"map",
         [&](const toml::node& value, const std::string& key) {
             ReadTable(reader, value, key, MapFields(reader, s));
         }},
        {"world",
         [&](const toml::node& value, const std::string& key) {
             ReadTable(reader, value, key, WorldFields(reader, s, worldPlace));
         }},
        {"types",
         [&](const toml::node& value, const std::string& key) {
             ReadTable(reader, value, key, TypeFields(reader, s));
         }},
        {"layout",
         [&](const toml::node& value, const std::string& key) {
             ReadTable(reader, value, key, LayoutFields(reader, s));
         }},
        {"relief",
         [&](const toml::node& value, const std::string& key) {
             ReadTable(reader, value, key, ReliefFields(reader, s.Relief));
         }},
        {"region",
         [&](const toml::node& value, const std::string&) {
             regionPlaces = ReadRegions(reader, value, base, listed);
         }},
    };
    for (auto&& [name, value] : root) {
        const auto table = std::ranges::find(tables, name.str(), &Field::Key);
        if (table == tables.end())
            ignored.push_back({name.source().begin.line, std::string(name.str())});
        else
            table->Read(value, std::string(name.str()));
    }

    if (worldPlace) {
        try {
            CheckWorldSize(s.WorldColumns, s.WorldRows);
        } catch (const std::invalid_argument& failure) {
            reader.Fail(*worldPlace, "world", failure.what());
        }
    }
    const auto count =
        static_cast<std::size_t>(s.WorldColumns) * static_cast<std::size_t>(s.WorldRows);
    if (listed.size() > count)
        reader.Fail(*regionPlaces[count], "region",
                    "the file lists " + std::to_string(listed.size()) + " regions for a world of " +
                        std::to_string(s.WorldColumns) + " x " + std::to_string(s.WorldRows));
    s.Regions.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        s.Regions[i] = i < listed.size() ? listed[i] : RegionOver(base, i);

    // Tables are read in the order of their names; the user reads lines.
    std::ranges::stable_sort(ignored, {}, &Passed::Line);
    for (const Passed& key : ignored)
        contents.Ignored.push_back(key.Key + " (line " + std::to_string(key.Line) + ")");
    return contents;
}
