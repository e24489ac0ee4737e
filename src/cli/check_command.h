#pragma once

#include <functional>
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

// The exit statuses of the check.
inline constexpr int CheckSound = 0;
inline constexpr int CheckProblems = 1;   // the map has a problem
inline constexpr int CheckNotAMap = 2;    // the folder holds no map
inline constexpr int CheckOutputLost = 3; // what was found could not all be written
inline constexpr int CheckStopped = 1; // the user stopped it; the program then ends by the signal

// Checks the map in folder and prints every problem and note on `out`, one
// per line as "<file>:<line>: <problem>" or "<file>:<line>: note: <note>"
// with the file relative to the folder. Then, when there were notes, a line
// with their number and how many of each kind ("2 notes (objects outside
// their region's scid_range: 2)."), and last a line with the problems'
// number and how many of each kind ("3 problems found (doors not led back: 2;
// nodes on one cell: 1).") or "The map is sound." ("The map is sound (N
// notes)." when there were notes). Notes never count as problems. Returns
// the process's exit status: CheckSound, CheckProblems, CheckNotAMap when
// the folder holds no map, which `err` says as "terrasow-cli: <folder> is not
// a map: <why>", and CheckOutputLost when `out` could not take everything. Once stopRequested
// says so the check ends early, says so on `err` and prints nothing on `out`.
int RunCheck(const std::string& folder, FileSystem& files, std::ostream& out, std::ostream& err,
             const std::function<bool()>& stopRequested = {});
