#pragma once

#include "kit/kit_piece.h"

#include <cstdint>
#include <span>
#include <string_view>

// The pieces of the game's generic terrain kit, in one table: those the
// relief engine writes (4 x 4 m floors, thin walls and corners 4, 8 or 12 m
// high, the thin ramp and its two transition pieces), each with the local id
// the engine gives it, and those only the check meets in the editor's maps
// (4 x 8 and 8 x 8 m floors, thick walls, the thick ramp), with none. Every
// other mesh of the game (rivers, 45 degree walls, height changes along a
// cliff, ...) is not in it.

// Every piece of the table.
std::span<const KitPiece> KitPieces();

// The piece of that mesh name, ASCII case aside, or null for a mesh the table
// does not hold. Maps give one mesh different local ids; its name is what
// identifies it.
const KitPiece* FindKitPiece(std::string_view mesh);

// The piece the engine writes under that local id, or null for any other id
// (NoLocalId among them).
const KitPiece* FindKitPieceById(std::uint16_t localId);

// The piece the engine writes for `use`: a floor by its variant (v0 to v3,
// any other taken modulo 4), a wall or corner by its rise (4, 8 or 12 m: the
// tallest not above `rise`, the 4 m one below 8), the ramp and its
// transition pieces whatever the rise (they come in 4 m only). Fails with
// std::invalid_argument for EngineUse::Unwritten.
const KitPiece& PieceFor(EngineUse use, int rise, int variant);
