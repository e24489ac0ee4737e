/*
 * Info text becomes the summary; failures become warnings, or exceptions once FailuresEndTheRun is
 * set.
 */
#include "cli/cli_form_host.h"

#include <stdexcept>

void CliFormHost::ShowInfo(const std::string& text) {
    Summary = text;
}

void CliFormHost::ShowFailure(const std::string& message) {
    if (FailuresEndTheRun)
        throw std::runtime_error(message);
    Warnings.push_back(message);
}
