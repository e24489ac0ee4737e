#pragma once

#include "map/layout.h"
#include "preview/preview_colours.h"
#include "preview/preview_image.h"

#include <functional>
#include <span>

struct TerrainPlan;

// A region's layout seen from above, as both windows and the command line
// show it: the ground with the node grid, every object as a disc of its
// kind's colour and size, the start position and its clearing, and a scale
// bar in the lower left corner, each region in its theme's colours
// (preview/preview_colours.h). The first grid index runs to the right, the
// second downwards; node (0, 0) is in the upper left corner.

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
// large as the world, with a line two pixels wide along every border. Each
// region's ground and grid are in its own theme's colours, so two themes
// meet at a straight seam along their border; a picture's last column and
// row of pixels, which may hold less than a pixel of region, take the
// colours of the regions they end. The start is the first region's centre,
// and the clearing, the world's only one, lies round it with the first
// region's radius. The regions must all be of one size; there must be at
// least one.
PreviewImage RenderPreview(std::span<const RegionLayout> world, int columns,
                           int maxSide = MaxPreviewSide);

// The same world with its relief (terrain/terrain_plan.h), whose shape gives
// the columns: each level's floors in their region's tint under the node grid, the
// cliffs, corners and ramps over it (preview/draw_relief.h), then the objects
// and the marks as above. The start and the clearing round it are at the
// plan's start cell. A flat plan draws the picture of the overload above.
// Fails with StoppedReason within a moment of `stop` saying so.
PreviewImage RenderPreview(std::span<const RegionLayout> world, const TerrainPlan& relief,
                           int maxSide = MaxPreviewSide, const std::function<bool()>& stop = {});
