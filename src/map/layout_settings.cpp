#include "map/layout_settings.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

// The shortest text that reads back as the value: what the user typed, in
// the usual case.
std::string NumberText(double value) {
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
    return settings != LayoutSettings{};
}

void CheckLayoutSettings(const LayoutSettings& settings) {
    CheckRange("clumping", settings.Clumping, MaxClumping, "");
    CheckRange("spacing", settings.Spacing, MaxSpacing, " metres");
    CheckRange("clearing", settings.Clearing, MaxClearing, " metres");
    CheckRange("size variation", settings.SizeVariation, MaxSizeVariation, " %");
}

double ParseMetres(const std::string& text) {
    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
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
