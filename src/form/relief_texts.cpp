/*
 * Turns the four typed relief texts into ReliefSettings: each text is read as a whole number, a
 * text that is none is reported with what its setting takes, and only once all four are read are
 * their ranges checked together by CheckReliefSettings.
 */
#include "form/relief_texts.h"

#include "map/whole_number.h"

#include <stdexcept>

namespace {

// Rethrows the reader's failure with the setting's name and what it takes, so the message names
// the field that failed rather than only the text.
std::int32_t ParseSetting(const std::string& text, const char* name, const std::string& takes) {
    try {
        return ParseWholeNumber(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("'" + text + "' is not a valid " + name + ": give " + takes);
    }
}

std::string FromTo(std::int32_t min, std::int32_t max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

} // namespace

ReliefSettings ParseReliefTexts(const ReliefTexts& texts) {
    ReliefSettings relief;
    // The texts are read in this order, so when both the relief and the levels are bad, the
    // relief's fault is the one thrown.
    relief.Relief = ParseSetting(texts.Relief, "relief", FromTo(0, MaxRelief));
    relief.Levels = ParseSetting(texts.Levels, "number of levels", FromTo(1, MaxLevels));
    relief.Ramps = ParseSetting(texts.Ramps, "number of ramps", FromTo(1, MaxRamps));
    relief.CliffHeight = ParseSetting(texts.CliffHeight, "cliff height", "4, 8 or 12 metres");
    CheckReliefSettings(relief);
    return relief;
}
