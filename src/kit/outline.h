#pragma once

#include "kit/kit_piece.h"

#include <cstddef>

// Compile-time builders of the kit's table (kit_table.cpp): a piece's doors
// from the runs of its outline, and a row from its doors. Runs that turn a
// corner of the piece or leave part of its outline open, a piece larger than
// 2 x 2 cells, and two doors on one edge stop the compilation.

// One door as the outline meets it: its role, how many cell edges it covers,
// and the door it is made to meet, if any.
struct OutlineRun {
    DoorRole Role = DoorRole::Floor;
    std::uint8_t Edges = 1;
    DoorPartner Partner{};
};

// The doors of a piece of width x depth cells, numbered from 1 round its
// outline: side 0 from i = 0 up, side 1 from j = 0 up, side 2 from the last
// i down, side 3 from the last j down.
template <std::size_t N>
constexpr std::array<KitDoor, N> Outline(int width, int depth, std::array<OutlineRun, N> runs) {
    std::array<KitDoor, N> doors{};
    int side = 0;
    int along = 0; // edges of the side already taken
    for (std::size_t d = 0; d < N; ++d) {
        const int length = side % 2 == 0 ? width : depth;
        KitDoor& door = doors[d];
        door.Number = static_cast<std::uint8_t>(d + 1);
        door.Role = runs[d].Role;
        door.Side = static_cast<std::uint8_t>(side);
        door.Edges = runs[d].Edges;
        door.Partner = runs[d].Partner;
        if (side > 3 || door.Edges < 1 || along + door.Edges > length)
            throw "a door turns a corner of its piece";
        for (int e = 0; e < door.Edges; ++e, ++along) {
            const int i = side == 0   ? along
                          : side == 1 ? width - 1
                          : side == 2 ? width - 1 - along
                                      : 0;
            const int j = side == 0   ? 0
                          : side == 1 ? along
                          : side == 2 ? depth - 1
                                      : depth - 1 - along;
            door.Cells[static_cast<std::size_t>(e)] = {static_cast<std::uint8_t>(i),
                                                       static_cast<std::uint8_t>(j)};
        }
        if (along == length) {
            ++side;
            along = 0;
        }
    }
    if (side != 4)
        throw "the doors leave part of the outline open";
    return doors;
}

// A row of the table, with the door on each of its edges.
constexpr KitPiece KitRow(std::string_view mesh, std::uint16_t localId, EngineUse use,
                          PieceClass pieceClass, int width, int depth, int rise,
                          std::span<const KitDoor> doors) {
    if (width < 1 || depth < 1 || width > 2 || depth > 2)
        throw "a piece of the kit covers 1 x 1 to 2 x 2 cells";
    KitPiece piece;
    piece.Mesh = mesh;
    piece.LocalId = localId;
    piece.Use = use;
    piece.Class = pieceClass;
    piece.Width = static_cast<std::uint8_t>(width);
    piece.Depth = static_cast<std::uint8_t>(depth);
    piece.Rise = static_cast<std::uint8_t>(rise);
    piece.Doors = doors;
    for (const KitDoor& door : doors)
        for (std::size_t e = 0; e < door.Edges; ++e) {
            const KitCell cell = door.Cells[e];
            if (cell[0] >= width || cell[1] >= depth)
                throw "a door lies beyond its piece";
            std::uint8_t& at = piece.EdgeDoors[(cell[0] * 2u + cell[1]) * 4u + door.Side];
            if (at != 0)
                throw "two doors on one edge";
            at = door.Number;
        }
    return piece;
}
