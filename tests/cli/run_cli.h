#pragma once

#include "cli/cli_app.h"
#include "cli_run.h"

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// terrasow-cli run in this process with the given services, printing on out;
// args leave out the program's name. What it printed on err comes back.
inline CliRun RunCliOn(std::vector<std::string> args, const CliServices& services,
                       std::ostream& out) {
    args.insert(args.begin(), "terrasow-cli");
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream err;
    const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err, services);
    return {status, "", err.str()};
}

// The same, with what it printed on out too.
inline CliRun RunCliWith(std::vector<std::string> args, const CliServices& services) {
    std::ostringstream out;
    CliRun run = RunCliOn(std::move(args), services, out);
    run.Out = out.str();
    return run;
}
