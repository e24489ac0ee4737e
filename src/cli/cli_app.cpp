#include "cli/cli_app.h"

#include "cli/check_command.h"
#include "cli/cli_form_host.h"
#include "cli/png_file.h"
#include "cli/theme_options.h"
#include "command/summary.h"
#include "form/form_preview.h"
#include "form/form_settings.h"
#include "form/main_form.h"
#include "form/memory_controls.h"
#include "form/relief_texts.h"
#include "form/variations.h"
#include "map/layout.h"
#include "map/whole_number.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/interrupt.h"
#include "platform/settings_store.h"
#include "platform/special_folder.h"
#include "preview/render_preview.h"
#include "settings_file/settings_file.h"
#include "terrain/terrain_plan.h"
#include "text/program_version.h"
#include "text/shown_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* ProgramName = "terrasow-cli";
// Each picture's side on the sheet of variations, in pixels.
constexpr int VariationSide = 320;

// Every option is optional: what is not given keeps the value the window
// shows after a reset.
struct Arguments {
    std::optional<std::string> Output;
    std::optional<std::string> MapName;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Description;
    std::optional<std::string> Author;
    std::optional<std::string> RegionName;
    std::optional<std::string> Theme;
    std::optional<std::string> World;
    std::optional<std::string> Width;
    std::optional<std::string> Height;
    std::optional<std::string> Rocks;
    std::optional<std::string> Trees;
    std::optional<std::string> Foliage;
    TypeLists Types;
    std::optional<std::string> Seed;
    // How the objects are laid out, and the picture of it.
    std::optional<std::string> Clumping;
    std::optional<std::string> Spacing;
    std::optional<std::string> Clearing;
    std::optional<std::string> SizeVariation;
    // The land's relief.
    std::optional<std::string> Relief;
    std::optional<std::string> Levels;
    std::optional<std::string> Ramps;
    std::optional<std::string> CliffHeight;
    std::optional<std::string> Preview;
    bool PreviewOnly = false;
    std::optional<std::string> Variations;
    bool ListTypes = false;
    bool Quiet = false;
    // A settings file to start from, and one to keep the run's settings in.
    std::optional<std::string> Settings;
    std::optional<std::string> SaveSettings;
};

// Numbers are taken as texts: the engine converts them the way the window
// does, so "$1F" and " 32" mean the same here as there. An option given twice
// takes its last value, so a script can add overrides to a fixed command line.
void DeclareOptions(CLI::App& app, Arguments& a) {
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--output", a.Output,
                   "Map folder to write (default: the documents folder's "
                   "Dungeon Siege/Bits/world/maps/<map name>)")
        ->type_name("DIR");
    app.add_option("--map-name", a.MapName, "Map name, the last part of the default folder")
        ->type_name("NAME");
    app.add_option("--display-name", a.DisplayName, "Name shown in the game")->type_name("TEXT");
    app.add_option("--description", a.Description, "Map description")->type_name("TEXT");
    app.add_option("--author", a.Author, "Author stamped on the region files")->type_name("TEXT");
    app.add_option("--region-name", a.RegionName,
                   "Name of the region and its folder; for a world, one per region, "
                   "comma-separated, each of letters, digits, '_', '.' and '-' only "
                   "(default: region_1, region_2, ...)")
        ->type_name("NAME");
    app.add_option("--theme", a.Theme,
                   "The regions' ground, plants and light: " + ThemeNamesText() +
                       "; for a world, one for every region or one per region, "
                       "comma-separated (default: Classic)")
        ->type_name("NAME");
    app.add_option("--world", a.World,
                   "Regions across and down, each of the width and height given, "
                   "stitched edge to edge (default: 1x1)")
        ->type_name("CxR");
    app.add_option("--width", a.Width, "Region width in terrain nodes")->type_name("N");
    app.add_option("--height", a.Height, "Region height in terrain nodes")->type_name("N");
    app.add_option("--rocks", a.Rocks, "Rock coverage")->type_name("N");
    app.add_option("--trees", a.Trees, "Tree coverage")->type_name("N");
    app.add_option("--foliage", a.Foliage, "Foliage coverage")->type_name("N");
    app.add_option("--rock-types", a.Types.Rocks,
                   "Comma-separated rock types of each region's theme (default: all)")
        ->type_name("LIST");
    app.add_option("--tree-types", a.Types.Trees,
                   "Comma-separated tree types of each region's theme (default: all)")
        ->type_name("LIST");
    app.add_option("--foliage-types", a.Types.Foliage,
                   "Comma-separated foliage types of each region's theme (default: all)")
        ->type_name("LIST");
    app.add_option("--seed", a.Seed,
                   "Random state before the first draw, 0 to 4294967295 "
                   "(default: milliseconds since midnight UTC)")
        ->type_name("N");
    app.add_option("--clumping", a.Clumping,
                   "0 to 100: gather trees into forests with meadows between (default 0)")
        ->type_name("N");
    app.add_option("--spacing", a.Spacing,
                   "Metres between trees; rocks keep half, foliage a quarter (default 0)")
        ->type_name("M");
    app.add_option("--clearing", a.Clearing,
                   "Metres around the start position left free (default 0)")
        ->type_name("M");
    app.add_option("--size-variation", a.SizeVariation,
                   "0 to 50: percent by which object sizes vary (default 0)")
        ->type_name("P");
    app.add_option("--relief", a.Relief,
                   "0 to 100: how much of the land rises into terraced hills (default 0, flat)")
        ->type_name("N");
    app.add_option("--levels", a.Levels, "1 to 3: terraces a hill may have, 4 m each (default 1)")
        ->type_name("N");
    app.add_option("--ramps", a.Ramps,
                   "1 to 8: ramps up to each plateau where there is room (default 1)")
        ->type_name("N");
    app.add_option("--cliff-height", a.CliffHeight,
                   "4, 8 or 12: metres of the cliffs round the top terraces; above 4 they are "
                   "mesas without a ramp (default 4)")
        ->type_name("M");
    CLI::Option* preview = app.add_option("--preview", a.Preview,
                                          "Also write a picture of the layout as seen from above")
                               ->type_name("FILE.png");
    app.add_flag("--preview-only", a.PreviewOnly, "Write the picture without writing the map")
        ->needs(preview);
    app.add_option("--variations", a.Variations,
                   "Write the pictures of nine maps of these settings with fresh seeds, each "
                   "labelled with its seed, and print the seeds; no map is written")
        ->type_name("FILE.png")
        ->excludes(preview)
        ->excludes("--seed");
    app.add_flag("--list-types", a.ListTypes,
                 "Print the type names of the --theme given (default: Classic) and exit");
    app.add_flag("--quiet", a.Quiet, "Print nothing on success");
    // Once only: a second file would silently set aside the first.
    app.add_option("--settings", a.Settings,
                   "Start from the settings saved in FILE: options after it change them, "
                   "options before it give way to what the file holds")
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    app.add_option("--save-settings", a.SaveSettings,
                   "Also save the settings the run used to FILE, once the run has succeeded")
        ->type_name("FILE")
        ->excludes("--variations");
}

// The layout options as the window's edits would hold them.
LayoutTexts LayoutOptions(const Arguments& a) {
    LayoutTexts texts;
    for (const auto& [option, text] :
         {std::pair{&a.Clumping, &texts.Clumping}, std::pair{&a.Spacing, &texts.Spacing},
          std::pair{&a.Clearing, &texts.Clearing},
          std::pair{&a.SizeVariation, &texts.SizeVariation}})
        if (*option)
            *text = **option;
    return texts;
}

// The relief options as the window's edits would hold them.
ReliefTexts ReliefOptions(const Arguments& a) {
    ReliefTexts texts;
    for (const auto& [option, text] :
         {std::pair{&a.Relief, &texts.Relief}, std::pair{&a.Levels, &texts.Levels},
          std::pair{&a.Ramps, &texts.Ramps}, std::pair{&a.CliffHeight, &texts.CliffHeight}})
        if (*option)
            *text = **option;
    return texts;
}

// The summary's lines, ended by CR, each on a line of its own; names from a
// settings file or the command line are shown with their control characters
// escaped, so that none of them can move the terminal's cursor or colour it.
void PrintLines(std::ostream& out, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\r');
        out << TerminalText(text.substr(0, end)) << '\n';
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// After a map's summary, the picture's file; without a map, the figures the
// summary would have given too.
void PrintPreview(std::ostream& out, const FormPreview& picture, const TRegionList& regions,
                  bool alone, std::uint32_t seed, const std::string& path) {
    if (alone) {
        std::vector<std::pair<std::string, RegionTheme>> themes;
        for (int r = 0; r < regions.Count(); ++r)
            themes.emplace_back(regions.GetRegion(r).Name, regions.GetRegion(r).Theme);
        PrintLines(out, ThemesSummaryText(themes));
        out << "Objects: " << picture.Plan.Objects << '\n';
        if (picture.Plan.NotPlaced > 0)
            out << "Objects not placed for lack of room: " << picture.Plan.NotPlaced << '\n';
        if (!picture.Plan.Terrain.Flat())
            PrintLines(out, ReliefSummaryText(picture.Plan.Terrain.Figures()));
        out << "Seed: " << seed << '\n';
    }
    out << "Preview: " << TerminalText(path) << '\n';
}

struct WorldSize {
    std::string Columns;
    std::string Rows;
};

// "3x2": the texts the window's two edits would hold.
WorldSize ParseWorld(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (x == std::string::npos || !digits(std::string_view(text).substr(0, x)) ||
        !digits(std::string_view(text).substr(x + 1)))
        throw std::runtime_error("'" + text +
                                 "' is not a world size: give columns x rows, such as 3x2");
    return {text.substr(0, x), text.substr(x + 1)};
}

// One name per region: for one region the whole text, commas and all; for a
// world, the comma-separated names in region order.
std::vector<std::string> RegionNames(const std::string& text, int regions) {
    if (regions == 1)
        return {text};
    const std::vector<std::string> names = CommaItems(text);
    if (static_cast<int>(names.size()) != regions)
        throw std::runtime_error("--region-name gives " + std::to_string(names.size()) +
                                 (names.size() == 1 ? " name" : " names") + " for a world of " +
                                 std::to_string(regions) +
                                 " regions: give one per region, separated by commas");
    return names;
}

// The files want CR LF between description lines; a shell gives LF.
std::string WithCrLf(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

// An option's value typed into its edit, which runs the edit's handler as
// typing in the window does.
void Type(EditControl& edit, const std::optional<std::string>& value) {
    if (value)
        edit.SetText(*value);
}

void SetOutputFolder(const Arguments& a, TMainForm& form, const CliServices& services) {
    if (a.Output)
        form.edtPath.SetText(*a.Output);
    else if (services.DocumentsFolder().empty())
        throw std::runtime_error(
            "cannot find your documents folder; give the map folder with --output");
}

void PrintSummary(std::ostream& out, const std::string& summary, const std::string& folder) {
    PrintLines(out, summary);
    out << "Output: " << TerminalText(folder) << '\n';
}

// The options given, typed into the form's controls as the window's user
// would type them; what is not given stays as the form holds it.
void TypeOptions(const Arguments& a, TMainForm& form) {
    Type(form.edtSeed, a.Seed);
    Type(form.edtClumping, a.Clumping);
    Type(form.edtSpacing, a.Spacing);
    Type(form.edtClearing, a.Clearing);
    Type(form.edtSizeVariation, a.SizeVariation);
    Type(form.edtRelief, a.Relief);
    Type(form.edtLevels, a.Levels);
    Type(form.edtRamps, a.Ramps);
    Type(form.edtCliffHeight, a.CliffHeight);

    Type(form.edtMapName, a.MapName);
    Type(form.edtDisplayName, a.DisplayName);
    if (a.Description)
        form.edtDescription.SetText(WithCrLf(*a.Description));
    Type(form.edtAuthor, a.Author);
    if (a.World) {
        const WorldSize world = ParseWorld(*a.World);
        form.edtWorldColumns.SetText(world.Columns);
        form.edtWorldRows.SetText(world.Rows);
    }
    // The region options reach every region, as if each row were selected
    // and its panel filled in turn.
    const int regions = form.CurrentMap->Regions.Count();
    const std::vector<std::string> names =
        a.RegionName ? RegionNames(*a.RegionName, regions) : std::vector<std::string>{};
    const std::vector<RegionTheme> themes =
        a.Theme ? RegionThemes(*a.Theme, regions) : std::vector<RegionTheme>{};
    for (int row = 0; row < regions; ++row) {
        form.lstRegions.SelectRow(row);
        if (!names.empty())
            form.edtRegionName.SetText(names[static_cast<std::size_t>(row)]);
        // A theme chosen types its coverages for the size typed in, so the
        // size goes first; the coverage options then replace them.
        Type(form.edtRegionWidth, a.Width);
        Type(form.edtRegionHeight, a.Height);
        if (!themes.empty())
            form.cbRegionTheme.SelectRow(ThemeRow(themes[static_cast<std::size_t>(row)]));
        Type(form.edtRockCoverage, a.Rocks);
        Type(form.edtTreeCoverage, a.Trees);
        Type(form.edtFoliageCoverage, a.Foliage);
    }
    form.lstRegions.SelectRow(0);
    // After the rows: selecting one shows the size its region last had.
    Type(form.edtRegionWidth, a.Width);
    Type(form.edtRegionHeight, a.Height);
    SelectTypeOptions(a.Types, form);
}

// The options given before --settings, which give way to what the file
// holds, and those given after it (or all, without a file).
struct OptionOrder {
    Arguments Before;
    Arguments After;
};

// Splits the parsed options at the last --settings by the order CLI11 parsed
// them in. Each side gets its options' values as CLI11 gives them (an option
// given on both sides, the last of them, after), declared on an app of its own.
OptionOrder SplitAtSettings(const CLI::App& app) {
    const std::vector<CLI::Option*>& order = app.parse_order();
    const CLI::Option* settings = app.get_option("--settings");
    const auto last = std::find(order.rbegin(), order.rend(), settings);
    const auto after = last.base(); // the first option parsed after it
    OptionOrder split;
    CLI::App before;
    CLI::App later;
    DeclareOptions(before, split.Before);
    DeclareOptions(later, split.After);
    for (const CLI::Option* option : app.get_options()) {
        if (option == settings || option->count() == 0)
            continue;
        CLI::App& side = std::find(after, order.end(), option) != order.end() ? later : before;
        CLI::Option* copy = side.get_option(option->get_name());
        copy->add_result(option->results());
        copy->run_callback();
    }
    return split;
}

// The file's settings in place of what the form holds; what it passes over
// is named, what it cannot read ends the run before anything is changed.
void OpenSettings(const std::string& path, TMainForm& form, std::ostream& err,
                  const CliServices& services) {
    const SettingsFileContents file = LoadSettingsFile(path, CollectSettings(form), services.Files);
    if (!file.Ignored.empty())
        err << ProgramName << ": warning: " << IgnoredKeysWarning(path, file.Ignored) << '\n';
    ApplySettings(form, file.Settings);
}

// Nine maps of the settings as they stand, each from a fresh seed, as one
// contact sheet; the seeds printed in the sheet's order, one a line.
int WriteVariations(const TMainForm& form, const std::string& path, std::ostream* out,
                    const CliServices& services) {
    const std::vector<Variation> variations =
        DrawVariations(form, NewVariationSeeds(services.Guids), VariationSide);
    WritePng(VariationSheet(variations, VariationSide), path, services.Files);
    if (out) {
        for (const Variation& variation : variations)
            *out << variation.Seed << '\n';
    }
    return 0;
}

// What a run had written when saving its settings failed.
std::string WrittenAllTheSame(const Arguments& a, const std::string& mapFolder) {
    if (a.PreviewOnly)
        return "The preview was written to " + *a.Preview;
    return "The map was written to " + mapFolder +
           (a.Preview ? " and the preview to " + *a.Preview : std::string());
}

// The window's run, without a window: its reset, the options and the settings
// file typed into its controls in the order given, then its Generate button.
int Generate(const Arguments& a, const OptionOrder& order, std::ostream& out, std::ostream& err,
             const CliServices& services) {
    // Whatever can be checked alone is, before the reset reads the settings.
    if (a.Seed)
        ParseSeed(*a.Seed);
    const std::vector<RegionTheme> themes =
        a.Theme ? ParseThemes(*a.Theme) : std::vector<RegionTheme>{RegionTheme::Classic};
    // Without a file, the regions' themes are the ones given.
    if (!a.Settings)
        CheckTypeOptions(a.Types, themes);
    if (a.World)
        ParseWorld(*a.World);
    const LayoutTexts layout = LayoutOptions(a);
    ParseLayoutTexts(layout);
    if (a.Preview)
        CheckPngPath(*a.Preview, services.Files);
    if (a.Variations)
        CheckPngPath(*a.Variations, services.Files);
    // A run that fails changes nothing on disk: the settings' path too is
    // tried before the map is replaced.
    if (a.SaveSettings)
        CheckSettingsPath(*a.SaveSettings, services.Files);
    const ReliefTexts relief = ReliefOptions(a);
    ParseReliefTexts(relief);

    MemoryFormControls controls;
    CliFormHost host;
    TMainForm form(controls.Controls(), host,
                   {services.Settings, services.Guids, services.Time, services.Files,
                    services.DocumentsFolder, services.StopRequested, false});
    for (const std::string& warning : host.Warnings)
        err << ProgramName << ": warning: " << warning << '\n';
    host.FailuresEndTheRun = true;
    TypeOptions(order.Before, form);
    if (a.Settings)
        OpenSettings(*a.Settings, form, err, services);
    TypeOptions(order.After, form);
    if (a.Variations)
        return WriteVariations(form, *a.Variations, a.Quiet ? nullptr : &out, services);
    const std::uint32_t usedSeed = form.Random.State;
    if (!a.PreviewOnly)
        SetOutputFolder(a, form, services);
    // Collected before Generate moves the seed on, and written out only once
    // the run has succeeded.
    const std::optional<std::string> used =
        a.SaveSettings ? std::optional(OpenableSettingsText(CollectSettings(form))) : std::nullopt;

    // Drawn from the state the run starts from, the picture shows the very
    // map the run writes.
    std::optional<FormPreview> picture;
    if (a.Preview)
        picture = DrawFormPreview(form, MaxPreviewSide);
    if (!a.PreviewOnly) {
        form.btnGenerate.Click();
        if (!a.Quiet)
            PrintSummary(out, host.Summary, form.edtPath.Text());
        // A stop that came once the map was in place ends nothing: the run
        // has succeeded.
        if (services.StopRequested())
            err << ProgramName << ": stopped once the new map was in place; it is whole in "
                << form.edtPath.Text() << '\n';
    }
    if (picture) {
        WritePng(picture->Image, *a.Preview, services.Files);
        if (!a.Quiet)
            PrintPreview(out, *picture, form.CurrentMap->Regions, a.PreviewOnly, usedSeed,
                         *a.Preview);
    }
    if (used) {
        try {
            SaveSettingsFile(*a.SaveSettings, *used, services.Files);
        } catch (const std::runtime_error& e) {
            // The disk filled up or the folder went since the path was tried.
            throw std::runtime_error(std::string(e.what()) + ". " +
                                     WrittenAllTheSame(a, form.edtPath.Text()) +
                                     "; only the settings were not saved.");
        }
        if (!a.Quiet)
            out << "Settings: " << *a.SaveSettings << '\n';
    }
    return 0;
}

// Says why the run failed; the library's own words for memory that ran out
// somewhere no step names ("std::bad_alloc") would tell a user nothing.
int Failed(std::ostream& err, const std::exception& e) {
    err << ProgramName << ": "
        << (dynamic_cast<const std::bad_alloc*>(&e) ? "Not enough memory to finish the run"
                                                    : e.what())
        << '\n';
    return 1;
}

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
        const CliServices& services) {
    CLI::App app("Generates a random outdoor map for Dungeon Siege as a folder of gas files.",
                 ProgramName);
    Arguments arguments;
    DeclareOptions(app, arguments);
    app.set_version_flag("--version", std::string(ProgramName) + " " + ProgramVersion,
                         "Print the program's name and version and exit");
    std::string checkFolder;
    const CLI::App& check = DeclareCheck(app, checkFolder);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err);
    }

    if (check.parsed()) {
        try {
            return RunCheck(checkFolder, services.Files, out, err, services.StopRequested);
        } catch (const std::exception& e) {
            return Failed(err, e);
        }
    }
    try {
        if (arguments.ListTypes) {
            ListTypes(out, arguments.Theme ? ParseThemes(*arguments.Theme)
                                           : std::vector<RegionTheme>{RegionTheme::Classic});
            return 0;
        }
        const OptionOrder order =
            arguments.Settings ? SplitAtSettings(app) : OptionOrder{{}, arguments};
        return Generate(arguments, order, out, err, services);
    } catch (const std::exception& e) {
        return Failed(err, e);
    }
}

} // namespace

// A run whose output was lost has failed, even when all else went well: a
// script reading it would otherwise take nothing for the whole answer.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           const CliServices& services) {
    const int status = Run(argc, argv, out, err, services);
    if (out.flush())
        return status;
    err << ProgramName << ": could not write to standard output\n";
    return status != 0 ? status : 1;
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<SettingsStore> settings = UserSettingsStore();
    SystemGuidSource guids;
    SystemClock clock;
    return RunCli(argc, argv, out, err,
                  {*settings, guids, clock, SystemFiles(),
                   [] { return GetSpecialFolderPath(sfPersonal); }, InterruptRequested});
}
