#pragma once

#include <string>

// How naturally a region's objects are laid out. All four at zero keep the
// plain scatter, draw for draw: every object within a metre of a random
// node's centre. Any of them above zero spreads the objects over the whole
// of their nodes and applies the others.
struct LayoutSettings {
    // 0 to 100: how strongly trees gather into forests with meadows between
    // them; foliage then grows most at the forests' edges and in the meadows,
    // and rocks lie in small groups. At 0 every spot is as likely as any other.
    int Clumping = 0;
    // Metres, 0 to MaxSpacing: no two trees stand closer than this. Rocks keep
    // half of it from each other, foliage a quarter; two objects of different
    // kinds keep the smaller of their two distances.
    double Spacing = 0;
    // Metres, 0 to MaxClearing: no object stands closer than this to the
    // map's start position; a world has that one clearing, whichever regions
    // it reaches.
    double Clearing = 0;
    // Percent, 0 to 50: each object's size is its template's times a factor
    // from 1 - v to 1 + v, in steps of 0.01.
    int SizeVariation = 0;

    bool operator==(const LayoutSettings&) const = default;
};

inline constexpr int MaxClumping = 100;
inline constexpr double MaxSpacing = 100;
inline constexpr double MaxClearing = 1000;
inline constexpr int MaxSizeVariation = 50;

// Whether any setting asks for more than the plain scatter.
bool IsNatural(const LayoutSettings& settings);

// Fails with std::invalid_argument naming the first setting out of its range
// and the range: "The clumping must be from 0 to 100, not 150."
void CheckLayoutSettings(const LayoutSettings& settings);

// A number of metres as typed: leading spaces, then decimal digits with an
// optional fraction ("2", "2.5", ".5"); no sign, exponent or other text.
// Anything else fails with std::invalid_argument "'<text>' is not a number
// of metres".
double ParseMetres(const std::string& text);

// The shortest text that ParseMetres reads back as the same number ("2.5",
// "0.1", "12"): never an exponent. For a number of 0 or more.
std::string MetresText(double metres);

// The four settings as typed into the window's edits.
struct LayoutTexts {
    std::string Clumping = "0";
    std::string Spacing = "0";
    std::string Clearing = "0";
    std::string SizeVariation = "0";
};

// Reads and checks the typed settings. A text that is no number fails naming
// the setting and what it takes ("'x' is not a valid spacing: give a number
// of metres such as 2.5"); a number out of range as CheckLayoutSettings.
LayoutSettings ParseLayoutTexts(const LayoutTexts& texts);
