/*
 * Checks the relief settings in the order relief, levels, ramps, cliff height, and throws for the
 * first one out of range, so the message names only that one.
 */
#include "terrain/relief_settings.h"

#include <stdexcept>
#include <string>

namespace {

// Both bounds are inclusive: for 1 to 8, the values 1 and 8 pass while 0 and 9 fail.
void CheckRange(const char* name, std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value < min || value > max)
        throw std::invalid_argument(std::string("The ") + name + " must be from " +
                                    std::to_string(min) + " to " + std::to_string(max) + ", not " +
                                    std::to_string(value) + ".");
}

} // namespace

void CheckReliefSettings(const ReliefSettings& settings) {
    CheckRange("relief", settings.Relief, 0, MaxRelief);
    CheckRange("levels", settings.Levels, 1, MaxLevels);
    CheckRange("ramps", settings.Ramps, 1, MaxRamps);
    const std::int32_t cliff = settings.CliffHeight;
    // The cliff height takes only these three values rather than a range.
    if (cliff != 4 && cliff != 8 && cliff != 12)
        throw std::invalid_argument("The cliff height must be 4, 8 or 12 metres, not " +
                                    std::to_string(cliff) + ".");
}
