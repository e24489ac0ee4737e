#include "cli/cli_app.h"

#include "cli/check_command.h"
#include "cli/cli_form_host.h"
#include "form/main_form.h"
#include "form/memory_controls.h"
#include "map/catalog.h"
#include "map/type_list.h"
#include "map/whole_number.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/interrupt.h"
#include "platform/settings_store.h"
#include "platform/special_folder.h"
#include "text/ascii.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace {

constexpr const char* ProgramName = "terrasow-cli";

// Every option is optional: what is not given keeps the value the window
// shows after a reset.
struct Arguments {
    std::optional<std::string> Output;
    std::optional<std::string> MapName;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Description;
    std::optional<std::string> Author;
    std::optional<std::string> RegionName;
    std::optional<std::string> Width;
    std::optional<std::string> Height;
    std::optional<std::string> Rocks;
    std::optional<std::string> Trees;
    std::optional<std::string> Foliage;
    std::optional<std::string> RockList;
    std::optional<std::string> TreeList;
    std::optional<std::string> FoliageList;
    std::optional<std::string> Seed;
    bool ListTypes = false;
    bool Quiet = false;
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
    app.add_option("--region-name", a.RegionName, "Name of the region and its folder")
        ->type_name("NAME");
    app.add_option("--width", a.Width, "Region width in terrain nodes")->type_name("N");
    app.add_option("--height", a.Height, "Region height in terrain nodes")->type_name("N");
    app.add_option("--rocks", a.Rocks, "Rock coverage")->type_name("N");
    app.add_option("--trees", a.Trees, "Tree coverage")->type_name("N");
    app.add_option("--foliage", a.Foliage, "Foliage coverage")->type_name("N");
    app.add_option("--rock-types", a.RockList, "Comma-separated rock types (default: all)")
        ->type_name("LIST");
    app.add_option("--tree-types", a.TreeList, "Comma-separated tree types (default: all)")
        ->type_name("LIST");
    app.add_option("--foliage-types", a.FoliageList, "Comma-separated foliage types (default: all)")
        ->type_name("LIST");
    app.add_option("--seed", a.Seed,
                   "Random state before the first draw, 0 to 4294967295 "
                   "(default: milliseconds since midnight UTC)")
        ->type_name("N");
    app.add_flag("--list-types", a.ListTypes, "Print the type names and exit");
    app.add_flag("--quiet", a.Quiet, "Print nothing on success");
}

struct CatalogInfo {
    const char* Kind; // "rock", as it appears in messages
    const char* Heading;
    const TCatalog& Catalog;
};

std::vector<CatalogInfo> Catalogs() {
    return {{"rock", "Rock types:", RockTypes()},
            {"tree", "Tree types:", TreeTypes()},
            {"foliage", "Foliage types:", FoliageTypes()}};
}

void ListTypes(std::ostream& out) {
    for (const CatalogInfo& info : Catalogs()) {
        out << info.Heading << '\n';
        for (const std::string& name : info.Catalog.DisplayNames())
            out << "  " << name << '\n';
    }
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Every row when no list is given; otherwise the rows the list names. Empty
// items are skipped, so "" selects nothing.
TypeSelection SelectTypes(const CatalogInfo& info, const std::optional<std::string>& list) {
    TypeSelection selection(info.Catalog.DisplayNames(), !list);
    if (!list)
        return selection;
    std::string_view rest = *list;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = Trimmed(rest.substr(0, comma));
        if (!item.empty()) {
            const auto row = std::ranges::find_if(selection.Rows, [&](const std::string& name) {
                return SameTextIgnoringCase(name, item);
            });
            if (row == selection.Rows.end()) {
                std::string message = "unknown " + std::string(info.Kind) + " type '" +
                                      std::string(item) + "'; the " + info.Kind + " types are: ";
                for (const std::string& name : selection.Rows)
                    message += (&name == &selection.Rows.front() ? "" : ", ") + name;
                throw std::runtime_error(message);
            }
            selection.Selected[static_cast<std::size_t>(row - selection.Rows.begin())] = true;
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return selection;
}

std::uint32_t ParseSeed(const std::string& text) {
    try {
        return ParseUnsignedWholeNumber(text);
    } catch (const std::invalid_argument&) {
        throw std::runtime_error("'" + text +
                                 "' is not a valid seed: give a whole number from 0 to "
                                 "4294967295");
    }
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

// The list box shows the catalog's rows in the catalog's order.
void ApplySelection(ListBoxControl& list, const TypeSelection& selection) {
    for (int row = 0; row < selection.RowCount(); ++row)
        list.SetSelected(row, selection.IsSelected(row));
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

void PrintSummary(std::ostream& out, std::string summary, std::uint32_t seed,
                  const std::string& folder) {
    std::ranges::replace(summary, '\r', '\n');
    out << summary << "Seed: " << seed << '\n' << "Output: " << folder << '\n';
}

// The window's run, without a window: its reset, the options typed into its
// controls, then its Generate button.
int Generate(const Arguments& a, std::ostream& out, std::ostream& err,
             const CliServices& services) {
    // Whatever can be checked alone is, before the reset reads the settings.
    const std::uint32_t seed = a.Seed ? ParseSeed(*a.Seed) : 0;
    const std::vector<CatalogInfo> catalogs = Catalogs();
    const TypeSelection rocks = SelectTypes(catalogs[0], a.RockList);
    const TypeSelection trees = SelectTypes(catalogs[1], a.TreeList);
    const TypeSelection foliage = SelectTypes(catalogs[2], a.FoliageList);

    MemoryFormControls controls;
    CliFormHost host;
    TMainForm form(controls.Controls(), host,
                   {services.Settings, services.Guids, services.Time, services.Files,
                    services.DocumentsFolder, services.StopRequested});
    for (const std::string& warning : host.Warnings)
        err << ProgramName << ": warning: " << warning << '\n';
    host.FailuresEndTheRun = true;
    if (a.Seed)
        form.Random.State = seed;
    const std::uint32_t usedSeed = form.Random.State;

    Type(form.edtMapName, a.MapName);
    Type(form.edtDisplayName, a.DisplayName);
    if (a.Description)
        form.edtDescription.SetText(WithCrLf(*a.Description));
    Type(form.edtAuthor, a.Author);
    Type(form.edtRegionName, a.RegionName);
    Type(form.edtRegionWidth, a.Width);
    Type(form.edtRegionHeight, a.Height);
    Type(form.edtRockCoverage, a.Rocks);
    Type(form.edtTreeCoverage, a.Trees);
    Type(form.edtFoliageCoverage, a.Foliage);
    SetOutputFolder(a, form, services);
    ApplySelection(form.lbRockTypes, rocks);
    ApplySelection(form.lbTreeTypes, trees);
    ApplySelection(form.lbFoliageTypes, foliage);

    form.btnGenerate.Click();
    if (!a.Quiet)
        PrintSummary(out, host.Summary, usedSeed, form.edtPath.Text());
    return 0;
}

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
        const CliServices& services) {
    CLI::App app("Generates a random outdoor map for Dungeon Siege as a folder of gas files.",
                 ProgramName);
    Arguments arguments;
    DeclareOptions(app, arguments);
    std::string checkFolder;
    const CLI::App& check = DeclareCheck(app, checkFolder);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err);
    }

    if (check.parsed()) {
        try {
            return RunCheck(checkFolder, services.Files, out, err);
        } catch (const std::exception& e) {
            err << ProgramName << ": " << e.what() << '\n';
            return 1;
        }
    }
    if (arguments.ListTypes) {
        ListTypes(out);
        return 0;
    }
    try {
        return Generate(arguments, out, err, services);
    } catch (const std::exception& e) {
        err << ProgramName << ": " << e.what() << '\n';
        return 1;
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
