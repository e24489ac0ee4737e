#pragma once

#include <cstddef>
#include <functional>
#include <utility>

// Whether the user asked the check to end (Ctrl+C): the caller's test, asked
// between files and every so many steps of a long loop. Once it has said so,
// it says so for good.
class StopTest {
public:
    explicit StopTest(std::function<bool()> asked)
        : Asked(std::move(asked)), Sticky([this] { return (*this)(); }) {}
    StopTest(const StopTest&) = delete; // Function() refers to this one
    StopTest& operator=(const StopTest&) = delete;

    bool operator()() const {
        if (!Stopped && Asked && Asked())
            Stopped = true;
        return Stopped;
    }
    // Every `interval`th call of a loop at `step`, the test itself.
    bool Every(std::size_t step, std::size_t interval = 4096) const {
        return step % interval == 0 && (*this)();
    }
    // The same test as a function, for the gas reader.
    const std::function<bool()>& Function() const { return Sticky; }

private:
    std::function<bool()> Asked;
    std::function<bool()> Sticky;
    mutable bool Stopped = false;
};
