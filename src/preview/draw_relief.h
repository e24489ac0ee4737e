#pragma once

#include "map/theme.h"

#include <span>

class Canvas;
struct TerrainPlan;

// A world's relief seen from above, in two layers: the ground, before the
// node grid; the cliffs and ramps, after it. Cell (i, j) of the plan covers
// pixels from floor(i * c) to floor((i + 1) * c) across and likewise down,
// c = NodeSize * scale, and at least the pixel it starts in, so that however
// small the cells every cliff shows (over the floors it shares a pixel with).
// Nothing is drawn for a flat plan. themes holds each region's theme, by
// the plan's region index; a region past its end is Classic.

// Every floor in the tint of its level in its region's theme
// (ThemePalette::Levels), a cliff or ramp cell in the tint of the ground it
// stands on; level 0 is left as it is, the ground the picture starts from.
void DrawReliefGround(Canvas& canvas, const TerrainPlan& plan, double scale,
                      std::span<const RegionTheme> themes);

// Cliffs as dark bands, lit where they face the light from the upper left
// (-i and -j) and in shade where they face away, with a light lip along
// their upper edge and a dark foot along their lower edge once a cell is 6
// pixels or more (an eighth of the cell wide, times the cliff's height in 4 m
// steps); outward corners rounded, inward corners square; ramps in
// the colour of their first cell's theme with an arrow pointing uphill once a
// cell is 3 pixels or more, their two transition pieces as tapering walls.
void DrawReliefPieces(Canvas& canvas, const TerrainPlan& plan, double scale,
                      std::span<const RegionTheme> themes);
