#pragma once

#include "preview/preview_image.h"

// A picture with a clipping pen: drawing outside it does nothing.
class Canvas {
public:
    explicit Canvas(PreviewImage& image) : Image(image) {}

    int Width() const { return Image.Width; }
    int Height() const { return Image.Height; }
    void Dot(int x, int y, Rgba colour);
    // The pixels from (left, top) up to, not including, (right, bottom).
    void Box(int left, int top, int right, int bottom, Rgba colour);
    // Every pixel whose centre lies within r of (cx, cy).
    void Disc(double cx, double cy, double r, Rgba colour);
    // Every pixel of the box whose centre lies within r of (cx, cy).
    void DiscInBox(double cx, double cy, double r, int left, int top, int right, int bottom,
                   Rgba colour);
    // A line one pixel wide, found row by row and column by column so that
    // it has no gaps however large it is.
    void Circle(double cx, double cy, double r, Rgba colour);
    // Every pixel whose centre lies inside the triangle.
    void Triangle(const double (&x)[3], const double (&y)[3], Rgba colour);

private:
    PreviewImage& Image;
};
