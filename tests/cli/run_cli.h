#pragma once

#include "cli/cli_app.h"
#include "cli_run.h"

#include <sstream>
#include <string>
#include <vector>

// terrasow-cli run in this process with the given services; args leave out
// the program's name.
inline CliRun RunCliWith(std::vector<std::string> args, const CliServices& services) {
    args.insert(args.begin(), "terrasow-cli");
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err, services);
    return {status, out.str(), err.str()};
}
