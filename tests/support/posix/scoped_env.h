#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// One environment variable, set or unset for as long as the object lives and
// put back as it was afterwards, set or not.
class ScopedEnv {
public:
    explicit ScopedEnv(std::string name) : Name(std::move(name)) {
        if (const char* old = std::getenv(Name.c_str()))
            Old = old;
    }
    ScopedEnv(std::string name, const std::optional<std::string>& value)
        : ScopedEnv(std::move(name)) {
        Set(value);
    }
    ~ScopedEnv() { Set(Old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // No value unsets the variable; the empty text sets it empty.
    void Set(const std::optional<std::string>& value) const {
        if (value)
            setenv(Name.c_str(), value->c_str(), 1);
        else
            unsetenv(Name.c_str());
    }

private:
    std::string Name;
    std::optional<std::string> Old;
};
