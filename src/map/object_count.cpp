#include "map/object_count.h"

#include <stdexcept>

namespace {

// Just enough of a 128-bit unsigned integer for a 64 x 32-bit product.
struct Product128 {
    std::uint64_t Hi = 0;
    std::uint64_t Lo = 0;
};

Product128 Multiply(std::uint64_t a, std::uint32_t b) {
    const std::uint64_t low = (a & 0xFFFFFFFFu) * b;
    const std::uint64_t high = (a >> 32) * b;
    Product128 p;
    p.Lo = low + (high << 32);
    p.Hi = (high >> 32) + (p.Lo < low ? 1 : 0);
    return p;
}

int HighestBit(const Product128& v) {
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t word = bit >= 64 ? v.Hi : v.Lo;
        if ((word >> (bit % 64)) & 1u)
            return bit;
    }
    return -1;
}

Product128 ShiftRight(const Product128& v, int bits) {
    if (bits == 0)
        return v;
    if (bits >= 64)
        return Product128{0, v.Hi >> (bits - 64)};
    return Product128{v.Hi >> bits, (v.Lo >> bits) | (v.Hi << (64 - bits))};
}

// The low `bits` bits of v compared with half of 2^bits: -1 below, 0 equal, 1 above.
int CompareDroppedWithHalf(const Product128& v, int bits) {
    const auto bitAt = [&](int bit) { return ((bit >= 64 ? v.Hi : v.Lo) >> (bit % 64)) & 1u; };
    if (!bitAt(bits - 1))
        return -1;
    for (int bit = bits - 2; bit >= 0; --bit)
        if (bitAt(bit))
            return 1;
    return 0;
}

// A positive value Significand * 2^Exponent with a 64-bit significand.
struct Extended {
    std::uint64_t Significand = 0;
    int Exponent = 0;
};

// c / n rounded to 64 significant bits, ties to even.
Extended Divide(std::uint32_t c, std::uint32_t n) {
    std::uint64_t q = c / n;
    std::uint64_t r = c % n;
    int scale = 0;
    while (q < (std::uint64_t{1} << 63)) {
        r <<= 1;
        q <<= 1;
        if (r >= n) {
            r -= n;
            q |= 1;
        }
        ++scale;
    }
    const std::uint64_t twice = 2 * r;
    if (twice > n || (twice == n && (q & 1))) {
        if (++q == 0) {
            q = std::uint64_t{1} << 63;
            --scale;
        }
    }
    return {q, -scale};
}

// q * n rounded to 64 significant bits, ties to even.
Extended Multiply(const Extended& q, std::uint32_t n) {
    const Product128 p = Multiply(q.Significand, n);
    const int drop = HighestBit(p) - 63;
    if (drop <= 0)
        return {p.Lo, q.Exponent};
    std::uint64_t m = ShiftRight(p, drop).Lo;
    int exponent = q.Exponent + drop;
    const int half = CompareDroppedWithHalf(p, drop);
    if (half > 0 || (half == 0 && (m & 1))) {
        if (++m == 0) {
            m = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return {m, exponent};
}

// floor (or ceiling) of a positive value; the values here stay below 2^32.
std::int64_t Whole(const Extended& v, bool roundUp) {
    if (v.Exponent >= 0)
        return static_cast<std::int64_t>(v.Significand << v.Exponent);
    const int shift = -v.Exponent;
    const std::uint64_t whole = shift >= 64 ? 0 : v.Significand >> shift;
    const bool fraction =
        shift >= 64 ? v.Significand != 0 : (v.Significand & ((std::uint64_t{1} << shift) - 1)) != 0;
    return static_cast<std::int64_t>(whole) + (roundUp && fraction ? 1 : 0);
}

} // namespace

std::int32_t ObjectCount(std::int32_t coverage, std::int32_t nodeCount) {
    if (nodeCount == 0) {
        if (coverage == 0)
            throw std::domain_error("Invalid floating point operation");
        throw std::domain_error("Floating point division by zero");
    }
    if (coverage == 0)
        return 0;
    const auto n = static_cast<std::uint32_t>(nodeCount);
    const bool negative = coverage < 0;
    const auto c = negative ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(coverage))
                            : static_cast<std::uint32_t>(coverage);
    const Extended product = Multiply(Divide(c, n), n);
    // Rounding is symmetric, so a negative coverage mirrors the positive one;
    // its floor is minus the ceiling of the mirrored value.
    return static_cast<std::int32_t>(negative ? -Whole(product, true) : Whole(product, false));
}
