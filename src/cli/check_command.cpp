#include "cli/check_command.h"

#include "check/map_check.h"

#include <CLI/CLI.hpp>

#include <ostream>

CLI::App& DeclareCheck(CLI::App& app, std::string& folder) {
    CLI::App& check = *app.add_subcommand(
        "check", "Check a map folder for what would break it in the game or the world editor");
    check.add_option("MAPFOLDER", folder, "The map's folder, which holds its main.gas")->required();
    // A generating option beside the check would be ignored without a word.
    for (CLI::Option* option : app.get_options())
        if (option->get_name() != "--help")
            check.excludes(option);
    return check;
}

int RunCheck(const std::string& folder, FileSystem& files, std::ostream& out, std::ostream& err) {
    const MapCheck check = CheckMap(folder, files);
    if (!check.NotAMap.empty()) {
        err << "terrasow-cli: " << folder << " is not a map: " << check.NotAMap << '\n';
        return 2;
    }
    for (const MapProblem& problem : check.Problems)
        out << ProblemLine(problem) << '\n';
    const std::size_t count = check.Problems.size();
    if (count == 0)
        out << "The map is sound.\n";
    else
        out << count << (count == 1 ? " problem" : " problems") << " found.\n";
    return count == 0 ? 0 : 1;
}
