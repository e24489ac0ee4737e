/*
 * Draws the tab icons procedurally: each picture is a function from a point on the 16 x 16 square
 * to a colour, and TabPicture samples it on a 4 x 4 grid inside each output pixel. It averages the
 * samples into one premultiplied 0xAARRGGBB value. Shapes come from a few helpers: distance to a
 * segment for strokes and outlines, an even-odd crossing test for polygons, an ellipse test and
 * blades bounded by quadratic curves. Within a picture the first test that matches wins, so
 * strokes that lie over a fill are tested before it. PictureOf maps an icon to its function.
 */
#include "win32/tab_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace {

// The pictures are drawn on a 16 x 16 square, y downwards, as the Qt
// window's are; each pixel of the icon averages samples of it.
constexpr double Square = 16.0;
// 16 samples per pixel; at size 16 the samples lie 0.25 units apart.
constexpr int SamplesPerSide = 4;

struct Point {
    double X;
    double Y;
};

struct Colour {
    double R = 0;
    double G = 0;
    double B = 0;
    double A = 0; // 0 where the picture is empty
};

constexpr Colour Rgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0, 1.0};
}

// t is clamped so points past a gradient's ends keep the end colour; the result is always opaque.
Colour Mix(const Colour& from, const Colour& to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t,
            from.B + (to.B - from.B) * t, 1.0};
}

// Projects p onto the line through a and b and clamps the parameter to 0..1, so a point beyond an
// end measures to that end.
double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double t =
        std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// Casts a ray from p towards +x and flips at each edge it crosses. The half-open Y test counts a
// vertex shared by two edges once, and j starting at the last vertex closes the polygon.
bool Inside(Point p, std::span<const Point> polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}

double DistanceToOutline(Point p, std::span<const Point> polygon) {
    double nearest = Square;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        nearest = std::min(nearest, DistanceToSegment(p, polygon[j], polygon[i]));
    return nearest;
}

bool InEllipse(Point p, Point centre, double rx, double ry) {
    const double x = (p.X - centre.X) / rx;
    const double y = (p.Y - centre.Y) / ry;
    return x * x + y * y <= 1.0;
}

// A 0.5 distance makes each stroke one unit wide. The cracks come before the outline, and the
// outline before the fill, so each is drawn over the next.
Colour Rock(Point p) {
    static constexpr Point outline[] = {{1.0, 14.5}, {1.5, 9.5},  {4.0, 5.5},  {8.0, 3.5},
                                        {12.0, 4.5}, {14.5, 8.0}, {15.0, 14.5}};
    if (DistanceToSegment(p, {4.5, 7.0}, {8.0, 5.0}) < 0.5)
        return Rgb(235, 235, 230);
    if (DistanceToSegment(p, {9.0, 9.0}, {11.5, 12.5}) < 0.5)
        return Rgb(90, 90, 86);
    if (DistanceToOutline(p, outline) < 0.5)
        return Rgb(70, 70, 68);
    if (!Inside(p, outline))
        return {};
    // Light from the top left.
    const double t = ((p.X - 3.0) * 10.0 + (p.Y - 4.0) * 11.0) / (10.0 * 10.0 + 11.0 * 11.0);
    // t projects p onto the vector (10, 11) from (3, 4): it is 0 at (3, 4) and 1 at (13, 15), so
    // the rock darkens towards the bottom right.
    return Mix(Rgb(205, 205, 200), Rgb(105, 105, 100), t);
}

Colour Tree(Point p) {
    // The crown is the union of three ellipses, each radius changed by grow: crown(-0.4) is the
    // lit inside, and the band up to crown(0.4) is a dark rim 0.8 wide.
    const auto crown = [p](double grow) {
        return InEllipse(p, {8.0, 5.0}, 4.5 + grow, 4.2 + grow) ||
               InEllipse(p, {4.5, 8.5}, 3.5 + grow, 3.0 + grow) ||
               InEllipse(p, {11.5, 8.5}, 3.5 + grow, 3.0 + grow);
    };
    if (crown(-0.4)) {
        // A gradient from (6, 4) that reaches the dark green at distance 9.
        const double t = std::hypot(p.X - 6.0, p.Y - 4.0) / 9.0;
        return Mix(Rgb(120, 200, 80), Rgb(30, 110, 30), t);
    }
    if (crown(0.4))
        return Rgb(20, 80, 20);
    // Tested after the crown, so the trunk shows only below and beside it.
    if (p.X >= 6.5 && p.X <= 9.5 && p.Y >= 9.5)
        return Rgb(120, 72, 32);
    return {};
}

// A tapered blade rooted at the bottom edge, bending towards its tip: two
// quadratic curves from the root's sides to the tip, each as a few lines.
bool InBlade(Point p, double root, double bendX, double tipX, double tipY) {
    // The outline has 9 points down the left curve (steps 0 to 8) and 8 along the right curve,
    // which skips the shared tip: 17 in all. The root is 2.4 wide. The control points sit 0.6
    // either side of bendX, halfway up to the tip; for tipY 2.5, bendY is 9.25.
    constexpr int Steps = 8;
    std::array<Point, 2 * Steps + 1> outline{};
    const double bendY = (Square + tipY) / 2;
    const auto curve = [](Point from, Point via, Point to, double t) {
        const double u = 1 - t;
        return Point{u * u * from.X + 2 * u * t * via.X + t * t * to.X,
                     u * u * from.Y + 2 * u * t * via.Y + t * t * to.Y};
    };
    for (int step = 0; step <= Steps; ++step) {
        const double t = static_cast<double>(step) / Steps;
        outline[static_cast<std::size_t>(step)] =
            curve({root - 1.2, Square}, {bendX - 0.6, bendY}, {tipX, tipY}, t);
    }
    for (int step = 1; step <= Steps; ++step) {
        const double t = static_cast<double>(step) / Steps;
        outline[static_cast<std::size_t>(Steps + step)] =
            curve({tipX, tipY}, {bendX + 0.6, bendY}, {root + 1.2, Square}, t);
    }
    return Inside(p, outline);
}

Colour Grass(Point p) {
    // The front blades are drawn last, so they are tested first.
    if (InBlade(p, 7.5, 8.0, 8.0, 2.5))
        return Rgb(100, 190, 60);
    // The middle pair of blades, drawn under the front blade.
    if (InBlade(p, 6.0, 5.0, 4.5, 1.0) || InBlade(p, 9.0, 10.5, 11.0, 0.5))
        return Rgb(70, 160, 45);
    if (InBlade(p, 3.0, 2.0, 0.5, 4.0) || InBlade(p, 11.0, 12.5, 15.0, 3.0))
        return Rgb(40, 120, 30);
    return {};
}

Colour Nothing(Point) {
    return {};
}

using Picture = Colour (*)(Point);

// TabIcon::None, and any value not listed, gives the empty picture.
Picture PictureOf(TabIcon icon) {
    switch (icon) {
    case TabIcon::Rock:
        return Rock;
    case TabIcon::Tree:
        return Tree;
    case TabIcon::Grass:
        return Grass;
    case TabIcon::None:
        break;
    }
    return Nothing;
}

// Clamps to 0..1 and rounds to 0..255: 0.5 gives 127.5, which lround makes 128.
std::uint32_t Channel(double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

} // namespace

std::vector<std::uint32_t> TabPicture(TabIcon icon, int size) {
    const Picture picture = PictureOf(icon);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // For size 24, step is 16 / 24 / 4 = 1/6 unit.
    const double step = Square / size / SamplesPerSide;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            Colour sum;
            for (int sy = 0; sy < SamplesPerSide; ++sy)
                for (int sx = 0; sx < SamplesPerSide; ++sx) {
                    // The +0.5 puts each sample at the centre of its sub-cell, so the grid is
                    // centred in the pixel.
                    const Colour sample = picture({(column * SamplesPerSide + sx + 0.5) * step,
                                                   (row * SamplesPerSide + sy + 0.5) * step});
                    // Colour is summed times alpha, so the average is already premultiplied. A
                    // pixel that 8 of 16 opaque white samples cover gets alpha 128 and colour 128.
                    sum.R += sample.R * sample.A;
                    sum.G += sample.G * sample.A;
                    sum.B += sample.B * sample.A;
                    sum.A += sample.A;
                }
            constexpr double Samples = SamplesPerSide * SamplesPerSide;
            // Alpha goes in the top byte, then red, green and blue.
            pixels.push_back(Channel(sum.A / Samples) << 24 | Channel(sum.R / Samples) << 16 |
                             Channel(sum.G / Samples) << 8 | Channel(sum.B / Samples));
        }
    return pixels;
}
