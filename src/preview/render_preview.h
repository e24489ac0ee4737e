#pragma once

#include "map/layout.h"
#include "preview/preview_image.h"

#include <span>

struct TerrainPlan;

// A region's layout seen from above, as both windows and the command line
// show it: the ground with the node grid, every object as a disc of its
// kind's colour and size, the start position and its clearing, and a scale
// bar in the lower left corner. The first grid index runs to the right, the
// second downwards; node (0, 0) is in the upper left corner.

namespace PreviewColours {
inline constexpr Rgba Ground{176, 178, 128, 255};
inline constexpr Rgba GridLine{156, 158, 110, 255};
inline constexpr Rgba Rock{120, 120, 132, 255};
inline constexpr Rgba Tree{28, 84, 36, 255};
inline constexpr Rgba Foliage{132, 196, 56, 255};
inline constexpr Rgba Start{220, 32, 32, 255};
inline constexpr Rgba Clearing{250, 250, 240, 255};
inline constexpr Rgba ScaleBar{0, 0, 0, 255};
inline constexpr Rgba ScaleBack{255, 255, 255, 255};
inline constexpr Rgba Border{96, 56, 24, 255};
// The relief: each level's floors lighter than the one below, level 0 the
// ground; cliffs dark, lit or in shade by the way they face, a light lip
// along their top and a dark foot; ramps and their arrows uphill.
inline constexpr Rgba Levels[4] = {
    Ground, {198, 190, 134, 255}, {218, 202, 142, 255}, {238, 216, 154, 255}};
inline constexpr Rgba CliffLit{132, 110, 86, 255};
inline constexpr Rgba CliffHalfLit{108, 90, 72, 255};
inline constexpr Rgba CliffShade{84, 68, 56, 255};
inline constexpr Rgba Lip{242, 234, 204, 255};
inline constexpr Rgba Foot{52, 42, 34, 255};
inline constexpr Rgba Ramp{214, 190, 128, 255};
inline constexpr Rgba Arrow{150, 36, 20, 255};
} // namespace PreviewColours

// The discs' radii in metres at size factor 1: a tree's crown, a rock, a bush.
inline constexpr double TreeRadius = 1.5;
inline constexpr double RockRadius = 0.6;
inline constexpr double FoliageRadius = 0.5;

// The default bound of the picture's longer side, in pixels.
inline constexpr int MaxPreviewSide = 2048;

// Pixels per metre for a region of width x height nodes: the largest scale
// up to 8 whose picture fits in maxSide pixels both ways, so that a region
// of more than maxSide / 32 nodes fills maxSide along its longer side. Any
// scale draws crisp: grid lines, discs and borders fall on whole pixels.
double PreviewScale(int width, int height, int maxSide = MaxPreviewSide);

// The picture of the layout at PreviewScale: Width x Height nodes of 4 m
// make a picture 4 * scale times as many pixels (at least one each way).
// Trees are drawn over rocks, rocks over foliage; a disc is never less than
// a pixel in radius, so the pixel under any object's centre has its colour
// unless another object covers it.
PreviewImage RenderPreview(const RegionLayout& layout, int maxSide = MaxPreviewSide);

// A world's regions (map/world.h) side by side, region k at column k mod
// columns and row k div columns, the whole at the scale of one region as
// large as the world, with a line two pixels wide along every border. The
// start is the first region's centre; every region shows its clearing. The
// regions must all be of one size; there must be at least one.
PreviewImage RenderPreview(std::span<const RegionLayout> world, int columns,
                           int maxSide = MaxPreviewSide);

// The same world with its relief (terrain/terrain_plan.h), whose shape gives
// the columns: each level's floors in their tint under the node grid, the
// cliffs, corners and ramps over it (preview/draw_relief.h), then the objects
// and the marks as above. The start is the plan's start cell and every
// region's clearing lies round its own start cell. A flat plan draws the
// picture of the overload above.
PreviewImage RenderPreview(std::span<const RegionLayout> world, const TerrainPlan& relief,
                           int maxSide = MaxPreviewSide);
