#pragma once

#include "kit/kit_piece.h"

#include <string_view>

// The rules every link between two pieces of the kit follows in the maps the
// world editor saves, as far as the doors' roles decide them:
//   - a floor's door meets another floor, or a cliff's or ramp's bottom or
//     top door;
//   - a left door meets a right door of a piece of the same height, never
//     another left door, a floor or a bottom or top door;
//   - a ramp's side meets another ramp's side or a transition piece's side;
//     two transition pieces' sides meet back to back, with no ramp between,
//     when their profiles match: a left piece's and a right one's, of one
//     height;
//   - bottom and top doors meet floors or each other (a cliff on a cliff).
// Whether a bottom door lies on the lower ground and a top door on the
// ground its rise higher is for the replay of the doors to decide.

// Why a link between these two doors breaks a rule, or empty when it keeps
// them all. The order of the two ends does not matter.
std::string_view LinkFault(const KitPiece& near, const KitDoor& nearDoor, const KitPiece& far,
                           const KitDoor& farDoor);
