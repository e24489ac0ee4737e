/*
 * Checks that CheckReliefSettings accepts the bounds of each range and refuses each value just
 * outside them, with an invalid_argument message that names the setting, its range and the value
 * given.
 */
#include "terrain/relief_settings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Empty when the settings pass, otherwise the refusal's message, so accepted and refused cases
// compare alike.
std::string Refusal(const ReliefSettings& settings) {
    try {
        CheckReliefSettings(settings);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST(ReliefSettingsTest, EachSettingOutOfRangeIsNamedWithItsRange) {
    // The settings are relief, levels, ramps and cliff height, in that order; the two accepted
    // cases use the lowest and the highest allowed values.
    const struct {
        ReliefSettings Settings;
        const char* Message;
    } cases[] = {
        {{0, 1, 1, 4}, ""},
        {{100, 3, 8, 12}, ""},
        {{-1, 1, 1, 4}, "The relief must be from 0 to 100, not -1."},
        {{101, 1, 1, 4}, "The relief must be from 0 to 100, not 101."},
        {{50, 0, 1, 4}, "The levels must be from 1 to 3, not 0."},
        {{50, 4, 1, 4}, "The levels must be from 1 to 3, not 4."},
        {{50, 2, 0, 4}, "The ramps must be from 1 to 8, not 0."},
        {{50, 2, 9, 4}, "The ramps must be from 1 to 8, not 9."},
        {{50, 2, 1, 6}, "The cliff height must be 4, 8 or 12 metres, not 6."},
        {{50, 2, 1, 0}, "The cliff height must be 4, 8 or 12 metres, not 0."},
        // The first setting out of range is the one named.
        {{200, 9, 1, 4}, "The relief must be from 0 to 100, not 200."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.Settings), c.Message);
}

} // namespace
