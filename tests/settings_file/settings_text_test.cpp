/*
 * Tests the round trip between FormSettings and the TOML settings text. SettingsFileText writes a
 * form's settings as text. ReadSettingsText reads a text over a base FormSettings, keeps the
 * base's value for every key the text leaves out, and names unknown keys in Ignored. Plain and
 * Unusual build the two forms that most tests write or read over. Read and FailureOf wrap the
 * reader so that a table of cases can compare whole messages, each starting with the file name,
 * line and key.
 */
#include "map/catalog.h"
#include "settings_file/settings_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The settings of a reset form with one region: every theme's lists whole.
FormSettings Plain() {
    FormSettings s;
    s.MapName = "my_map";
    s.DisplayName = "My Map";
    s.Description = "This is my map.";
    s.Author = "Your Name";
    s.Copyright = "Copyright 2002";
    // The three numbers are the rock, tree and foliage coverages. The coverage case near the end
    // shows this: with trees set to 2000000, region_1's sum is 2000000 + 60 + 70 = 2000130.
    s.Regions = {{"region_1", "This is my region.", 60, 40, 70}};
    // Every theme gets its full catalog lists, so no list is empty whichever theme a region is
    // given, and the empty-list refusal never fires on this base.
    for (const RegionTheme theme : AllThemes)
        s.TypesOf(theme) = {RockTypes(theme).DisplayNames(), TreeTypes(theme).DisplayNames(),
                            FoliageTypes(theme).DisplayNames()};
    // A fixed seed keeps two calls of Plain equal under operator==, which the tests compare
    // against.
    s.Seed = 12345;
    return s;
}

// Everything away from its default, with the texts a file must take care of;
// a map Generate would make.
FormSettings Unusual() {
    FormSettings s;
    s.MapName = "old_mill";
    s.DisplayName = "The Old Mill";
    // CR LF line ends, an empty line, leading spaces and a '#' that must stay text all have to
    // survive writing and reading.
    s.Description = "First line.\r\n\r\n  Third line, # not a comment\r\n";
    s.Author = "Jane Doe";
    // A quote and a backslash must be escaped when written; TheTextIsOneForAPersonToRead looks for
    // the escaped line.
    s.Copyright = "The \"Old\" Mill \\ 2";
    // 3 x 2 gives six regions, which is the count the loop below fills.
    s.WorldColumns = 3;
    s.WorldRows = 2;
    s.RegionWidth = 24;
    s.RegionHeight = 40;
    for (int r = 1; r <= 6; ++r) {
        // Appended rather than added: GCC 12 warns wrongly of "text" + string.
        const std::string number = std::to_string(r);
        // Region descriptions use CR LF as the form's memos do. The written text must still hold
        // no CR at all.
        s.Regions.push_back({std::string("r").append(number),
                             std::string("Region\r\nnumber ").append(number), 0, 10 * r, 0});
    }
    // Classic's rock list is empty: only the other themes' regions have rocks.
    s.Regions[1].Theme = RegionTheme::Snow;
    // Regions 1 and 4 are the only ones with rocks, so only their themes need a non-empty rock
    // list.
    s.Regions[1].RockCoverage = 7;
    s.Regions[4].Theme = RegionTheme::DryGrass;
    s.Regions[4].RockCoverage = 9;
    // Classic keeps no rocks, trees 0 and 2, and foliage 1. The empty rock list is allowed because
    // every Classic region has a rock coverage of 0.
    s.TypesOf(RegionTheme::Classic) = {{},
                                       {TreeTypes().DisplayName(0), TreeTypes().DisplayName(2)},
                                       {FoliageTypes().DisplayName(1)}};
    const RegionTheme snow = RegionTheme::Snow;
    // Snow has one rock, all trees and no foliage. The empty foliage list passes because the Snow
    // region's foliage coverage is 0.
    s.TypesOf(snow) = {{RockTypes(snow).DisplayName(4)}, TreeTypes(snow).DisplayNames(), {}};
    const RegionTheme dry = RegionTheme::DryGrass;
    s.TypesOf(dry) = {RockTypes(dry).DisplayNames(),
                      {TreeTypes(dry).DisplayName(1)},
                      {FoliageTypes(dry).DisplayName(0)}};
    // The largest 32-bit unsigned value, written out in full as "seed = 4294967295".
    s.Seed = 4294967295u;
    // A spacing of 2.5 and a clearing of 0.1 are written as "spacing = 2.5" and "clearing = 0.1",
    // with no rounding noise.
    s.Layout = {70, 2.5, 0.1, 30};
    // The first value is written as "relief = 60" under [relief].
    s.Relief = {60, 2, 3, 8};
    return s;
}

// The file name "my.toml" is the prefix every failure message below starts with.
SettingsFileContents Read(const std::string& text, const FormSettings& base = Plain()) {
    return ReadSettingsText(text, "my.toml", base);
}

// Returns "no failure" when the read succeeds, so a message of the wrong kind shows up as a plain
// text mismatch.
std::string FailureOf(const std::string& text) {
    try {
        Read(text);
    } catch (const SettingsFileError& failure) {
        return failure.what();
    }
    return "no failure";
}

// The type lists of a theme no region has are not written: those keep the
// base's, and change no map.
TEST(SettingsTextTest, WhatIsWrittenReadsBackExactlyOverAnyBase) {
    // Each of the two forms is written once, then read over each of the two bases: four pairs in
    // all.
    for (const FormSettings& settings : {Plain(), Unusual()}) {
        const std::string text = SettingsFileText(settings);
        for (const FormSettings& base : {Plain(), Unusual()}) {
            FormSettings expected = settings;
            // Classic's lists are always written. Any other theme's lists are written only when
            // some region has that theme; otherwise the base's lists stay.
            for (const RegionTheme theme : AllThemes)
                if (theme != RegionTheme::Classic &&
                    std::ranges::none_of(settings.Regions, [theme](const RegionSettings& region) {
                        return region.Theme == theme;
                    }))
                    expected.TypesOf(theme) = base.TypesOf(theme);
            const SettingsFileContents read = Read(text, base);
            // Streaming the text shows the whole file when the comparison fails.
            EXPECT_EQ(read.Settings, expected) << text;
            // The writer writes only keys the reader knows, so a written file never has ignored
            // keys.
            EXPECT_TRUE(read.Ignored.empty());
        }
    }
}

// A file of before themes: its one type list of each kind is Classic's, and
// its regions are Classic whatever the form held.
TEST(SettingsTextTest, AFileOfBeforeThemesReadsAsClassic) {
    // The old format has a single [types] table with no theme sub-tables, and [[region]] tables
    // with no theme key.
    const std::string old = "[world]\ncolumns = 3\n"
                            "[types]\nrocks = [\"" +
                            RockTypes().DisplayName(1) +
                            "\"]\n"
                            "[[region]]\nname = \"a\"\nrocks = 3\n"
                            "[[region]]\nname = \"b\"\n";
    // columns = 3 leaves the base's rows of 2, so the world stays 3 x 2 with six regions.
    FormSettings base = Unusual();
    // The base's Swamp region shows that a listed region of the old file becomes Classic rather
    // than keeping the base's theme.
    base.Regions[0].Theme = RegionTheme::Swamp;
    const SettingsFileContents read = Read(old, base);
    ASSERT_EQ(read.Settings.Regions.size(), 6u) << "the base's world of 3 x 2";
    EXPECT_EQ(read.Settings.Regions[0].Theme, RegionTheme::Classic);
    EXPECT_EQ(read.Settings.Regions[1].Theme, RegionTheme::Classic) << "the base's was Snow";
    // Only the first two regions are listed. Region 4 is untouched and keeps the base's DryGrass.
    EXPECT_EQ(read.Settings.Regions[4].Theme, RegionTheme::DryGrass) << "not listed: the base's";
    EXPECT_EQ(read.Settings.TypesOf(RegionTheme::Classic).Rocks,
              std::vector<std::string>{RockTypes().DisplayName(1)});
    // Snow's lists are not in the file, so they stay the base's.
    EXPECT_EQ(read.Settings.TypesOf(RegionTheme::Snow), base.TypesOf(RegionTheme::Snow));
    EXPECT_TRUE(read.Ignored.empty());
}

TEST(SettingsTextTest, ThemesAreReadInAnySpellingParseThemeTakes) {
    // With trees = 0, the dry-grass region places no trees, so the empty trees list in
    // [types.dry_grass] is not refused. columns = 3 over Plain's rows gives three regions.
    const FormSettings read = Read("[world]\ncolumns = 3\n"
                                   "[[region]]\ntheme = \"dry-grass\"\ntrees = 0\n"
                                   "[[region]]\ntheme = \"SNOW\"\n"
                                   "[[region]]\ntheme = \"Classic\"\n"
                                   "[types.dry_grass]\ntrees = []\n")
                                  .Settings;
    ASSERT_EQ(read.Regions.size(), 3u);
    EXPECT_EQ(read.Regions[0].Theme, RegionTheme::DryGrass);
    EXPECT_EQ(read.Regions[1].Theme, RegionTheme::Snow);
    EXPECT_EQ(read.Regions[2].Theme, RegionTheme::Classic);
    EXPECT_TRUE(read.TypesOf(RegionTheme::DryGrass).Trees.empty());
    // [types.dry_grass] sets only trees. Its rocks and foliage keep Plain's lists.
    EXPECT_EQ(read.TypesOf(RegionTheme::DryGrass).Rocks,
              Plain().TypesOf(RegionTheme::DryGrass).Rocks)
        << "a key left out keeps the base's";
}

TEST(SettingsTextTest, TheTextIsOneForAPersonToRead) {
    const std::string text = SettingsFileText(Unusual());
    // "rocks = []" is Classic's empty list. "[types.snow]\nrocks = [\n" shows a non-empty list
    // written one entry per line.
    for (const char* line :
         {"[map]\n", "name = \"old_mill\"\n", "copyright = \"The \\\"Old\\\" Mill \\\\ 2\"\n",
          "[world]\n", "columns = 3\n", "region_width = 24\n", "rocks = []\n",
          "seed = 4294967295\n", "[relief]\nrelief = 60\n", "spacing = 2.5\n", "clearing = 0.1\n",
          "[[region]]\nname = \"r2\"\n", "theme = \"Snow\"\n", "theme = \"Dry grass\"\n",
          "theme = \"Classic\"\n", "[types.snow]\nrocks = [\n", "[types.dry_grass]\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // The CR LF in Unusual's descriptions must not reach the file as CR.
    EXPECT_EQ(text.find('\r'), std::string::npos) << "lines end in LF, descriptions included";
    // Consistent with the round-trip rule: a theme no region has gets no [types.*] table.
    EXPECT_EQ(text.find("[types.desert]"), std::string::npos) << "no region is desert";
    // The text opens with a fixed '#' comment line.
    EXPECT_TRUE(text.starts_with("# Terrasow ")) << text;
}

TEST(SettingsTextTest, ATextThatIsNotUtf8IsRefusedByName) {
    // Why labels the case, Settings is what is written, and Message is the start of the expected
    // refusal.
    struct Case {
        const char* Why;
        FormSettings Settings;
        std::string Message;
    };
    FormSettings latin1 = Plain();
    // Refused when written, not when read, so a file that could not be read back is never
    // produced.
    latin1.Author = "M\xFCller"; // a Windows code page's u umlaut
    FormSettings halfLetter = Plain();
    // A lead byte with nothing after it: the region's name ends mid-character.
    halfLetter.Regions[0].Name = "caf\xC3";
    FormSettings surrogate = Plain();
    surrogate.Description = "\xED\xA0\x80";
    const std::vector<Case> cases = {
        {"a letter of an 8-bit code page", latin1, "The author holds"},
        {"a letter cut short", halfLetter, "The name of region 1 holds"},
        {"a surrogate, which UTF-8 never holds", surrogate, "The description holds"},
    };
    // Every case must throw std::invalid_argument. If writing returns, the case is marked failed.
    for (const Case& c : cases) {
        try {
            SettingsFileText(c.Settings);
            ADD_FAILURE() << c.Why << ": written";
        } catch (const std::invalid_argument& failure) {
            // The message names the field (the author, the description, or region 1's name,
            // counted from 1), then a fixed sentence.
            EXPECT_EQ(std::string(failure.what()),
                      c.Message + " characters that are not UTF-8, and a settings file holds "
                                  "UTF-8 text only.")
                << c.Why;
        }
    }
    FormSettings utf8 = Plain();
    utf8.Author = "M\xC3\xBCller \xF0\x9F\x8C\xB2";
    // Valid multi-byte UTF-8 passes through writing and reading byte for byte.
    EXPECT_EQ(Read(SettingsFileText(utf8)).Settings.Author, utf8.Author) << "kept as it is";
}

TEST(SettingsTextTest, WhatTheFileLeavesOutKeepsTheBase) {
    // Only the seed is given. The world, the six regions and every type list come from Unusual
    // unchanged.
    const SettingsFileContents read = Read("[layout]\nseed = 7\n", Unusual());
    FormSettings expected = Unusual();
    expected.Seed = 7;
    EXPECT_EQ(read.Settings, expected);
}

TEST(SettingsTextTest, TheRegionListFollowsTheWorld) {
    struct Case {
        const char* Why;
        std::string Text;
        std::vector<std::string> Names;
        // -1 means the case has no second region whose rocks can be checked.
        std::int32_t SecondRocks;
    };
    // Plain's base has one region, region_1. Regions the world adds get the default name region_N
    // and a rock coverage of 60.
    const std::vector<Case> cases = {
        {"a region the file does not list is a new region",
         "[world]\ncolumns = 2\n",
         {"region_1", "region_2"},
         60},
        {"listed regions take the file's settings over the base's",
         "[world]\ncolumns = 2\n[[region]]\nname = \"a\"\n[[region]]\nrocks = 5\n",
         {"a", "region_2"},
         5},
        {"a smaller world drops the last regions",
         "[world]\ncolumns = 1\nrows = 1\n",
         {"region_1"},
         -1},
    };
    for (const Case& c : cases) {
        const FormSettings read = Read(c.Text).Settings;
        std::vector<std::string> names;
        for (const RegionSettings& region : read.Regions)
            names.push_back(region.Name);
        EXPECT_EQ(names, c.Names) << c.Why;
        // Without the size guard, Regions[1] would read past a one-region list.
        if (c.SecondRocks >= 0 && read.Regions.size() > 1) {
            EXPECT_EQ(read.Regions[1].RockCoverage, c.SecondRocks) << c.Why;
        }
    }
}

TEST(SettingsTextTest, TypeNamesAreTakenInAnyCase) {
    // Catalog index 1 is used, since Classic's rock catalog is not empty here.
    const std::string name = RockTypes().DisplayName(1);
    std::string shouted = name;
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const FormSettings read =
        Read("[types]\nrocks = [\"" + shouted + "\", \"" + name + "\"]\n").Settings;
    // Both spellings match one catalog entry. The list keeps the catalog's spelling once, not two
    // entries.
    EXPECT_EQ(read.TypesOf(RegionTheme::Classic).Rocks, std::vector<std::string>{name})
        << "the list's spelling, once";
}

TEST(SettingsTextTest, KeysOfANewerVersionArePassedOverAndNamed) {
    const SettingsFileContents read = Read("theme = \"desert\"\n"
                                           "[map]\nname = \"kept\"\nlanguage = \"en\"\n"
                                           "[layout]\nseed = 9\n[layout.erosion]\nstrength = 3\n"
                                           "[[region]]\nrocks = 1\nwater = 0.5\n"
                                           "[weather]\nrain = true\n");
    EXPECT_EQ(read.Settings.MapName, "kept");
    EXPECT_EQ(read.Settings.Seed, 9u);
    // The known keys around the unknown ones are still read.
    EXPECT_EQ(read.Settings.Regions[0].RockCoverage, 1);
    // Region tables are counted from 1, and the key is named with the table's path.
    EXPECT_EQ(read.Ignored,
              (std::vector<std::string>{"theme (line 1)", "map.language (line 4)",
                                        "layout.erosion (line 7)", "region[1].water (line 11)",
                                        "weather (line 12)"}));
}

TEST(SettingsTextTest, AFileThatCannotBeReadSaysWhereAndWhy) {
    struct Case {
        const char* Why;
        std::string Text;
        std::string Message; // the failure's start
    };
    // Each of these builds nests 100000 levels, far past the 64 levels the deep-key message names.
    // The reader must end with a located failure.
    std::string deepKey = "a";
    for (int i = 0; i < 100000; ++i)
        deepKey += ".a";
    deepKey += " = 1\n";
    std::string deepList = "a = ";
    deepList.append(100000, '[');
    std::string deepTables = "a = ";
    for (int i = 0; i < 100000; ++i)
        deepTables += "{b = ";
    const std::vector<Case> cases = {
        {"not TOML", "[map]\nname = \"x\n", "my.toml:2: "},
        {"a text where a number belongs", "[world]\n\ncolumns = \"3\"\n",
         "my.toml:3: world.columns: must be a whole number from 1 to 4095"},
        {"a number out of its range", "[world]\nregion_width = 0\n",
         "my.toml:2: world.region_width: must be a whole number from 1 to 2147483647, not 0"},
        {"the engine's own range, in its words", "[layout]\nclumping = 150\n",
         "my.toml:2: layout.clumping: The clumping must be from 0 to 100, not 150."},
        {"metres out of range", "[layout]\nclearing = 1000.5\n",
         "my.toml:2: layout.clearing: The clearing must be from 0 to 1000 metres, not 1000.5."},
        {"the relief's range, in the engine's words", "[relief]\nlevels = 4\n",
         "my.toml:2: relief.levels: The levels must be from 1 to 3, not 4."},
        {"a type no list shows", "[types]\ntrees = [\n  \"Nope\",\n]\n",
         "my.toml:3: types.trees: unknown tree type 'Nope'; the tree types are: "},
        {"a type of another theme",
         "[types.snow]\nrocks = [\"" + RockTypes().DisplayName(0) + "\"]\n",
         "my.toml:2: types.snow.rocks: unknown Snow rock type '" + RockTypes().DisplayName(0) +
             "'; the Snow rock types are: Cave Rocks - 1, "},
        {"a theme's lists that are no table", "[types]\nsnow = 3\n",
         "my.toml:2: types.snow: must be a table, [types.snow]"},
        {"a theme that is none", "[[region]]\n\ntheme = \"Tundra\"\n",
         "my.toml:3: region[1].theme: 'Tundra' is not a theme: choose Classic, Grass, Forest, "
         "Snow, Desert, Swamp or Dry grass"},
        {"a theme that is no text", "[[region]]\ntheme = 3\n",
         "my.toml:2: region[1].theme: must be a text in quotes"},
        {"a table that is no table", "map = 3\n", "my.toml:1: map: must be a table, [map]"},
        {"regions that are no list of tables", "region = 3\n",
         "my.toml:1: region: must be a list of [[region]] tables"},
        {"a description that is no text", "[[region]]\ndescription = 5\n",
         "my.toml:2: region[1].description: must be a text in quotes"},
        {"more regions than the world holds",
         "[world]\ncolumns = 1\n[[region]]\n[[region]]\nname = \"b\"\n",
         "my.toml:4: region: the file lists 2 regions for a world of 1 x 1"},
        {"a world too large", "[world]\ncolumns = 100\nrows = 100\n",
         "my.toml:3: world: A world may hold at most 4095 regions"},
        {"keys nested without end", deepKey, "my.toml:1: keys and lists nested more than 64 deep"},
        {"lists nested without end", deepList, "my.toml:1: "},
        {"inline tables nested without end", deepTables, "my.toml:1: "},
        {"not UTF-8", "[map]\nname = \"\xFC\"\n", "my.toml:2: "},
    };
    // Only the start is compared, because parser messages and type-list messages carry text after
    // it that these cases do not fix.
    for (const Case& c : cases)
        EXPECT_TRUE(FailureOf(c.Text).starts_with(c.Message)) << c.Why << ": " << FailureOf(c.Text);
}

TEST(SettingsTextTest, DotsInTextsAndCommentsAreNoKeys) {
    // 200 dots in a comment, a multi-line text and a literal text must not count as key separators
    // toward the nesting limit.
    const std::string dots(200, '.');
    const FormSettings read = Read("# " + dots + "\n[map]\ndescription = \"\"\"" + dots + "\n" +
                                   dots + "\"\"\"\nname = '" + dots + "'\n")
                                  .Settings;
    EXPECT_EQ(read.MapName, dots);
    // The multi-line text's LF comes back as CR LF, the memo's form, while the literal name keeps
    // its dots as they are.
    EXPECT_EQ(read.Description, dots + "\r\n" + dots);
}

// A text as the form's memos hold it: lines broken by CR LF.
std::string MemoShaped(const std::string& text) {
    std::string memo;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The i == 0 test keeps text[i - 1] from reading before the start. "a\nb" becomes
        // "a\r\nb", while "a\r\nb" stays the same.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            memo += '\r';
        memo += text[i];
    }
    return memo;
}

// Saved and read twice over, a text is the same each time: in a name, in a
// text the game never reads and in a description.
TEST(SettingsTextTest, AwkwardTextsComeBackExactlyTimeAfterTime) {
    struct Case {
        const char* Why;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {"a leading line break, which a TOML multi-line text drops", "\nfirst line"},
        {"two leading line breaks", "\n\nthird line"},
        {"a trailing line break", "last line\n"},
        {"line breaks alone", "\n\n"},
        {"CR LF", "a\r\nb"},
        {"a CR alone", "a\rb"},
        {"a CR before CR LF", "a\r\r\nb"},
        {"quotes", "say \"hi\""},
        {"backslashes, one at the end", "C:\\maps\\"},
        {"triple quotes, which end a multi-line text", "\"\"\"\n\"\"\""},
        {"triple apostrophes", "'''x'''"},
        {"tabs", "\ta\tb\t"},
        {"control characters", "\x01\x1b[31m\x7f\x08"},
        {"letters beyond ASCII, a line separator and a C1 control",
         "M\xC3\xBCller \xF0\x9F\x8C\xB2 \xE2\x80\xA8 \xC2\x9B"},
        {"what looks like a comment or a table", "# x\n[map]\nname = 1"},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        FormSettings settings = Plain();
        settings.MapName = c.Text;
        settings.Copyright = c.Text;
        // A description is memo-shaped, because the reader gives descriptions back with CR LF line
        // ends.
        settings.Regions[0].Description = MemoShaped(c.Text);
        const std::string first = SettingsFileText(settings);
        const FormSettings once = Read(first).Settings;
        EXPECT_EQ(once, settings) << c.Why << ":\n" << first;
        const std::string second = SettingsFileText(once);
        // Writing what was read gives the same bytes again, so saving a loaded file never drifts.
        EXPECT_EQ(second, first) << c.Why;
        // A third comparison checks that the second text reads to the original settings too.
        EXPECT_EQ(Read(second).Settings, settings) << c.Why;
    }
}

// The file's numbers pass the checks the window's edits and the command
// line's options pass, in their words, at the file's line and key.
TEST(SettingsTextTest, NumbersAreReadAsTheWindowReadsItsEdits) {
    struct Case {
        const char* Why;
        std::string Text;
        std::string Message;
    };
    // Messages are compared whole: the key's own words, the value as written, and the range the
    // window gives.
    const std::vector<Case> cases = {
        {"levels below their range", "[relief]\nlevels = -5\n",
         "my.toml:2: relief.levels: The levels must be from 1 to 3, not -5."},
        {"a whole number written as a real one", "[relief]\nlevels = 2.0\n",
         "my.toml:2: relief.levels: '2.0' is not a valid number of levels: give a whole number "
         "from 1 to 3"},
        {"beyond 32 bits", "[relief]\ncliff_height = 3000000000\n",
         "my.toml:2: relief.cliff_height: '3000000000' is not a valid cliff height: give 4, 8 or "
         "12 metres"},
        {"ramps as a truth value", "[relief]\nramps = true\n",
         "my.toml:2: relief.ramps: 'true' is not a valid number of ramps: give a whole number "
         "from 1 to 8"},
        {"a negative clumping", "[layout]\nclumping = -1\n",
         "my.toml:2: layout.clumping: The clumping must be from 0 to 100, not -1."},
        {"a size variation above its range", "[layout]\nsize_variation = 51\n",
         "my.toml:2: layout.size_variation: The size variation must be from 0 to 50 %, not 51."},
        {"minus zero metres, which the window refuses when it generates",
         "[layout]\nclearing = -0.0\n",
         "my.toml:2: layout.clearing: '-0' is not a valid clearing: give a number of metres such "
         "as 12"},
        {"negative metres", "[layout]\nspacing = -1.5\n",
         "my.toml:2: layout.spacing: '-1.5' is not a valid spacing: give a number of metres such "
         "as 2.5"},
        {"metres that are no number", "[layout]\nspacing = nan\n",
         "my.toml:2: layout.spacing: 'nan' is not a valid spacing: give a number of metres such "
         "as 2.5"},
        {"endless metres", "[layout]\nclearing = inf\n",
         "my.toml:2: layout.clearing: 'inf' is not a valid clearing: give a number of metres "
         "such as 12"},
        {"metres as a text", "[layout]\nspacing = \"2\"\n",
         "my.toml:2: layout.spacing: '\"2\"' is not a valid spacing: give a number of metres such "
         "as 2.5"},
        {"metres as a list", "[layout]\nspacing = [2]\n",
         "my.toml:2: layout.spacing: '[...]' is not a valid spacing: give a number of metres "
         "such as 2.5"},
        {"a negative seed", "[layout]\nseed = -1\n",
         "my.toml:2: layout.seed: '-1' is not a valid seed: give a whole number from 0 to "
         "4294967295"},
    };
    // Compared in full, unlike the unreadable-file table, because these messages are fixed texts.
    for (const Case& c : cases)
        EXPECT_EQ(FailureOf(c.Text), c.Message) << c.Why;
}

// What the file takes it writes so that it reads back the same.
TEST(SettingsTextTest, NumbersTheFileTakesSaveAndLoadBackTheSame) {
    struct Case {
        const char* Why;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {"metres with 300 zeros after the point", "[layout]\nspacing = 1e-300\n"},
        {"the smallest metres there are", "[layout]\nclearing = 5e-324\n"},
        {"metres as a whole number", "[layout]\nclearing = 1000\n"},
        {"metres of every digit a double holds", "[layout]\nspacing = 99.99999999999999\n"},
        {"a seed of 32 bits", "[layout]\nseed = 4294967295\n"},
        {"the highest cliffs", "[relief]\ncliff_height = 12\n"},
    };
    for (const Case& c : cases) {
        const FormSettings read = Read(c.Text).Settings;
        const std::string saved = SettingsFileText(read);
        // The saved text must itself be readable before its settings are compared.
        EXPECT_EQ(FailureOf(saved), "no failure") << c.Why << ":\n" << saved;
        EXPECT_EQ(Read(saved).Settings, read) << c.Why;
    }
}

// What Generate would refuse of what the file gives is refused as the file is
// read, at the key that gives it, in Generate's words.
TEST(SettingsTextTest, WhatGenerateWouldRefuseIsRefusedAtItsKey) {
    struct Case {
        const char* Why;
        std::string Text;
        std::string Message;
    };
    // Each refusal names the key that brings the fault in, such as region[2] for the second of two
    // names that differ only in case.
    const std::vector<Case> cases = {
        {"a NUL in a region's name, which cuts its folder's name short",
         "[[region]]\nname = \"a\\u0000b\"\n",
         "my.toml:2: region[1].name: cannot contain the character NUL (\\x00): file names and "
         "the map's files end a text there"},
        {"a NUL in the map's name", "[map]\nname = \"a\\u0000b\"\n",
         "my.toml:2: map.name: cannot contain the character NUL (\\x00): file names and the "
         "map's files end a text there"},
        {"a region's name that leaves its folder", "[[region]]\nname = \"a/b\"\n",
         "my.toml:2: region[1].name: The region name cannot contain the character /: it must "
         "name one folder inside the map's regions folder."},
        {"a region's name that breaks the files", "[[region]]\nname = \"a;b\"\n",
         "my.toml:2: region[1].name: The region name cannot contain the character ;: the game "
         "would misread the map's files."},
        {"a space in a world's region name",
         "[world]\ncolumns = 2\n[[region]]\nname = \"old mill\"\n",
         "my.toml:4: region[1].name: The region name 'old mill' cannot contain a space: in a "
         "world each region's name is a block name in its neighbours' stitch helpers, which may "
         "hold only the letters A to Z and a to z, the digits 0 to 9, '_', '.' and '-'."},
        {"two regions of one name: the second is named",
         "[world]\ncolumns = 2\n[[region]]\nname = \"mill\"\n[[region]]\nname = \"MILL\"\n",
         "my.toml:6: region[2].name: The region name 'MILL' is given to two regions: each region "
         "needs a folder of its own."},
        {"the name of a region the file leaves alone",
         "[world]\ncolumns = 2\n[[region]]\nname = \"region_2\"\n",
         "my.toml:4: region[1].name: The region name 'region_2' is given to two regions: each "
         "region needs a folder of its own."},
        {"an author that breaks the files", "[map]\nauthor = \"a // b\"\n",
         "my.toml:2: map.author: The author cannot contain the characters //: the game would "
         "misread the map's files."},
        {"a line break in the display name", "[map]\ndisplay_name = \"a\\nb\"\n",
         "my.toml:2: map.display_name: The display name cannot contain a line break: the game "
         "would misread the map's files."},
        {"an empty type list a region places from", "[types]\n\ntrees = []\n",
         "my.toml:3: types.trees: Select at least one tree type. Region 'region_1' (Classic) has "
         "trees to place."},
        {"a theme whose list is empty",
         "[types.snow]\nfoliage = []\n[[region]]\ntheme = \"Snow\"\n",
         "my.toml:2: types.snow.foliage: Select at least one foliage type. Region 'region_1' "
         "(Snow) has foliage to place."},
        {"a region too large", "[world]\nregion_width = 65536\nregion_height = 65536\n",
         "my.toml:2: world.region_width: A region of 65536 x 65536 nodes is too large: it may "
         "have at most 2147483647 nodes"},
        {"coverages past what a region holds", "[[region]]\ntrees = 2000000\n",
         "my.toml:2: region[1].trees: A region can hold at most 1048576 objects, and the "
         "coverages of region 'region_1' add up to 2000130: lower the tree coverage."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureOf(c.Text), c.Message) << c.Why;

    // The form's own faults are not the file's: Generate names them, as ever.
    FormSettings base = Plain();
    // A '/' in the region name, a ';' in the author and an empty Classic trees list are all faults
    // of the base, not of the file.
    base.Regions[0].Name = "a/b";
    base.Author = "a;b";
    base.TypesOf(RegionTheme::Classic).Trees.clear();
    // A file that touches none of those keys is read without a failure.
    EXPECT_EQ(Read("[layout]\nseed = 7\n", base).Settings.Seed, 7u);
}

// A message never hands the terminal a control character from the file.
TEST(SettingsTextTest, TextFromTheFileIsShownEscaped) {
    EXPECT_EQ(FailureOf("[[region]]\ntheme = \"\\u001b[2J\\r\\u0007\\u009b\"\n"),
              "my.toml:2: region[1].theme: '\\x1b[2J\\r\\x07\\u009b' is not a theme: choose "
              "Classic, Grass, Forest, Snow, Desert, Swamp or Dry grass");
    // Ignored key names are escaped the same way, followed by their line.
    EXPECT_EQ(Read("\"\\u001b[31m\\u007f\" = 1\n").Ignored,
              std::vector<std::string>{"\\x1b[31m\\x7f (line 1)"});
    // The unknown-type message must not hold a raw ESC either.
    EXPECT_EQ(FailureOf("[types]\nrocks = [\"\\u001b[1m\"]\n").find('\x1b'), std::string::npos);
}

} // namespace
