#include "preview/draw_relief.h"

#include "map/layout.h"
#include "preview/canvas.h"
#include "preview/preview_colours.h"
#include "terrain/kit.h"
#include "terrain/terrain_plan.h"

#include <algorithm>
#include <cmath>

namespace {

// A cell's pixels: from Left, Top up to, not including, Right, Bottom.
struct CellBox {
    int Left, Top, Right, Bottom;
};

// At least the pixel the cell starts in, so that a cliff a cell wide still
// shows where cells are smaller than pixels: drawn after the floors, it
// takes the pixel it shares with them.
CellBox BoxOf(std::int32_t i, std::int32_t j, double cellPixels) {
    const auto edge = [cellPixels](std::int32_t k) {
        return static_cast<int>(std::floor(static_cast<double>(k) * cellPixels));
    };
    return {edge(i), edge(j), std::max(edge(i + 1), edge(i) + 1),
            std::max(edge(j + 1), edge(j) + 1)};
}

// The theme of the region that holds world cell (i, j).
RegionTheme ThemeAt(const TerrainPlan& plan, std::span<const RegionTheme> themes, std::int32_t i,
                    std::int32_t j) {
    const WorldShape& shape = plan.Shape;
    if (shape.RegionWidth <= 0 || shape.RegionHeight <= 0)
        return RegionTheme::Classic;
    const auto region = static_cast<std::size_t>(shape.RegionOf({i, j}));
    return region < themes.size() ? themes[region] : RegionTheme::Classic;
}

Rgba LevelTint(RegionTheme theme, int level) {
    return PaletteOf(theme).Levels[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

// Sides face -j, +i, +j, -i; the light comes from -i and -j.
bool Lit(int side) {
    return side == 0 || side == 3;
}

Rgba CliffFacing(int side) {
    return Lit(side) ? PreviewColours::CliffLit : PreviewColours::CliffShade;
}

// A cliff that faces two ways: lit, in shade, or half and half.
Rgba CliffFacing(int side, int other) {
    if (Lit(side) == Lit(other))
        return CliffFacing(side);
    return PreviewColours::CliffHalfLit;
}

// A strip of the given thickness along one side of a cell.
void Strip(Canvas& canvas, const CellBox& box, int side, int thickness, Rgba colour) {
    switch (side) {
    case 0:
        canvas.Box(box.Left, box.Top, box.Right, box.Top + thickness, colour);
        break;
    case 1:
        canvas.Box(box.Right - thickness, box.Top, box.Right, box.Bottom, colour);
        break;
    case 2:
        canvas.Box(box.Left, box.Bottom - thickness, box.Right, box.Bottom, colour);
        break;
    default:
        canvas.Box(box.Left, box.Top, box.Left + thickness, box.Bottom, colour);
        break;
    }
}

// The point of a cell's edge where two neighbouring sides meet.
void CornerOf(const CellBox& box, int side, int other, double& x, double& y) {
    x = (side == 1 || other == 1) ? box.Right : box.Left;
    y = (side == 2 || other == 2) ? box.Bottom : box.Top;
}

// The middle of a cell's side.
void MiddleOf(const CellBox& box, int side, double& x, double& y) {
    x = (box.Left + box.Right) / 2.0;
    y = (box.Top + box.Bottom) / 2.0;
    if (side == 0)
        y = box.Top;
    else if (side == 1)
        x = box.Right;
    else if (side == 2)
        y = box.Bottom;
    else
        x = box.Left;
}

class PieceDrawing {
public:
    PieceDrawing(Canvas& canvas, const TerrainPlan& plan, double scale,
                 std::span<const RegionTheme> themes)
        : Pen(canvas), Plan(plan), Themes(themes), CellPixels(NodeSize * scale),
          Edge(std::max(1, static_cast<int>(std::lround(CellPixels / 8)))) {}

    void Draw(const TerrainPiece& piece) const {
        const CellBox first = BoxOf(piece.I, piece.J, CellPixels);
        const int down = Turned(piece, 0); // where a cliff faces: its lower ground
        switch (piece.Kind) {
        case PieceKind::Floor:
            break;
        case PieceKind::Wall:
            Pen.Box(first.Left, first.Top, first.Right, first.Bottom, CliffFacing(down));
            Edges(first, Turned(piece, 2), down, piece.Rise);
            break;
        case PieceKind::OuterCorner: {
            // Its laterals meet the walls on either side; the plateau's
            // corner is where they meet, and the cliff bulges round it.
            if (CellPixels < 2) {
                Pen.Box(first.Left, first.Top, first.Right, first.Bottom,
                        CliffFacing(down, Turned(piece, 3)));
                break;
            }
            double x = 0;
            double y = 0;
            CornerOf(first, Turned(piece, 1), Turned(piece, 2), x, y);
            Pen.DiscInBox(x, y, CellPixels, first.Left, first.Top, first.Right, first.Bottom,
                          CliffFacing(down, Turned(piece, 3)));
            break;
        }
        case PieceKind::InnerCorner:
            Pen.Box(first.Left, first.Top, first.Right, first.Bottom,
                    CliffFacing(down, Turned(piece, 3)));
            if (CellPixels >= 6) {
                Strip(Pen, first, Turned(piece, 1), Edge, PreviewColours::Lip);
                Strip(Pen, first, Turned(piece, 2), Edge, PreviewColours::Lip);
            }
            break;
        case PieceKind::Ramp:
            DrawRamp(piece);
            break;
        case PieceKind::RampLeft:
        case PieceKind::RampRight:
            DrawRampSide(piece);
            break;
        }
    }

private:
    // The foot widens with the cliff's height: a mesa's 12 m cliff shows a
    // foot three times as wide as a 4 m step's.
    void Edges(const CellBox& box, int up, int down, int rise) const {
        if (CellPixels < 6)
            return;
        Strip(Pen, box, up, Edge, PreviewColours::Lip);
        Strip(Pen, box, down, Edge * std::max(1, rise / 4), PreviewColours::Foot);
    }

    void DrawRamp(const TerrainPiece& piece) const {
        const PieceCells cells = CellsOf(piece);
        const CellBox low = BoxOf(cells.Cells[0].I, cells.Cells[0].J, CellPixels);
        const CellBox high = BoxOf(cells.Cells[1].I, cells.Cells[1].J, CellPixels);
        const Rgba colour = PaletteOf(ThemeAt(Plan, Themes, piece.I, piece.J)).Ramp;
        for (const CellBox& box : {low, high})
            Pen.Box(box.Left, box.Top, box.Right, box.Bottom, colour);
        if (CellPixels < 3)
            return;
        // From a quarter into the lower cell to near the upper cell's far
        // edge, the head a third of the way.
        const int up = Turned(piece, 2);
        double fromX = 0;
        double fromY = 0;
        double toX = 0;
        double toY = 0;
        MiddleOf(low, Turned(piece, 0), fromX, fromY);
        MiddleOf(high, up, toX, toY);
        const double dx = (toX - fromX) / (2 * CellPixels); // a unit step uphill
        const double dy = (toY - fromY) / (2 * CellPixels);
        fromX += dx * CellPixels * 0.3;
        fromY += dy * CellPixels * 0.3;
        toX -= dx * CellPixels * 0.15;
        toY -= dy * CellPixels * 0.15;
        const double headLength = CellPixels * 0.6;
        const double halfHead = CellPixels * 0.3;
        const double halfShaft = std::max(0.5, CellPixels * 0.07);
        const double baseX = toX - dx * headLength;
        const double baseY = toY - dy * headLength;
        // Across the arrow: a quarter turn of the step.
        const double ax = -dy;
        const double ay = dx;
        const double shaft1X[3] = {fromX + ax * halfShaft, fromX - ax * halfShaft,
                                   baseX - ax * halfShaft};
        const double shaft1Y[3] = {fromY + ay * halfShaft, fromY - ay * halfShaft,
                                   baseY - ay * halfShaft};
        const double shaft2X[3] = {fromX + ax * halfShaft, baseX - ax * halfShaft,
                                   baseX + ax * halfShaft};
        const double shaft2Y[3] = {fromY + ay * halfShaft, baseY - ay * halfShaft,
                                   baseY + ay * halfShaft};
        const double headX[3] = {toX, baseX + ax * halfHead, baseX - ax * halfHead};
        const double headY[3] = {toY, baseY + ay * halfHead, baseY - ay * halfHead};
        Pen.Triangle(shaft1X, shaft1Y, PreviewColours::Arrow);
        Pen.Triangle(shaft2X, shaft2Y, PreviewColours::Arrow);
        Pen.Triangle(headX, headY, PreviewColours::Arrow);
    }

    // A wall beside the ramp that rises from nothing at the ramp's foot to
    // the cliff's full height in the cliff's band: its face, seen from
    // above, widens from the foot's corner to the whole cell at the band.
    void DrawRampSide(const TerrainPiece& piece) const {
        const PieceCells cells = CellsOf(piece);
        const CellBox low = BoxOf(cells.Cells[0].I, cells.Cells[0].J, CellPixels);
        const CellBox high = BoxOf(cells.Cells[1].I, cells.Cells[1].J, CellPixels);
        const int down = Turned(piece, 0);
        const int up = Turned(piece, 2);
        const Rgba cliff = CliffFacing(down);
        Pen.Box(high.Left, high.Top, high.Right, high.Bottom, cliff);
        double x[3] = {};
        double y[3] = {};
        const int ramp = RampSide(piece);
        CornerOf(low, up, ramp, x[0], y[0]);
        CornerOf(low, up, Opposite(ramp), x[1], y[1]);
        CornerOf(low, down, ramp, x[2], y[2]);
        Pen.Triangle(x, y, cliff);
        if (CellPixels >= 6)
            Strip(Pen, high, up, Edge, PreviewColours::Lip);
    }

    // The side of a ramp's transition piece that the ramp lies on: the one
    // of its first cell's laterals whose neighbour is a ramp.
    int RampSide(const TerrainPiece& piece) const {
        const int side = Turned(piece, 1);
        const Cell beside = Step(Cell{piece.I, piece.J}, side);
        if (Plan.Inside(beside) &&
            Plan.Pieces[static_cast<std::size_t>(Plan.PieceAt[Plan.Index(beside)])].Kind ==
                PieceKind::Ramp)
            return side;
        return Turned(piece, 3);
    }

    Canvas& Pen;
    const TerrainPlan& Plan;
    std::span<const RegionTheme> Themes;
    double CellPixels;
    int Edge; // the lip's and the foot's thickness
};

} // namespace

void DrawReliefGround(Canvas& canvas, const TerrainPlan& plan, double scale,
                      std::span<const RegionTheme> themes) {
    if (plan.Flat())
        return;
    const double cellPixels = NodeSize * scale;
    for (std::int32_t i = 0; i < plan.Width; ++i)
        for (std::int32_t j = 0; j < plan.Height; ++j) {
            const std::uint8_t level = plan.Map[{i, j}].Level;
            // Level 0 is the ground the picture starts from.
            if (plan.PieceAt[plan.Index({i, j})] < 0 || level == 0)
                continue;
            const CellBox box = BoxOf(i, j, cellPixels);
            canvas.Box(box.Left, box.Top, box.Right, box.Bottom,
                       LevelTint(ThemeAt(plan, themes, i, j), level));
        }
}

void DrawReliefPieces(Canvas& canvas, const TerrainPlan& plan, double scale,
                      std::span<const RegionTheme> themes) {
    const PieceDrawing drawing(canvas, plan, scale, themes);
    for (const TerrainPiece& piece : plan.Pieces)
        drawing.Draw(piece);
}
