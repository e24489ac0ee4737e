#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One pixel: red, green, blue and opacity, 0 to 255 each.
struct Rgba {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    bool operator==(const Rgba&) const = default;
};

// A picture held in memory: Width x Height pixels, rows from the top, each
// pixel four bytes in the order R, G, B, A, as picture files and toolkits
// take them.
struct PreviewImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes; // Width * Height * 4

    Rgba At(int x, int y) const {
        const std::uint8_t* p = &Bytes[Offset(x, y)];
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Rgba colour) {
        std::uint8_t* p = &Bytes[Offset(x, y)];
        p[0] = colour.R;
        p[1] = colour.G;
        p[2] = colour.B;
        p[3] = colour.A;
    }

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                static_cast<std::size_t>(x)) *
               4;
    }
};
