/*
 * Tests how cliff-band cells are matched to kit pieces and how terraces are cleaned, using masks
 * drawn as rows of text. Drawn turns rows into a CellMask and Rows turns a mask back, so expected
 * and actual masks compare as readable text in failure messages. The first test hands the middle
 * cell of each 3 x 3 picture to ClassifyBand. The other two run CleanTerrace and check what it
 * leaves: inside the room, unchanged by Open, with no misfit band cells, and with no ground that
 * the ClosedIn flood fill cannot reach from the grid's edge.
 */
#include "terrain/cliff_band.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A mask drawn as rows of text, the top row the highest j: '#' in the set.
CellMask Drawn(const std::vector<std::string>& rows) {
    // Each row must hold at least the first row's cell count, since the loops below read that many
    // cells from every row.
    const auto height = static_cast<std::int32_t>(rows.size());
    const auto width = static_cast<std::int32_t>(rows[0].size());
    CellMask mask(width, height);
    // Row height - 1 - j keeps the picture upright: with three rows, j = 0 reads rows[2], the last
    // one drawn.
    for (std::int32_t j = 0; j < height; ++j)
        for (std::int32_t i = 0; i < width; ++i)
            mask.Set(i, j,
                     rows[static_cast<std::size_t>(height - 1 - j)][static_cast<std::size_t>(i)] ==
                         '#');
    return mask;
}

std::vector<std::string> Rows(const CellMask& mask) {
    std::vector<std::string> rows;
    // Walking j downward mirrors Drawn, so Rows(Drawn(r)) gives r back when r holds only '#' and
    // '.'.
    for (std::int32_t j = mask.Height - 1; j >= 0; --j) {
        std::string row;
        for (std::int32_t i = 0; i < mask.Width; ++i)
            row += mask.Has(i, j) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The middle cell of a 3 x 3 neighbourhood. Sides: 0 faces -j (down here),
// 1 +i (right), 2 +j (up), 3 -i (left). A wall's top is its unturned side 2,
// an inner corner's tops its sides 1 and 2, an outer corner touches its
// plateau between its sides 1 and 2.
TEST(CliffBandTest, EachNeighbourhoodGetsThePieceThatClosesIt) {
    // Kind and Turn matter only when Fits is true; a case that should not fit leaves them at Wall
    // and 0.
    const struct {
        std::vector<std::string> Rows;
        bool Fits;
        PieceKind Kind;
        int Turn;
        const char* Why;
    } cases[] = {
        {{"###", "...", "..."}, true, PieceKind::Wall, 0, "plateau above: top up, unturned"},
        {{"..#", "..#", "..#"}, true, PieceKind::Wall, 3, "plateau right: top on side 1"},
        {{"...", "...", "###"}, true, PieceKind::Wall, 2, "plateau below"},
        {{"#..", "#..", "..."}, true, PieceKind::Wall, 1, "plateau left, ending beside"},
        {{".#.", "...", "..."}, true, PieceKind::Wall, 0, "the end of a one-cell spur"},
        {{"##.", "#..", "..."}, true, PieceKind::InnerCorner, 1, "plateau up and left"},
        {{".##", "..#", "..."}, true, PieceKind::InnerCorner, 0, "plateau up and right"},
        {{"..#", "...", "..."}, true, PieceKind::OuterCorner, 0, "plateau only up-right"},
        {{"...", "...", "#.."}, true, PieceKind::OuterCorner, 2, "plateau only down-left"},
        {{"###", "...", "###"}, false, PieceKind::Wall, 0, "a one-cell gap between two plateaus"},
        {{"###", "#.#", "#.."}, false, PieceKind::Wall, 0, "plateau round three sides"},
        {{"#..", "...", "..#"}, false, PieceKind::Wall, 0, "two plateaus touching at corners"},
        {{"##.", "#..", "..#"},
         false,
         PieceKind::Wall,
         0,
         "an inner corner with a plateau opposite"},
        {{".#.", "#..", "..."}, false, PieceKind::Wall, 0, "two edges without the corner between"},
        {{"###", "...", "..#"},
         false,
         PieceKind::Wall,
         0,
         "a wall with a plateau behind its bottom"},
    };
    for (const auto& c : cases) {
        // {1, 1} is the middle cell of the 3 x 3 picture, so each of its eight neighbours is
        // inside the mask.
        const BandPiece piece = ClassifyBand(Drawn(c.Rows), {1, 1});
        EXPECT_EQ(piece.Fits, c.Fits) << c.Why;
        // Kind and Turn are compared only when both sides agree the piece fits, so a wrong Fits
        // gives one failure instead of three.
        if (piece.Fits && c.Fits) {
            EXPECT_EQ(piece.Kind, c.Kind) << c.Why;
            EXPECT_EQ(piece.Turn, c.Turn) << c.Why;
        }
    }
}

// The ground beyond a terrace's band that no walk edge to edge from the
// grid's edge reaches: floors no ramp can lead to.
std::vector<std::string> ClosedIn(const CellMask& terrace) {
    // The terrace grown by one cell, so the flood below stops at the plateau and at its band
    // alike.
    const CellMask band = Dilate(terrace, 1);
    CellMask reached(terrace.Width, terrace.Height);
    std::vector<Cell> stack;
    // Every edge cell is pushed as a seed; seeds that lie in the band are dropped when popped.
    for (std::int32_t i = 0; i < terrace.Width; ++i)
        for (std::int32_t j = 0; j < terrace.Height; ++j)
            if (i == 0 || j == 0 || i == terrace.Width - 1 || j == terrace.Height - 1)
                stack.push_back({i, j});
    while (!stack.empty()) {
        const Cell c = stack.back();
        stack.pop_back();
        // Inside is tested first because Step from an edge cell can leave the grid.
        if (!terrace.Inside(c) || band.Has(c) || reached.Has(c))
            continue;
        reached.Set(c, true);
        // Only the SideCount edge-sharing steps are taken, never diagonals, so two bands that
        // touch only at a corner still close in the ground between them.
        for (int side = 0; side < SideCount; ++side)
            stack.push_back(Step(c, side));
    }
    // A full mask minus the band minus what the flood reached leaves the closed-in ground; an
    // empty result means every floor can be reached from the edge.
    return Rows(Without(Without(CellMask(terrace.Width, terrace.Height, 1), band), reached));
}

// Tiny terraces the kit cannot close, each cleaned into one it can: inside
// the room, nothing narrower than three cells, no band cell that fits no
// piece and no ground closed in by a band.
TEST(CliffBandTest, CleaningLeavesOnlyWhatTheKitCanClose) {
    const struct {
        std::vector<std::string> Rows;
        const char* Why;
        // The default room is the grid with its outer ring of cells removed.
        std::vector<std::string> Room = {}; // all but the grid's edge when empty
    } cases[] = {
        {{"............", ".######.....", ".######.....", ".######.....", ".#######....",
          ".######.....", "............"},
         "a one-cell spur"},
        {{"...........", ".#########.", ".#########.", ".####.####.", ".#########.", ".#########.",
          "..........."},
         "a one-cell hole"},
        {{"...........", ".####.####.", ".####.####.", ".####.####.", ".#########.", ".#########.",
          "..........."},
         "a one-cell notch"},
        {{"............", ".####.......", ".####.......", ".####.......", ".....####...",
          ".....####...", ".....####...", "............"},
         "two plateaus touching at a corner"},
        {{"..............", ".####....####.", ".####....####.", ".############.", ".####....####.",
          ".####....####.", ".............."},
         "two plateaus joined by a one-cell neck"},
        {{"..............", ".############.", ".#....##....#.", ".#.##.##.##.#.", ".#....##....#.",
          ".############.", ".............."},
         "thin rings round pockets of ground"},
        {{"#######", "#######", "#######", "#######", "#######"}, "everything, against the edge"},
        {{"................", "..........####..", "...######.####..", "...######.####..",
          "...######.####..", "...######.####..", "..........####..", "..........####..",
          "..........####..", "..........####..", ".....#####......", ".....#####......",
          ".....#####......", ".....#####......", "................", "................"},
         "filling one pocket closes in another"},
        {{"................", "................", "................", "..######........",
          "..######........", "..######........", "..######........", ".........####...",
          ".........####...", ".........####...", ".........####...", ".........####...",
          ".........####...", ".........####...", ".........####...", ".........####..."},
         "a pocket where the terrace below leaves no room to fill it",
         {"................", "................", "................", "....####........",
          "....####........", "....####........", "....####........", "....####........",
          "....#########...", "........#####...", "........#####...", "........#####...",
          "................", "................", "................", "................"}},
    };
    for (const auto& c : cases) {
        CellMask terrace = Drawn(c.Rows);
        const CellMask room =
            c.Room.empty() ? Erode(CellMask(terrace.Width, terrace.Height, 1), 1) : Drawn(c.Room);
        CleanTerrace(terrace, room);
        // Cutting the terrace down to the room leaves it unchanged only if no terrace cell lies
        // outside the room.
        EXPECT_EQ(Rows(Both(terrace, room)), Rows(terrace)) << c.Why << ": outside its room";
        // Open must leave the cleaned terrace exactly as it is; the message names this as nothing
        // narrower than three cells.
        EXPECT_EQ(Rows(Open(terrace)), Rows(terrace)) << c.Why << ": narrower than 3 cells";
        // Each cell of the cleaned terrace's band has to fit some kit piece.
        EXPECT_TRUE(Misfits(terrace, BandOf(terrace)).empty()) << c.Why;
        // An empty mask of the same size gives the all-'.' rows that ClosedIn must return.
        const CellMask none(terrace.Width, terrace.Height);
        EXPECT_EQ(ClosedIn(terrace), Rows(none)) << c.Why << ": ground closed in";
    }
}

TEST(CliffBandTest, ANotchIsFilledAndASpurCutOff) {
    CellMask notch = Drawn({"...........", "...........", ".####.####.", ".####.####.",
                            ".#########.", ".#########.", "..........."});
    // Cell (5, 3) is the '.' in the fourth drawn row of seven (7 - 1 - 3 = 3), the gap in the
    // plateau.
    CleanTerrace(notch, Erode(CellMask(notch.Width, notch.Height, 1), 1));
    EXPECT_TRUE(notch.Has(5, 3)) << "the notch is ground the plateau closes round";

    // In the middle row, j = 2, cells 1 to 4 belong to the body and cells 5 to 7 form the spur,
    // one cell high.
    CellMask spur = Drawn({"..........", ".####.....", ".#######..", ".####.....", ".........."});
    CleanTerrace(spur, Erode(CellMask(spur.Width, spur.Height, 1), 1));
    // Cell (2, 2) is inside the body and must survive cleaning, while (6, 2) is on the spur and
    // must be cut away.
    EXPECT_TRUE(spur.Has(2, 2));
    EXPECT_FALSE(spur.Has(6, 2));
}

} // namespace
