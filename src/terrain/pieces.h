#pragma once

#include "terrain/geometry.h"

#include <cstdint>

// A cell is a floor, or part of a cliff or ramp piece of the game's terrain
// kit. Every piece stands on whole cells, turned in quarter turns; its doors
// lie on its cells' edges, on the sides of geometry.h, as the kit table
// places them (kit/kit_piece.h). A piece turned r quarter turns has its
// unturned side s on side Turn(s, r). Floors are never turned.
//
// The level of a cell is its terrace: 0 for the lowest ground, up to the
// settings' Levels. A cliff or ramp cell stands on its lower ground and has
// that ground's level. A terrace is 4 m above the one below, but for the top
// terrace when the cliff height is 8 or 12 m: it stands that high above the
// one below (LevelMetres).

// The kinds of piece the engine writes. Their meshes, cells and doors are
// the kit table's rows (kit/kit_table.h), which terrain/kit.h finds for a
// piece (KitOf).
enum class PieceKind : std::uint8_t {
    Floor,       // flr_04x04-v0 .. v3
    Wall,        // wal_NN-thin
    OuterCorner, // cnr_NN-cnvx
    InnerCorner, // cnr_NN-ccav
    Ramp,        // rmp_thin
    RampLeft,    // rmp_tx-wal-04-thin-l
    RampRight,   // rmp_tx-wal-04-thin-r
};

// One piece of the kit. A 1 x 2 piece (ramps) covers its first cell and the
// cell beyond its unturned side 2 (+j): the first cell lies on the lower
// ground, the second in the cliff's band (terrain/kit.h's CellsOf).
struct TerrainPiece {
    std::int32_t I = 0; // its first cell, in world cells
    std::int32_t J = 0;
    PieceKind Kind = PieceKind::Floor;
    std::uint8_t Turn = 0;    // quarter turns, 0 to 3
    std::uint8_t Rise = 0;    // metres its top rises above its bottom: 4, 8 or 12; 0 for floors
    std::uint8_t Variant = 0; // a floor's v0 to v3
    std::uint8_t Level = 0;   // the level it stands on (its lower ground)
};

// The side a piece's unturned side faces once turned: Turn(side, Turn).
// For a ramp, Turned(piece, 2) is the way uphill.
int Turned(const TerrainPiece& piece, int side);
