#pragma once

#include "form/form_host.h"

#include <string>
#include <vector>

// The form's host on the command line, where no one answers a box. Until the
// form is up, failures are kept as warnings: the reset reports only a
// setting it could not read, which costs the author and copyright but not
// the run. From then on a failure ends the run: it leaves the call that ran
// the handler as a std::runtime_error with the handler's message.
class CliFormHost final : public FormHost {
public:
    void ShowInfo(const std::string& text) override;
    void ShowFailure(const std::string& message) override;
    void SetBusy(bool) override {}
    void Close() override {}

    bool FailuresEndTheRun = false;
    std::vector<std::string> Warnings;
    std::string Summary; // the last info box's text, lines ended by CR
};
