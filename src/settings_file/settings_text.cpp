#include "settings_file/settings_text.h"

#include "form/relief_texts.h"
#include "map/catalog.h"
#include "map/region.h"
#include "map/whole_number.h"
#include "map/world.h"
#include "settings_file/file_keys.h"
#include "settings_file/given_checks.h"
#include "settings_file/key_depth.h"
#include "text/ascii.h"
#include "text/shown_text.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>

namespace {

constexpr std::int64_t MaxInt32 = std::numeric_limits<std::int32_t>::max();

// A key passed over, with its line.
struct Passed {
    std::size_t Line;
    std::string Key;
};

struct Reader {
    std::string_view Source;
    std::vector<Passed>& Ignored;
    GivenKeys& Given;

    [[noreturn]] void Fail(const toml::node& node, const std::string& key,
                           const std::string& problem) const {
        throw KeyFailure(Source, node.source().begin.line, key, problem);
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
        if (field == fields.end()) {
            reader.Ignored.push_back({name.source().begin.line, key});
        } else {
            reader.Given[key] = value.source().begin.line;
            field->Read(value, key);
        }
    }
}

std::string Text(const Reader& reader, const toml::node& node, const std::string& key) {
    const std::optional<std::string_view> text = node.value<std::string_view>();
    if (!node.is_string() || !text)
        reader.Fail(node, key, "must be a text in quotes");
    // No window or option can give one.
    if (text->find('\0') != std::string_view::npos)
        reader.Fail(node, key,
                    "cannot contain the character NUL (\\x00): file names and the map's files "
                    "end a text there");
    return std::string(*text);
}

// Lines broken by LF in the file are broken by CR LF in the form: every LF,
// so that a text the form held comes back exactly as it was written. (TOML
// reads a multi-line text's CR LF as LF.)
std::string MemoText(const Reader& reader, const toml::node& node, const std::string& key) {
    std::string result;
    for (const char c : Text(reader, node, key)) {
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

// What an edit of the window holds a number as.
enum class Edit { Whole, Metres };

// The text the window's edit would hold for the value, for the window's own
// reading to take or refuse: a whole number in digits, metres as the window
// shows them. Any other value as TOML spells it ("2.0", "true", "\"2\""),
// which no edit of a number takes; a list or a table in short.
std::string EditText(const toml::node& node, Edit edit) {
    if (const auto* whole = node.as_integer())
        return std::to_string(whole->get());
    if (const auto* real = node.as_floating_point(); real && edit == Edit::Metres)
        return MetresText(real->get());
    if (node.is_array())
        return "[...]";
    if (node.is_table())
        return "{...}";
    std::ostringstream spelled;
    spelled << toml::toml_formatter(node, toml::format_flags::allow_unicode_strings);
    return spelled.str();
}

// A setting read by the window's own reading of its edit; what that refuses
// is refused at the key, in its words: "The clumping must be from 0 to 100,
// not 150."
template <class Read>
auto AsTyped(const Reader& reader, const toml::node& node, const std::string& key, Read read) {
    try {
        return read();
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
    TRegion region;
    region.Name = "region_" + std::to_string(index + 1);
    return SettingsOf(region);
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

// One theme's list of each kind: for Classic the keys of [types] itself, for
// the others those of its table [types.<theme>].
std::vector<Field> ThemeTypeFields(const Reader& reader, RegionTheme theme, ThemeTypeNames& names) {
    const std::string prefix =
        theme == RegionTheme::Classic ? "" : std::string(ThemeName(theme)) + " ";
    std::vector<Field> fields;
    for (const ObjectKindRow& row : ObjectKinds())
        fields.push_back(
            {row.Key, [&reader, &names, &row, theme, kind_text = prefix + std::string(row.Name)](
                          const toml::node& value, const std::string& key) {
                 ForKind(names, row.Kind) =
                     TypeNames(reader, value, key, row.Types(theme), kind_text);
             }});
    return fields;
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

// The seed, the layout and the relief are what the window and the command
// line take as typed texts: each value goes into its edit's text and is read
// as the window reads the edits (ParseSeed, ParseLayoutTexts,
// ParseReliefTexts), so that a file takes what they take, with the same
// ranges, and says what they take in their words.
std::vector<Field> LayoutFields(const Reader& reader, FormSettings& s) {
    const auto typed = [&](std::string LayoutTexts::*text, auto setting, Edit edit) {
        return [&reader, &s, text, setting, edit](const toml::node& value, const std::string& key) {
            LayoutTexts texts;
            texts.*text = EditText(value, edit);
            s.Layout.*setting =
                AsTyped(reader, value, key, [&] { return ParseLayoutTexts(texts).*setting; });
        };
    };
    return {{"seed",
             [&](const toml::node& value, const std::string& key) {
                 s.Seed = AsTyped(reader, value, key,
                                  [&] { return ParseSeed(EditText(value, Edit::Whole)); });
             }},
            {"clumping", typed(&LayoutTexts::Clumping, &LayoutSettings::Clumping, Edit::Whole)},
            {"spacing", typed(&LayoutTexts::Spacing, &LayoutSettings::Spacing, Edit::Metres)},
            {"clearing", typed(&LayoutTexts::Clearing, &LayoutSettings::Clearing, Edit::Metres)},
            {"size_variation",
             typed(&LayoutTexts::SizeVariation, &LayoutSettings::SizeVariation, Edit::Whole)}};
}

std::vector<Field> ReliefFields(const Reader& reader, ReliefSettings& relief) {
    const auto typed = [&](std::string ReliefTexts::*text, std::int32_t ReliefSettings::*setting) {
        return [&reader, &relief, text, setting](const toml::node& value, const std::string& key) {
            ReliefTexts texts;
            texts.*text = EditText(value, Edit::Whole);
            relief.*setting =
                AsTyped(reader, value, key, [&] { return ParseReliefTexts(texts).*setting; });
        };
    };
    return {{"relief", typed(&ReliefTexts::Relief, &ReliefSettings::Relief)},
            {"levels", typed(&ReliefTexts::Levels, &ReliefSettings::Levels)},
            {"ramps", typed(&ReliefTexts::Ramps, &ReliefSettings::Ramps)},
            {"cliff_height", typed(&ReliefTexts::CliffHeight, &ReliefSettings::CliffHeight)}};
}

std::vector<Field> RegionFields(const Reader& reader, RegionSettings& region) {
    std::vector<Field> fields = {
        {"name", [&](const toml::node& value,
                     const std::string& key) { region.Name = Text(reader, value, key); }},
        {"description",
         [&](const toml::node& value, const std::string& key) {
             region.Description = MemoText(reader, value, key);
         }},
        {"theme", [&](const toml::node& value, const std::string& key) {
             const std::string name = Text(reader, value, key);
             try {
                 region.Theme = ParseTheme(name);
             } catch (const std::invalid_argument& failure) {
                 reader.Fail(value, key, failure.what());
             }
         }}};
    for (const ObjectKindRow& row : ObjectKinds())
        fields.push_back({row.Key, [&reader, &region, kind = row.Kind](const toml::node& value,
                                                                       const std::string& key) {
                              CoverageOf(region, kind) =
                                  static_cast<std::int32_t>(Whole(reader, value, key, 0, MaxInt32));
                          }});
    return fields;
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
        ReadTable(reader, entry, RegionTable(i), RegionFields(reader, region));
        regions.push_back(std::move(region));
        places.push_back(&entry);
    }
    return places;
}

} // namespace

SettingsFileContents ReadSettingsText(std::string_view text, std::string_view source,
                                      const FormSettings& base) {
    CheckKeyDepth(text, source);
    toml::table root;
    try {
        root = toml::parse(text, source);
    } catch (const toml::parse_error& failure) {
        throw SettingsFileError(std::string(source) + ":" +
                                std::to_string(failure.source().begin.line) + ": " +
                                ShownText(failure.description()));
    }

    SettingsFileContents contents{base, {}};
    FormSettings& s = contents.Settings;
    std::vector<Passed> ignored;
    GivenKeys given;
    const Reader reader{source, ignored, given};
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
    CheckGivenSettings(s, given, source);

    // Tables are read in the order of their names; the user reads lines.
    std::ranges::stable_sort(ignored, {}, &Passed::Line);
    for (const Passed& key : ignored)
        contents.Ignored.push_back(ShownText(key.Key) + " (line " + std::to_string(key.Line) + ")");
    return contents;
}
