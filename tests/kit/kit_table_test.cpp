#include "kit/kit_table.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// One step through each side: -j, +i, +j, -i.
constexpr std::array<std::array<int, 2>, 4> Steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

bool Covers(const KitPiece& piece, int i, int j) {
    return i >= 0 && j >= 0 && i < piece.Width && j < piece.Depth;
}

std::vector<std::array<int, 2>> CellsOf(const KitDoor& door) {
    std::vector<std::array<int, 2>> cells;
    for (std::size_t e = 0; e < door.Edges; ++e)
        cells.push_back({door.Cells[e][0], door.Cells[e][1]});
    return cells;
}

// A door of the table: its role, the side of the unturned piece and the
// cells whose edge it covers, in the outline's sense.
struct DoorRow {
    const char* Mesh;
    int Door;
    DoorRole Role;
    int Side;
    std::vector<std::array<int, 2>> Cells;
};

TEST(KitTable, DoorsLieWhereTheFactsPutThem) {
    using R = DoorRole;
    const std::vector<DoorRow> rows{
        // 1 x 2 pieces, unturned on cells (0, 0) and (0, 1).
        {"t_xxx_rmp_thin", 1, R::Bottom, 0, {{0, 0}}},
        {"t_xxx_rmp_thin", 2, R::Flank, 1, {{0, 0}, {0, 1}}},
        {"t_xxx_rmp_thin", 3, R::Top, 2, {{0, 1}}},
        {"t_xxx_rmp_thin", 4, R::Flank, 3, {{0, 1}, {0, 0}}},
        {"t_xxx_rmp_tx-wal-04-thin-l", 2, R::Bottom, 1, {{0, 0}}},
        {"t_xxx_rmp_tx-wal-04-thin-l", 3, R::Left, 1, {{0, 1}}},
        {"t_xxx_rmp_tx-wal-04-thin-l", 4, R::Top, 2, {{0, 1}}},
        {"t_xxx_rmp_tx-wal-04-thin-l", 5, R::Flank, 3, {{0, 1}, {0, 0}}},
        {"t_xxx_rmp_tx-wal-04-thin-r", 2, R::Flank, 1, {{0, 0}, {0, 1}}},
        {"t_xxx_rmp_tx-wal-04-thin-r", 4, R::Right, 3, {{0, 1}}},
        {"t_xxx_rmp_tx-wal-04-thin-r", 5, R::Bottom, 3, {{0, 0}}},
        // 2 x 1 pieces: bottoms (or a floor's doors) 1, 2 on one long side.
        {"t_xxx_wal_08-thck", 2, R::Bottom, 0, {{1, 0}}},
        {"t_xxx_wal_08-thck", 3, R::Left, 1, {{1, 0}}},
        {"t_xxx_wal_08-thck", 4, R::Top, 2, {{1, 0}}},
        {"t_xxx_wal_08-thck", 6, R::Right, 3, {{0, 0}}},
        {"t_xxx_flr_04x08-v0", 5, R::Floor, 2, {{0, 0}}},
        // 2 x 2: two doors a side.
        {"t_xxx_flr_08x08-v2", 4, R::Floor, 1, {{1, 1}}},
        {"t_xxx_flr_08x08-v2", 7, R::Floor, 3, {{0, 1}}},
        {"T_XXX_CNR_12-CCAV", 1, R::Left, 0, {{0, 0}}}, // names in any case
        {"t_xxx_cnr_04-cnvx", 4, R::Bottom, 3, {{0, 0}}},
    };
    for (const DoorRow& row : rows) {
        SCOPED_TRACE(std::string(row.Mesh) + " door " + std::to_string(row.Door));
        const KitPiece* piece = FindKitPiece(row.Mesh);
        ASSERT_NE(piece, nullptr);
        const KitDoor* door = piece->Door(row.Door);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->Role, row.Role);
        EXPECT_EQ(door->Side, row.Side);
        EXPECT_EQ(CellsOf(*door), row.Cells);
    }
    EXPECT_EQ(FindKitPiece("t_grs02_grs01-04x04-a"), nullptr);
    EXPECT_EQ(FindKitPiece("t_xxx_wal_32-thin"), nullptr);
    EXPECT_EQ(FindKitPiece("t_xxx_wal_04-thin")->Door(5), nullptr);
    EXPECT_EQ(FindKitPiece("t_xxx_wal_04-thin")->Door(0), nullptr);
}

// Every door lies on the outline, on its own side, along consecutive edges;
// every outer edge has one door, found again by its edge, and no inner edge
// has any.
TEST(KitTable, EveryEdgeOfTheOutlineHasOneDoor) {
    for (const KitPiece& piece : KitPieces()) {
        SCOPED_TRACE(std::string(piece.Mesh));
        std::set<std::pair<std::array<int, 2>, int>> edges; // cell, side
        for (std::size_t d = 0; d < piece.Doors.size(); ++d) {
            const KitDoor& door = piece.Doors[d];
            EXPECT_EQ(door.Number, d + 1);
            ASSERT_TRUE(door.Edges == 1 || door.Edges == 2) << int(door.Number);
            const std::array<int, 2> step = Steps[door.Side];
            const auto cells = CellsOf(door);
            for (const auto& cell : cells) {
                EXPECT_TRUE(Covers(piece, cell[0], cell[1])) << int(door.Number);
                EXPECT_FALSE(Covers(piece, cell[0] + step[0], cell[1] + step[1]))
                    << "door " << int(door.Number) << " lies inside the piece";
                EXPECT_EQ(piece.DoorOn(cell[0], cell[1], door.Side), door.Number);
                EXPECT_TRUE(edges.insert({cell, door.Side}).second) << int(door.Number);
            }
            if (cells.size() == 2) {
                // Along the side: a step a quarter turn from it.
                const std::array<int, 2> along = Steps[(door.Side + 1u) % 4];
                EXPECT_EQ(cells[1][0] - cells[0][0], along[0]) << int(door.Number);
                EXPECT_EQ(cells[1][1] - cells[0][1], along[1]) << int(door.Number);
            }
        }
        for (int i = -1; i <= piece.Width; ++i)
            for (int j = -1; j <= piece.Depth; ++j)
                for (int side = 0; side < 4; ++side) {
                    const std::array<int, 2> step = Steps[static_cast<std::size_t>(side)];
                    const bool outer =
                        Covers(piece, i, j) && !Covers(piece, i + step[0], j + step[1]);
                    EXPECT_EQ(edges.contains({{i, j}, side}), outer)
                        << "cell (" << i << ", " << j << ") side " << side;
                    EXPECT_EQ(piece.DoorOn(i, j, side) != 0, outer)
                        << "cell (" << i << ", " << j << ") side " << side;
                }
    }
}

// A door with a partner meets a door of another piece that names it back,
// side to side along one 8 m edge; no other pair of doors is partners.
TEST(KitTable, PartnersPointBackToEachOther) {
    int partnered = 0;
    for (const KitPiece& piece : KitPieces())
        for (const KitDoor& door : piece.Doors) {
            if (door.Partner.Mesh.empty())
                continue;
            ++partnered;
            SCOPED_TRACE(std::string(piece.Mesh) + " door " + std::to_string(door.Number));
            const KitPiece* far = FindKitPiece(door.Partner.Mesh);
            ASSERT_NE(far, nullptr);
            const KitDoor* back = far->Door(door.Partner.Door);
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(IsPartner(door, *far, *back));
            EXPECT_TRUE(IsPartner(*back, piece, door));
            EXPECT_EQ(door.Role, DoorRole::Flank);
            EXPECT_EQ(back->Role, DoorRole::Flank);
            EXPECT_EQ(back->Edges, door.Edges);
            for (const KitPiece& other : KitPieces())
                for (const KitDoor& otherDoor : other.Doors) {
                    if (&otherDoor != back) {
                        EXPECT_FALSE(IsPartner(door, other, otherDoor))
                            << other.Mesh << " door " << int(otherDoor.Number);
                    }
                }
        }
    // The ramp's two sides and one side of each transition piece.
    EXPECT_EQ(partnered, 4);
    const KitPiece& ramp = PieceFor(EngineUse::Ramp, 4, 0);
    for (const KitDoor& door : ramp.Doors)
        EXPECT_EQ(door.Role == DoorRole::Flank, !door.Partner.Mesh.empty()) << int(door.Number);
}

// Each piece is found again by its name, in any case, and a piece the
// engine writes by its local id; no other id or name finds one.
TEST(KitTable, LookupsByNameAndIdRoundTrip) {
    std::set<std::string> names;
    for (const KitPiece& piece : KitPieces()) {
        SCOPED_TRACE(std::string(piece.Mesh));
        EXPECT_TRUE(names.insert(std::string(piece.Mesh)).second);
        EXPECT_EQ(FindKitPiece(piece.Mesh), &piece);
        std::string upper(piece.Mesh);
        for (char& c : upper)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(FindKitPiece(upper), &piece);
        if (piece.Use == EngineUse::Unwritten) {
            EXPECT_EQ(piece.LocalId, NoLocalId);
        } else {
            EXPECT_EQ(FindKitPieceById(piece.LocalId), &piece);
        }
    }
    EXPECT_EQ(FindKitPieceById(NoLocalId), nullptr);
    EXPECT_EQ(FindKitPieceById(0xc17), nullptr); // the flat map's own mesh
    EXPECT_EQ(FindKitPiece("t_xxx_flr_04x04-v"), nullptr);
    EXPECT_EQ(FindKitPiece(""), nullptr);
}

// What the engine asks for: every piece it writes, with a local id of its
// own, and the piece of the rise or variant it asked for.
TEST(KitTable, EveryPieceTheEngineWritesHasALocalId) {
    const struct {
        EngineUse Use;
        int Rise;
        int Variant;
        const char* Mesh;
        const char* Why;
    } cases[] = {
        {EngineUse::Floor, 0, 0, "t_xxx_flr_04x04-v0", "the floor most cells have"},
        {EngineUse::Floor, 0, 1, "t_xxx_flr_04x04-v1", "variants in order"},
        {EngineUse::Floor, 0, 2, "t_xxx_flr_04x04-v2", "variants in order"},
        {EngineUse::Floor, 0, 3, "t_xxx_flr_04x04-v3", "variants in order"},
        {EngineUse::Floor, 4, 5, "t_xxx_flr_04x04-v1", "a variant taken modulo 4, the rise aside"},
        {EngineUse::Wall, 4, 0, "t_xxx_wal_04-thin", "each rise its wall"},
        {EngineUse::Wall, 8, 0, "t_xxx_wal_08-thin", "each rise its wall"},
        {EngineUse::Wall, 12, 0, "t_xxx_wal_12-thin", "each rise its wall"},
        {EngineUse::Wall, 11, 0, "t_xxx_wal_08-thin", "the tallest not above the rise"},
        {EngineUse::Wall, 0, 0, "t_xxx_wal_04-thin", "the 4 m one below 8"},
        {EngineUse::OuterCorner, 4, 0, "t_xxx_cnr_04-cnvx", "corners like walls"},
        {EngineUse::OuterCorner, 12, 0, "t_xxx_cnr_12-cnvx", "corners like walls"},
        {EngineUse::InnerCorner, 8, 0, "t_xxx_cnr_08-ccav", "corners like walls"},
        {EngineUse::InnerCorner, 12, 0, "t_xxx_cnr_12-ccav", "corners like walls"},
        {EngineUse::Ramp, 4, 0, "t_xxx_rmp_thin", "the thin ramp, not the thick"},
        {EngineUse::RampLeft, 8, 0, "t_xxx_rmp_tx-wal-04-thin-l", "4 m whatever the rise"},
        {EngineUse::RampRight, 4, 0, "t_xxx_rmp_tx-wal-04-thin-r", "the other hand"},
    };
    for (const auto& c : cases) {
        const KitPiece& piece = PieceFor(c.Use, c.Rise, c.Variant);
        EXPECT_EQ(piece.Mesh, c.Mesh) << c.Why;
        EXPECT_EQ(piece.Use, c.Use) << c.Why;
        EXPECT_NE(piece.LocalId, NoLocalId) << c.Why;
    }
    std::set<std::uint16_t> ids;
    int written = 0;
    for (const KitPiece& piece : KitPieces()) {
        if (piece.Use == EngineUse::Unwritten)
            continue;
        ++written;
        EXPECT_NE(piece.LocalId, NoLocalId) << piece.Mesh;
        EXPECT_TRUE(ids.insert(piece.LocalId).second) << piece.Mesh;
    }
    EXPECT_EQ(written, 16); // 4 floors, 3 rises of 3 cliff pieces, 3 ramp pieces
    EXPECT_THROW(PieceFor(EngineUse::Unwritten, 4, 0), std::invalid_argument);
}

} // namespace
