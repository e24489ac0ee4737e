#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class Clock;
class FileSystem;
class GuidSource;
class SettingsStore;

// What a run takes from the system. Tests hand in their own; the plain
// RunCli uses the user's settings store, random GUIDs, the system clock and
// the user's documents folder.
struct CliServices {
    SettingsStore& Settings;
    GuidSource& Guids;
    Clock& Time;
    FileSystem& Files;
    std::function<std::string()> DocumentsFolder;               // empty when there is none
    std::function<bool()> StopRequested = [] { return false; }; // Ctrl+C and the like
};

// terrasow-cli: generates one map from its options, with the window's
// defaults for everything left out, and reports the summary, the seed and the
// output folder on `out`. Failures go to `err` as "terrasow-cli: <message>".
// Returns the process's exit status: 0 on success (and for --help and
// --list-types), 1 when the run fails, the parser's own code for a usage error.
// Output that cannot be written (a full disk behind `out`) fails the run too:
// `err` then says "terrasow-cli: could not write to standard output", and a
// status of 0 becomes 1.
// "terrasow-cli check MAPFOLDER" checks a map through services.Files instead,
// with the statuses of RunCheck (cli/check_command.h).
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           const CliServices& services);
// The same with the system's services; a run stops when an interrupt arrives
// (platform/interrupt.h).
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
