#pragma once

#include <cstdint>

// How much relief a map's land has. The same settings apply to every region
// of the world; at Relief 0 the map is flat and byte for byte the map
// Terrasow has always written (nothing more is drawn from the random source).
struct ReliefSettings {
    // 0 to MaxRelief: how much of the land rises; 0 is flat.
    std::int32_t Relief = 0;
    // 1 to MaxLevels: how many terraces a hill may have, each on top of the last.
    std::int32_t Levels = 1;
    // 1 to MaxRamps: how many ramps each plateau of 4 m steps gets where there is room.
    std::int32_t Ramps = 1;
    // 4, 8 or 12 metres: the cliff round the top terraces. Above 4 the top
    // terraces are mesas, with no ramp.
    std::int32_t CliffHeight = 4;

    bool operator==(const ReliefSettings&) const = default;
};

inline constexpr std::int32_t MaxRelief = 100;
inline constexpr std::int32_t MaxLevels = 3;
inline constexpr std::int32_t MaxRamps = 8;

// Whether the settings ask for any relief at all.
inline bool HasRelief(const ReliefSettings& settings) {
    return settings.Relief > 0;
}

// Whether a terrace (level 1 and up) is reached by ramps: every one but the
// top behind 8 or 12 m cliffs.
inline bool HasRamps(const ReliefSettings& settings, int level) {
    return level < settings.Levels || settings.CliffHeight == 4;
}

// Fails with std::invalid_argument naming the first setting out of its range
// and the range, in the layout settings' words:
// "The relief must be from 0 to 100, not 150."
// "The levels must be from 1 to 3, not 4."
// "The ramps must be from 1 to 8, not 0."
// "The cliff height must be 4, 8 or 12 metres, not 6."
void CheckReliefSettings(const ReliefSettings& settings);
