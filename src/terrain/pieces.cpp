/*
 * Maps a piece's unturned side to its world side by adding its quarter turns.
 */
#include "terrain/pieces.h"

int Turned(const TerrainPiece& piece, int side) {
    // Turn wraps the sum into 0 to 3, so side 3 turned once gives side 0.
    return Turn(side, piece.Turn);
}
