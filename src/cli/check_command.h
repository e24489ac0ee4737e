#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}
class FileSystem;

// terrasow-cli check MAPFOLDER: the map check (check/map_check.h) as a
// subcommand beside the options that generate a map, which it takes none of.

// Adds the subcommand to app, its folder going to `folder`; the subcommand,
// to ask whether it was given.
CLI::App& DeclareCheck(CLI::App& app, std::string& folder);

// Checks the map in folder and prints every problem on `out`, one per line as
// "<file>:<line>: <problem>" with the file relative to the folder, then a
// line with their number, or "The map is sound." Returns the process's exit
// status: 0 when the map is sound, 1 when a problem was found, 2 when the
// folder holds no map, which `err` says as "terrasow-cli: <folder> is not a
// map: <why>".
int RunCheck(const std::string& folder, FileSystem& files, std::ostream& out, std::ostream& err);
