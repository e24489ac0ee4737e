#pragma once

#include <exception>
#include <string>
#include <utility>

// The message of the failure that run raises, or the empty text when it
// succeeds: lets a table of cases compare messages directly.
template <class Run> std::string FailureOf(Run&& run) {
    try {
        std::forward<Run>(run)();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
