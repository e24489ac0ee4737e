/*
 * Writes Data1 as eight upper-case hex digits after "0x", its lowest nibble last.
 */
#include "map/node.h"

std::string GuidText(const TGuid& guid) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "0x00000000";
    for (std::size_t k = 0; k < 8; ++k)
        text[9 - k] = digits[(guid.Data1 >> (4 * k)) & 0xF];
    return text;
}
