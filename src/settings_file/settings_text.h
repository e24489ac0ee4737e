#pragma once

#include "form/form_settings.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The settings file's text: a map's settings (FormSettings) as TOML, a small
// text a person can read and edit. Its tables:
//   [map]     name, display_name, description, author, copyright (texts)
//   [world]   columns, rows, region_width, region_height (whole numbers)
//   [types]   rocks, trees, foliage (lists of type names, as the lists show
//             them): Classic's; [types.snow], [types.dry_grass] and so on hold
//             the same three of another theme, written for the themes some
//             region has
//   [layout]  seed, clumping, spacing, clearing, size_variation
//   [relief]  relief, levels, ramps, cliff_height
//   [[region]] name, description, theme, rocks, trees, foliage: one table per
//             region, in the map's order; a table without a theme is Classic
// Texts are written in double quotes on one line, line breaks and control
// characters escaped, and read back exactly as they were. Descriptions keep
// their lines with LF in the file and CR LF in the form (which holds no LF
// of its own).

// A file that cannot be read: what() names the file, the line and the key
// and says what is wrong: "my.toml:12: layout.clumping: The clumping must be
// from 0 to 100, not 150." Whatever it quotes of the file, it shows as
// ShownText does (text/shown_text.h): a control character never
// reaches a terminal.
class SettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's whole text for settings, every key written, headed by a comment
// naming the program and its version. Metres are written as the window shows
// them ("2.5"), but for a number too small for a TOML reader to take its
// digits, which is written with an exponent ("1e-300"). TOML holds UTF-8 text
// only: a text that is not fails with std::invalid_argument "The author holds
// characters that are not UTF-8, and a settings file holds UTF-8 text only."
// (the window's texts are in the system's encoding, which on Windows is not
// UTF-8).
std::string SettingsFileText(const FormSettings& settings);

// What a file gives: base with every setting the file holds put in its
// place, and the keys this version does not know, passed over.
struct SettingsFileContents {
    FormSettings Settings;
    std::vector<std::string> Ignored; // each as "map.biome (line 4)", the key as ShownText shows it
};

// Reads text, naming the file `source` in messages. A setting the file leaves
// out keeps base's value, but for a listed region's theme, which is Classic
// when its table names none; the region list follows the world's size, regions
// the file does not list keeping base's or, when new, a new region's
// settings. Everything the file takes it writes (SettingsFileText) so that it
// reads back the same.
//
// Fails with SettingsFileError, and nothing read, on text nested too deep
// (CheckKeyDepth) or that is not TOML (its line), and otherwise at the line
// and key of the value:
// - a value of the wrong kind, or a world or region number outside its range;
// - a seed, layout or relief setting the window would refuse typed into its
//   edit (ParseSeed, ParseLayoutTexts, ParseReliefTexts), in their words:
//   "'2.0' is not a valid number of levels: give a whole number from 1 to 3",
//   "'-0' is not a valid clearing: ...";
// - a text holding NUL, which no window or option can give;
// - a theme ParseTheme refuses (in its words), a type name the theme's list
//   does not show, a world too large, more regions than the world holds;
// - what Generate would refuse of what the file gives (CheckGivenSettings,
//   settings_file/given_checks.h), in Generate's words: a region name, a map
//   text the game reads, the region size, a kind to place with no type
//   selected, more objects than a region holds.
SettingsFileContents ReadSettingsText(std::string_view text, std::string_view source,
                                      const FormSettings& base);
