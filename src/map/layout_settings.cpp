/*
 * Checks, reads and writes the four layout settings. ParseLayoutTexts reads each typed text with
 * ParseWholeNumber or ParseMetres through ParseSetting, which gives a failure the setting's name,
 * and then applies the range checks of CheckLayoutSettings. IsNatural tells the plain scatter from
 * a natural layout by comparing with the all-zero settings.
 */
#include "map/layout_settings.h"

#include "map/whole_number.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

// The shortest text that reads back as the value: what the user typed, in
// the usual case.
std::string NumberText(double value) {
    // The shortest text that reads back as a double is at most 24 characters, so 32 always holds
    // it.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void CheckRange(const char* name, double value, double max, const char* unit) {
    // Written so that a NaN fails too.
    if (!(value >= 0 && value <= max))
        throw std::invalid_argument(std::string("The ") + name + " must be from 0 to " +
                                    NumberText(max) + unit + ", not " + NumberText(value) + ".");
}

} // namespace

bool IsNatural(const LayoutSettings& settings) {
    // The defaulted == compares every field, so any one above zero makes the layout natural; a
    // spacing of -0.0 compares equal to 0 and keeps the plain scatter.
    return settings != LayoutSettings{};
}

void CheckLayoutSettings(const LayoutSettings& settings) {
    // Only the first setting out of range is reported: clumping before spacing, then clearing,
    // then size variation.
    CheckRange("clumping", settings.Clumping, MaxClumping, "");
    CheckRange("spacing", settings.Spacing, MaxSpacing, " metres");
    CheckRange("clearing", settings.Clearing, MaxClearing, " metres");
    CheckRange("size variation", settings.SizeVariation, MaxSizeVariation, " %");
}

std::string MetresText(double metres) {
    // A double has at most 309 digits before its point and 767 after.
    char text[1100];
    // Fixed format without a precision gives the shortest exact fixed text, so 2.5 gives "2.5" and
    // 1e20 gives "100000000000000000000", never an exponent.
    const auto result = std::to_chars(text, text + sizeof text, metres, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

double ParseMetres(const std::string& text) {
    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
    // Only leading spaces are skipped, so a trailing space fails the digit test. A lone "." passes
    // that test but not from_chars, and "1.2.3" fails because parsing stops before the end.
    const bool digitsOnly = !rest.empty() && rest.find_first_not_of("0123456789.") == rest.npos;
    double value = 0;
    if (digitsOnly) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value,
                                                  std::chars_format::fixed);
        if (error == std::errc() && end == rest.data() + rest.size())
            return value;
    }
    throw std::invalid_argument("'" + text + "' is not a number of metres");
}

namespace {

// A text that is no number fails naming the setting and what it takes.
template <class Number>
Number ParseSetting(const std::string& text, Number (*parse)(const std::string&), const char* name,
                    const char* takes) {
    try {
        return parse(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("'" + text + "' is not a valid " + name + ": give " + takes);
    }
}

} // namespace

LayoutSettings ParseLayoutTexts(const LayoutTexts& texts) {
    LayoutSettings layout;
    // The texts are read in order and the first unreadable one fails before the rest are read;
    // ranges are checked only once all four have been read.
    layout.Clumping =
        ParseSetting(texts.Clumping, ParseWholeNumber, "clumping", "a whole number from 0 to 100");
    layout.Spacing =
        ParseSetting(texts.Spacing, ParseMetres, "spacing", "a number of metres such as 2.5");
    layout.Clearing =
        ParseSetting(texts.Clearing, ParseMetres, "clearing", "a number of metres such as 12");
    layout.SizeVariation = ParseSetting(texts.SizeVariation, ParseWholeNumber, "size variation",
                                        "a whole number of percent from 0 to 50");
    CheckLayoutSettings(layout);
    return layout;
}
