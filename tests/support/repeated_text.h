#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text written times times over: hostile inputs built in the test.
inline std::string Repeated(std::string_view text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}
