#pragma once

#include "terrain/relief_settings.h"

#include <string>

// The relief's four settings as typed into the window's edits or given on
// the command line; these are the texts a reset shows.
struct ReliefTexts {
    std::string Relief = "0";
    std::string Levels = "1";
    std::string Ramps = "1";
    std::string CliffHeight = "4";
};

// Reads and checks the typed settings, each a whole number as the window
// reads one ("60", " 60", "$3C"). A text that is no whole number fails with
// std::invalid_argument naming the setting and what it takes ("'x' is not a
// valid relief: give a whole number from 0 to 100"); a number out of range as
// CheckReliefSettings ("The levels must be from 1 to 3, not 4.").
ReliefSettings ParseReliefTexts(const ReliefTexts& texts);
