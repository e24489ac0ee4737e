#pragma once

#include <string>

// What one run of the command line gave: how it exited and all it printed.
struct CliRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};
