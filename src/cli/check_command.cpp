/*
 * Puts the map check on the command line. DeclareCheck adds the subcommand, and RunCheck runs
 * CheckMap on the folder and turns its result into printed lines and an exit status.
 */
#include "cli/check_command.h"

#include "check/map_check.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

CLI::App& DeclareCheck(CLI::App& app, std::string& folder) {
    CLI::App& check = *app.add_subcommand(
        "check", "Check a map folder for what would break it in the game or the world editor");
    check.add_option("MAPFOLDER", folder, "The map's folder, which holds its main.gas")->required();
    // A generating option beside the check would be ignored without a word.
    for (CLI::Option* option : app.get_options())
        if (option->get_name() != "--help")
            check.excludes(option);
    // The exclusions above reach only the options already on app, so the generating options must
    // be declared before this call.
    return check;
}

namespace {

// "doors not led back: 2; nodes on one cell: 1"
std::string KindsText(const std::vector<KindCount>& kinds) {
    std::string text;
    // Kinds are joined in the order given, with the first written without a separator. An empty
    // list gives an empty text.
    for (const KindCount& kind : kinds)
        text.append(text.empty() ? "" : "; ")
            .append(kind.Kind)
            .append(": ")
            .append(std::to_string(kind.Count));
    return text;
}

} // namespace

int RunCheck(const std::string& folder, FileSystem& files, std::ostream& out, std::ostream& err,
             const std::function<bool()>& stopRequested) {
    const MapCheck check = CheckMap(folder, files, stopRequested);
    // A stop outranks every other outcome, even a folder that is not a map.
    if (check.Stopped) {
        err << "terrasow-cli: the check of " << folder << " was stopped\n";
        return CheckStopped;
    }
    if (!check.NotAMap.empty()) {
        err << "terrasow-cli: " << folder << " is not a map: " << check.NotAMap << '\n';
        return CheckNotAMap;
    }
    for (const MapProblem& problem : check.Problems)
        out << ProblemLine(problem) << '\n';
    // Notes are counted apart from problems and never change the exit status.
    if (check.NoteCount > 0)
        out << check.NoteCount << (check.NoteCount == 1 ? " note" : " notes") << " ("
            << KindsText(check.NoteKinds) << ").\n";
    if (check.Count > 0)
        out << check.Count << (check.Count == 1 ? " problem" : " problems") << " found ("
            << KindsText(check.ProblemKinds) << ").\n";
    else if (check.NoteCount > 0)
        out << "The map is sound (" << check.NoteCount
            << (check.NoteCount == 1 ? " note" : " notes") << ").\n";
    else
        out << "The map is sound.\n";
    // A script that reads the answer must not take a part of it for the whole.
    if (!out.flush())
        return CheckOutputLost;
    // This is reached only after a successful flush, so lost output returns CheckOutputLost even
    // when problems were found.
    return check.Count == 0 ? CheckSound : CheckProblems;
}
