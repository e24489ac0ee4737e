/*
 * Draws boxes, discs, circle outlines and triangles into a PreviewImage, clipping each shape so
 * that pixels outside the image are skipped. Filled shapes test each pixel's centre, at (x + 0.5,
 * y + 0.5). Disc works out its bounding box and hands it to DiscInBox. Box sets one row through
 * Image.Set, then copies that row's bytes with memcpy, so it relies on four bytes per pixel, laid
 * out row by row.
 */
#include "preview/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

void Canvas::Dot(int x, int y, Rgba colour) {
    if (x >= 0 && y >= 0 && x < Image.Width && y < Image.Height)
        Image.Set(x, y, colour);
}

void Canvas::Box(int left, int top, int right, int bottom, Rgba colour) {
    // Clipping with right and bottom exclusive: Box(-5, 2, 3, 4) on a 10-wide image fills x 0 to 2
    // in rows 2 and 3.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Image.Width);
    bottom = std::min(bottom, Image.Height);
    // A box that is empty or inverted after clipping draws nothing, and the memcpy below never
    // runs on it.
    if (left >= right || top >= bottom)
        return;
    // The first row pixel by pixel, the others copied from it.
    for (int x = left; x < right; ++x)
        Image.Set(x, top, colour);
    const std::size_t stride = static_cast<std::size_t>(Image.Width) * 4;
    // The byte offset of pixel (left, top); each later row sits one stride further on.
    const std::size_t first =
        static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(left) * 4;
    const std::size_t length = static_cast<std::size_t>(right - left) * 4;
    for (int y = top + 1; y < bottom; ++y)
        std::memcpy(&Image.Bytes[first + static_cast<std::size_t>(y - top) * stride],
                    &Image.Bytes[first], length);
}

void Canvas::Disc(double cx, double cy, double r, Rgba colour) {
    // For cx = cy = 5 and r = 2 the box is 3 to 8, so pixels 3 to 7 are tested; the + 1 takes in
    // the pixel that holds cx + r.
    DiscInBox(cx, cy, r, static_cast<int>(std::floor(cx - r)), static_cast<int>(std::floor(cy - r)),
              static_cast<int>(std::floor(cx + r)) + 1, static_cast<int>(std::floor(cy + r)) + 1,
              colour);
}

void Canvas::DiscInBox(double cx, double cy, double r, int left, int top, int right, int bottom,
                       Rgba colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Image.Width);
    bottom = std::min(bottom, Image.Height);
    // Comparing squared distances avoids a square root for each pixel.
    const double r2 = r * r;
    for (int y = top; y < bottom; ++y) {
        const double dy = y + 0.5 - cy;
        for (int x = left; x < right; ++x) {
            const double dx = x + 0.5 - cx;
            if (dx * dx + dy * dy <= r2)
                Image.Set(x, y, colour);
        }
    }
}

void Canvas::Circle(double cx, double cy, double r, Rgba colour) {
    // For each whole offset d within reach, s is the half-width of the circle at that offset. Dots
    // are set across rows and across columns, so steep and shallow parts both get one per step.
    // With r = 2 and d = 0, the dots land at (cx ± 2, cy) and (cx, cy ± 2).
    const int reach = static_cast<int>(std::ceil(r));
    for (int d = -reach; d <= reach; ++d) {
        const double rest = r * r - static_cast<double>(d) * d;
        // Offsets past r when r is fractional: r = 1.5 and d = 2 give rest = -1.75, which is
        // skipped.
        if (rest < 0)
            continue;
        const double s = std::sqrt(rest);
        for (const double side : {-s, s}) {
            Dot(static_cast<int>(std::floor(cx + side)), static_cast<int>(std::floor(cy + d)),
                colour);
            Dot(static_cast<int>(std::floor(cx + d)), static_cast<int>(std::floor(cy + side)),
                colour);
        }
    }
}

void Canvas::Triangle(const double (&x)[3], const double (&y)[3], Rgba colour) {
    // The bounding box of the corners, clipped to the image.
    const int left = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
    const int right =
        std::min(Image.Width, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
    const int bottom =
        std::min(Image.Height, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
    // The same sign of all three edge functions, whichever way the corners run.
    const auto edge = [&](int a, int b, double px, double py) {
        // The cross product of a→b and a→point; its sign says which side of that edge the point
        // lies on.
        return (x[b] - x[a]) * (py - y[a]) - (y[b] - y[a]) * (px - x[a]);
    };
    for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px) {
            const double cx = px + 0.5;
            const double cy = py + 0.5;
            const double e0 = edge(0, 1, cx, cy);
            const double e1 = edge(1, 2, cx, cy);
            const double e2 = edge(2, 0, cx, cy);
            // A centre lying exactly on an edge has a zero value there and is drawn.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                Image.Set(px, py, colour);
        }
}
