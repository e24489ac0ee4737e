#include "preview/render_preview.h"

#include "map/stop_request.h"
#include "preview/canvas.h"
#include "preview/draw_relief.h"
#include "preview/preview_font.h"
#include "terrain/geometry.h"
#include "terrain/terrain_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

int PixelsOver(std::int32_t nodes, double scale) {
    return std::max(1, static_cast<int>(std::ceil(nodes * NodeSize * scale)));
}

void FillGround(PreviewImage& image, Rgba ground) {
    const std::size_t row = static_cast<std::size_t>(image.Width) * 4;
    for (int x = 0; x < image.Width; ++x)
        image.Set(x, 0, ground);
    for (int y = 1; y < image.Height; ++y)
        std::memcpy(&image.Bytes[static_cast<std::size_t>(y) * row], image.Bytes.data(), row);
}

// Pixels from Left, Top up to, not including, Right, Bottom.
struct PixelBox {
    int Left, Top, Right, Bottom;
};

// A line along every node's edge, or every second, fourth... node's where
// nodes are too small for each to show, where it crosses the box.
// In a world the lines run on through every region: regions are all of one
// size, so their nodes line up; each region's part of a line is in its
// theme's colour.
void DrawGrid(Canvas& canvas, const PixelBox& box, std::int64_t width, std::int64_t height,
              double scale, Rgba colour) {
    const double nodePixels = NodeSize * scale;
    std::int64_t step = 1;
    while (static_cast<double>(step) * nodePixels < 6)
        step *= 2;
    for (std::int64_t i = step; i < width; i += step) {
        const int x = static_cast<int>(std::floor(static_cast<double>(i) * nodePixels));
        if (x >= box.Left && x < box.Right)
            canvas.Box(x, box.Top, x + 1, box.Bottom, colour);
    }
    for (std::int64_t j = step; j < height; j += step) {
        const int y = static_cast<int>(std::floor(static_cast<double>(j) * nodePixels));
        if (y >= box.Top && y < box.Bottom)
            canvas.Box(box.Left, y, box.Right, y + 1, colour);
    }
}

// Where a region's corner lies in the picture, in metres from the world's.
struct Origin {
    double Along = 0;
    double Across = 0;
};

// How each kind is drawn, the lowest layer first: what stands taller covers
// what it stands over.
struct KindLayer {
    ObjectKind Kind;
    double Radius;
    Rgba ThemePalette::*Colour;
};
constexpr KindLayer KindLayers[] = {
    {ObjectKind::Foliage, FoliageRadius, &ThemePalette::Foliage},
    {ObjectKind::Rock, RockRadius, &ThemePalette::Rock},
    {ObjectKind::Tree, TreeRadius, &ThemePalette::Tree},
};
static_assert(
    [] {
        std::array<int, ObjectKindCount> layers{};
        for (const KindLayer& layer : KindLayers)
            ++layers[static_cast<std::size_t>(layer.Kind)];
        return std::ranges::all_of(layers, [](int count) { return count == 1; });
    }(),
    "every kind is drawn, on one layer");

void DrawObjects(Canvas& canvas, const RegionLayout& layout, Origin origin, double scale) {
    const ThemePalette& palette = PaletteOf(layout.Theme);
    for (const KindLayer& layer : KindLayers) {
        for (const LaidObject& object : layout.Objects) {
            if (object.Kind != layer.Kind)
                continue;
            const GridPoint point = PointOf(object);
            canvas.Disc((origin.Along + point.Along) * scale,
                        (origin.Across + point.Across) * scale,
                        std::max(1.0, layer.Radius * object.Scale * scale), palette.*layer.Colour);
        }
    }
}

// The map's start position: the first region's centre node, or with relief
// the floor the plan gives it.
GridPoint StartOf(const RegionLayout& first, const TerrainPlan* relief) {
    if (!relief || relief->Flat())
        return StartPoint(first.Width, first.Height);
    return NodeCentre(relief->Start.I, relief->Start.J);
}

// The one clearing of the map, round its start: a world is one landscape.
void DrawClearing(Canvas& canvas, const RegionLayout& first, GridPoint start, double scale) {
    if (first.Settings.Clearing > 0)
        canvas.Circle(start.Along * scale, start.Across * scale, first.Settings.Clearing * scale,
                      PreviewColours::Clearing);
}

// A ring with a cross through it, large enough to find at any scale.
void DrawStart(Canvas& canvas, GridPoint start, double scale) {
    const double cx = start.Along * scale;
    const double cy = start.Across * scale;
    const double r = std::max(6.0, 1.5 * scale);
    canvas.Circle(cx, cy, r, PreviewColours::Start);
    canvas.Circle(cx, cy, r - 1, PreviewColours::Start);
    const int x = static_cast<int>(std::floor(cx));
    const int y = static_cast<int>(std::floor(cy));
    const int arm = static_cast<int>(r);
    canvas.Box(x - arm, y, x + arm + 1, y + 1, PreviewColours::Start);
    canvas.Box(x, y - arm, x + 1, y + arm + 1, PreviewColours::Start);
}

// The longest of 1, 2, 5, 10, 20, 50... metres that takes at most a quarter
// of the picture's width; 1 metre in the smallest pictures.
double ScaleBarMetres(const PreviewImage& image, double scale) {
    const double most = image.Width / 4.0 / scale;
    double metres = 1;
    for (double decade = 1; decade <= most; decade *= 10)
        for (const double step : {1.0, 2.0, 5.0})
            if (decade * step <= most)
                metres = decade * step;
    return metres;
}

void DrawScaleBar(Canvas& canvas, PreviewImage& image, double scale) {
    const double metres = ScaleBarMetres(image, scale);
    const std::string label = std::to_string(static_cast<long long>(metres)) + " m";
    // The label grows with the picture, from 5 to 20 pixels high.
    const int cell = std::clamp(image.Width / 400, 1, 4);
    const int margin = 4 * cell;
    const int length = std::max(1, static_cast<int>(std::lround(metres * scale)));
    const int barHeight = 2 * cell;
    const int left = margin;
    const int bottom = image.Height - margin;
    const int barTop = bottom - barHeight;
    const int labelTop = barTop - cell - TextHeight(cell);
    canvas.Box(left - cell, labelTop - cell, left + std::max(length, TextWidth(label, cell)) + cell,
               bottom + cell, PreviewColours::ScaleBack);
    canvas.Box(left, barTop, left + length, bottom, PreviewColours::ScaleBar);
    DrawText(image, left, labelTop, label, cell, PreviewColours::ScaleBar);
}

} // namespace

double PreviewScale(int width, int height, int maxSide) {
    const double longest = std::max(std::max(width, height), 1) * NodeSize;
    double scale = std::min(8.0, std::max(maxSide, 1) / longest);
    // The quotient may round up by a hair, which would add a pixel.
    while (std::ceil(longest * scale) > std::max(maxSide, 1))
        scale = std::nextafter(scale, 0.0);
    return scale;
}

namespace {

PreviewImage Render(std::span<const RegionLayout> world, int columns, const TerrainPlan* relief,
                    int maxSide, const std::function<bool()>& stop) {
    const RegionLayout& first = world.front();
    const auto count = static_cast<std::int64_t>(world.size());
    const WorldShape shape{.Columns = columns,
                           .Regions = static_cast<std::int32_t>(count),
                           .RegionWidth = first.Width,
                           .RegionHeight = first.Height};
    const std::int64_t across = std::min<std::int64_t>(columns, count);
    const std::int64_t down = shape.Rows();
    const std::int64_t width = across * first.Width;
    const std::int64_t height = down * first.Height;
    const double scale =
        PreviewScale(static_cast<int>(std::min<std::int64_t>(width, 1 << 30)),
                     static_cast<int>(std::min<std::int64_t>(height, 1 << 30)), maxSide);
    PreviewImage image;
    image.Width = PixelsOver(static_cast<std::int32_t>(width), scale);
    image.Height = PixelsOver(static_cast<std::int32_t>(height), scale);
    image.Bytes.resize(static_cast<std::size_t>(image.Width) *
                       static_cast<std::size_t>(image.Height) * 4);
    const auto originOf = [&](std::int64_t k) {
        const Cell corner = shape.Corner(static_cast<int>(k));
        return Origin{static_cast<double>(corner.I) * NodeSize,
                      static_cast<double>(corner.J) * NodeSize};
    };
    const auto boxOf = [&](std::int64_t k) {
        const Origin origin = originOf(k);
        PixelBox box{
            static_cast<int>(std::floor(origin.Along * scale)),
            static_cast<int>(std::floor(origin.Across * scale)),
            static_cast<int>(std::floor((origin.Along + first.Width * NodeSize) * scale)),
            static_cast<int>(std::floor((origin.Across + first.Height * NodeSize) * scale))};
        if (k % columns == across - 1)
            box.Right = image.Width;
        if (k / columns == down - 1)
            box.Bottom = image.Height;
        return box;
    };
    // The first region's ground everywhere, then each region of another
    // theme over it.
    std::vector<RegionTheme> themes;
    themes.reserve(world.size());
    for (const RegionLayout& layout : world)
        themes.push_back(layout.Theme);
    FillGround(image, PaletteOf(first.Theme).Ground);
    Canvas canvas(image);
    for (std::int64_t k = 0; k < count; ++k)
        if (themes[static_cast<std::size_t>(k)] != first.Theme) {
            const PixelBox box = boxOf(k);
            canvas.Box(box.Left, box.Top, box.Right, box.Bottom,
                       PaletteOf(themes[static_cast<std::size_t>(k)]).Ground);
        }
    ThrowIfStopped(stop);
    if (relief)
        DrawReliefGround(canvas, *relief, scale, themes);
    ThrowIfStopped(stop);
    DrawGrid(canvas, {0, 0, image.Width, image.Height}, width, height, scale,
             PaletteOf(first.Theme).GridLine);
    for (std::int64_t k = 0; k < count; ++k)
        if (themes[static_cast<std::size_t>(k)] != first.Theme)
            DrawGrid(canvas, boxOf(k), width, height, scale,
                     PaletteOf(themes[static_cast<std::size_t>(k)]).GridLine);
    if (relief) {
        ThrowIfStopped(stop);
        DrawReliefPieces(canvas, *relief, scale, themes);
    }
    for (std::int64_t k = 0; k < count; ++k) {
        ThrowIfStopped(stop);
        DrawObjects(canvas, world[static_cast<std::size_t>(k)], originOf(k), scale);
    }
    // The borders where the regions are stitched, over what grows on them.
    for (std::int64_t k = 0; k < count; ++k) {
        const Origin origin = originOf(k);
        const int left = static_cast<int>(std::floor(origin.Along * scale));
        const int top = static_cast<int>(std::floor(origin.Across * scale));
        const int right =
            static_cast<int>(std::floor((origin.Along + first.Width * NodeSize) * scale));
        const int bottom =
            static_cast<int>(std::floor((origin.Across + first.Height * NodeSize) * scale));
        if (left > 0)
            canvas.Box(left - 1, top, left + 1, bottom, PreviewColours::Border);
        if (top > 0)
            canvas.Box(left, top - 1, right, top + 1, PreviewColours::Border);
    }
    const GridPoint start = StartOf(first, relief);
    DrawClearing(canvas, first, start, scale);
    DrawStart(canvas, start, scale);
    DrawScaleBar(canvas, image, scale);
    return image;
}

} // namespace

PreviewImage RenderPreview(const RegionLayout& layout, int maxSide) {
    return RenderPreview(std::span(&layout, 1), 1, maxSide);
}

PreviewImage RenderPreview(std::span<const RegionLayout> world, int columns, int maxSide) {
    return Render(world, columns, nullptr, maxSide, {});
}

PreviewImage RenderPreview(std::span<const RegionLayout> world, const TerrainPlan& relief,
                           int maxSide, const std::function<bool()>& stop) {
    return Render(world, relief.Shape.Columns, &relief, maxSide, stop);
}
