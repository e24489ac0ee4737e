#pragma once

#include "form/form_host.h"

#include <string>
#include <vector>

// A window that shows nothing and keeps the failures it was asked to show.
class QuietHost final : public FormHost {
public:
    void ShowInfo(const std::string&) override {}
    void ShowFailure(const std::string& message) override { Failures.push_back(message); }
    void SetBusy(bool) override {}
    void Close() override {}

    std::vector<std::string> Failures;
};
