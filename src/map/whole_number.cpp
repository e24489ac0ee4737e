#include "map/whole_number.h"

#include "text/ascii.h"

#include <stdexcept>

std::int32_t ParseWholeNumber(const std::string& text) {
    const auto fail = [&]() -> std::int32_t {
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    };

    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos)
        return fail();

    int base = 10;
    bool negative = false;
    if (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X') {
        base = 16;
        ++pos;
    } else if (text[pos] == '0' && pos + 1 < text.size() &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    } else if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size())
        return fail();

    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = base == 16                               ? HexDigitValue(text[pos])
                          : (text[pos] >= '0' && text[pos] <= '9') ? text[pos] - '0'
                                                                   : -1;
        if (digit < 0)
            return fail();
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return fail();
    }
    if (base == 16)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}
