#pragma once

#include "check/map_facts.h"
#include "check/node_table.h"
#include "check/problem_list.h"
#include "check/stop_test.h"
#include "kit/kit_piece.h"

#include <cstdint>
#include <span>

// Replays the door graph of one region as the game places its nodes, over
// the 4 m cell model: the targetnode's piece stands unturned on cell (0, 0)
// at height 0, and a link from door a of one piece to door b of another puts
// that one on whole cells, turned in quarter turns, with b facing a across
// their shared edge, at the height a's piece stands plus a's height on it
// less b's (a top door lies the piece's rise up). The replay reports, at the
// door of the link that shows it:
//   - a link that puts a piece elsewhere in plan, or at another height, than
//     its other links do: the graph does not close;
//   - a piece on a cell that another piece covers.
// Only the pieces the check knows (`shapes`, by node, null for one it does
// not) that a walk from the targetnode reaches over links that keep the
// kit's rules are placed (not one reached only over a door record whose far
// end does not lead back); the rest of the region is passed over. The links
// are trusted in an order that puts the blame for a wrong link on it rather
// than on the links placed after it: floors side by side first, then the
// bottom and top doors, then the chains along the cliffs. Each link is
// looked at once. Time and memory grow with the region's nodes and doors;
// `stop` is asked every few thousand steps.
void ReplayRegion(const MapFacts& map, std::uint32_t region, const NodeTable& nodes,
                  std::span<const KitPiece* const> shapes, ProblemList& problems,
                  const StopTest& stop);
