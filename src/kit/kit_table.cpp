/*
 * Builds the kit's table of pieces at compile time from door outlines, and serves three lookups
 * over it: by mesh name, by local id and by engine use. Two index tables are computed from Rows
 * during constant evaluation: WrittenRows by use and slot, and ById sorted by id. Any throw in
 * their builders stops the compilation, so a table that breaks their rules never builds, and
 * PieceFor and FindKitPieceById index Rows without testing for empty slots.
 */
#include "kit/kit_table.h"

#include "kit/outline.h"
#include "text/ascii.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

using R = DoorRole;

// Named once because rows and other pieces' partner entries both use them, and IsPartner compares
// names exactly: the thin ramp's door 2 names door 5 of the left piece, whose door 5 names door 2
// back.
constexpr std::string_view ThinRampMesh = "t_xxx_rmp_thin";
constexpr std::string_view RampLeftMesh = "t_xxx_rmp_tx-wal-04-thin-l";
constexpr std::string_view RampRightMesh = "t_xxx_rmp_tx-wal-04-thin-r";

constexpr auto Floor1x1 = Outline<4>(1, 1, {{{R::Floor}, {R::Floor}, {R::Floor}, {R::Floor}}});
// Width 2, depth 1: sides 0 and 2 take two edges each and sides 1 and 3 take one, so the piece has
// six one-edge doors.
constexpr auto Floor2x1 =
    Outline<6>(2, 1, {{{R::Floor}, {R::Floor}, {R::Floor}, {R::Floor}, {R::Floor}, {R::Floor}}});
constexpr auto Floor2x2 = Outline<8>(2, 2,
                                     {{{R::Floor},
                                       {R::Floor},
                                       {R::Floor},
                                       {R::Floor},
                                       {R::Floor},
                                       {R::Floor},
                                       {R::Floor},
                                       {R::Floor}}});
// Bottom on side 0 and top on side 2, so it rises towards +j; the chain comes in on side 1 and
// goes out on side 3.
constexpr auto ThinWall = Outline<4>(1, 1, {{{R::Bottom}, {R::Left}, {R::Top}, {R::Right}}});
constexpr auto ThickWall =
    Outline<6>(2, 1, {{{R::Bottom}, {R::Bottom}, {R::Left}, {R::Top}, {R::Top}, {R::Right}}});
// It touches the plateau at one point only.
constexpr auto OuterCorner = Outline<4>(1, 1, {{{R::Bottom}, {R::Left}, {R::Right}, {R::Bottom}}});
// Top on sides 1 and 2, so the plateau wraps it on two sides.
constexpr auto InnerCorner = Outline<4>(1, 1, {{{R::Left}, {R::Top}, {R::Top}, {R::Right}}});
// 1 x 2, uphill towards side 2: cell (0, 0) on the lower ground, (0, 1) in
// the cliff's band. Its 8 m sides meet the transition pieces beside it.
constexpr auto ThinRamp = Outline<4>(
    1, 2,
    {{{R::Bottom}, {R::Flank, 2, {RampLeftMesh, 5}}, {R::Top}, {R::Flank, 2, {RampRightMesh, 2}}}});
// Its 8 m flanks name no partner, so IsPartner holds for neither of them.
constexpr auto ThickRamp = Outline<6>(
    2, 2, {{{R::Bottom}, {R::Bottom}, {R::Flank, 2}, {R::Top}, {R::Top}, {R::Flank, 2}}});
// Beside the ramp's side 1: the wall before it along the chain lies beyond
// its side 1 in the band, and its left door takes that wall's right door.
constexpr auto RampLeft = Outline<5>(
    1, 2, {{{R::Bottom}, {R::Bottom}, {R::Left}, {R::Top}, {R::Flank, 2, {ThinRampMesh, 2}}}});
// Beside the ramp's side 3; its right door leads on to the next wall's left
// door.
constexpr auto RampRight = Outline<5>(
    1, 2, {{{R::Bottom}, {R::Flank, 2, {ThinRampMesh, 4}}, {R::Top}, {R::Right}, {R::Bottom}}});

using C = PieceClass;
using U = EngineUse;

// The floors the engine writes run v0 to v3 in this order.
constexpr std::array<KitPiece, 25> Rows{{
    KitRow("t_xxx_flr_04x04-v0", 0x6a7, U::Floor, C::Floor, 1, 1, 0, Floor1x1),
    KitRow("t_xxx_flr_04x04-v1", 0x6a8, U::Floor, C::Floor, 1, 1, 0, Floor1x1),
    KitRow("t_xxx_flr_04x04-v2", 0x6a9, U::Floor, C::Floor, 1, 1, 0, Floor1x1),
    KitRow("t_xxx_flr_04x04-v3", 0x6aa, U::Floor, C::Floor, 1, 1, 0, Floor1x1),
    KitRow("t_xxx_flr_04x08-v0", NoLocalId, U::Unwritten, C::Floor, 2, 1, 0, Floor2x1),
    KitRow("t_xxx_flr_08x08-v0", NoLocalId, U::Unwritten, C::Floor, 2, 2, 0, Floor2x2),
    KitRow("t_xxx_flr_08x08-v1", NoLocalId, U::Unwritten, C::Floor, 2, 2, 0, Floor2x2),
    KitRow("t_xxx_flr_08x08-v2", NoLocalId, U::Unwritten, C::Floor, 2, 2, 0, Floor2x2),
    KitRow("t_xxx_flr_08x08-v3", NoLocalId, U::Unwritten, C::Floor, 2, 2, 0, Floor2x2),
    KitRow("t_xxx_wal_04-thin", 0xa1e, U::Wall, C::Cliff, 1, 1, 4, ThinWall),
    KitRow("t_xxx_wal_08-thin", 0xa33, U::Wall, C::Cliff, 1, 1, 8, ThinWall),
    KitRow("t_xxx_wal_12-thin", 0xa49, U::Wall, C::Cliff, 1, 1, 12, ThinWall),
    KitRow("t_xxx_wal_04-thck", NoLocalId, U::Unwritten, C::Cliff, 2, 1, 4, ThickWall),
    KitRow("t_xxx_wal_08-thck", NoLocalId, U::Unwritten, C::Cliff, 2, 1, 8, ThickWall),
    KitRow("t_xxx_wal_12-thck", NoLocalId, U::Unwritten, C::Cliff, 2, 1, 12, ThickWall),
    KitRow("t_xxx_cnr_04-cnvx", 0x542, U::OuterCorner, C::Cliff, 1, 1, 4, OuterCorner),
    KitRow("t_xxx_cnr_08-cnvx", 0x544, U::OuterCorner, C::Cliff, 1, 1, 8, OuterCorner),
    KitRow("t_xxx_cnr_12-cnvx", 0x546, U::OuterCorner, C::Cliff, 1, 1, 12, OuterCorner),
    KitRow("t_xxx_cnr_04-ccav", 0x541, U::InnerCorner, C::Cliff, 1, 1, 4, InnerCorner),
    KitRow("t_xxx_cnr_08-ccav", 0x543, U::InnerCorner, C::Cliff, 1, 1, 8, InnerCorner),
    KitRow("t_xxx_cnr_12-ccav", 0x545, U::InnerCorner, C::Cliff, 1, 1, 12, InnerCorner),
    KitRow(ThinRampMesh, 0x895, U::Ramp, C::Ramp, 1, 2, 4, ThinRamp),
    KitRow("t_xxx_rmp_thck", NoLocalId, U::Unwritten, C::Ramp, 2, 2, 4, ThickRamp),
    KitRow(RampLeftMesh, 0x89e, U::RampLeft, C::Transition, 1, 2, 4, RampLeft),
    KitRow(RampRightMesh, 0x89f, U::RampRight, C::Transition, 1, 2, 4, RampRight),
}};

// Marks an empty slot; every real row index, 0 to 24, lies below it.
constexpr std::uint8_t NoRow = 0xFF;

// Which slot of its use a row the engine writes fills: a floor its variant,
// a wall or corner its rise's (4, 8, 12 m), a ramp piece the only one.
constexpr std::size_t SlotOf(const KitPiece& row, std::size_t floorsBefore) {
    // Walls and corners take rise / 4 - 1, so 4, 8 and 12 m give slots 0, 1 and 2; the ramp and
    // its transition pieces fall to slot 0.
    switch (row.Use) {
    case EngineUse::Floor:
        return floorsBefore;
    case EngineUse::Wall:
    case EngineUse::OuterCorner:
    case EngineUse::InnerCorner:
        if (row.Rise != 4 && row.Rise != 8 && row.Rise != 12)
            throw "walls and corners rise 4, 8 or 12 m";
        return row.Rise / 4u - 1u;
    default:
        return 0;
    }
}

// The rows the engine writes, by use and slot; every slot it asks for is
// filled, once.
constexpr auto WrittenRows = [] {
    // Four slots per use, the most any use fills (the floors' four).
    std::array<std::array<std::uint8_t, 4>, EngineUses> rows{};
    for (auto& use : rows)
        use.fill(NoRow);
    std::size_t floors = 0;
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const KitPiece& row = Rows[r];
        if (row.Use == EngineUse::Unwritten)
            continue;
        std::uint8_t& at = rows[static_cast<std::size_t>(row.Use)][SlotOf(row, floors)];
        if (at != NoRow)
            throw "two rows the engine writes for one use";
        at = static_cast<std::uint8_t>(r);
        // Counted after the row is placed, so the first floor row takes slot 0 and the fourth
        // takes slot 3.
        if (row.Use == EngineUse::Floor)
            ++floors;
    }
    // Slots each use must fill, in EngineUse order: none for Unwritten, four floors, three rises
    // each for walls and both corners, and one for each ramp piece.
    const std::array<std::size_t, EngineUses> slots{0, 4, 3, 3, 3, 1, 1, 1};
    for (std::size_t use = 1; use < EngineUses; ++use)
        for (std::size_t slot = 0; slot < slots[use]; ++slot)
            if (rows[use][slot] == NoRow)
                throw "a piece the engine writes is missing";
    return rows;
}();

// The rows the engine writes, by local id.
constexpr auto ById = [] {
    // Sixteen entries, exactly the written rows (4 floors, 9 walls and corners, 3 ramp pieces);
    // too many ids and too few both throw.
    std::array<std::pair<std::uint16_t, std::uint8_t>, 16> ids{};
    std::size_t count = 0;
    for (std::size_t r = 0; r < Rows.size(); ++r)
        if (Rows[r].LocalId != NoLocalId) {
            if (Rows[r].Use == EngineUse::Unwritten || count == ids.size())
                throw "only the pieces the engine writes have local ids";
            ids[count++] = {Rows[r].LocalId, static_cast<std::uint8_t>(r)};
        }
    if (count != ids.size())
        throw "a piece the engine writes has no local id";
    // Pairs compare by id first, so the array ends up in id order for lower_bound.
    std::ranges::sort(ids);
    for (std::size_t k = 1; k < ids.size(); ++k)
        if (ids[k].first == ids[k - 1].first)
            throw "two pieces of one local id";
    return ids;
}();

} // namespace

std::span<const KitPiece> KitPieces() {
    return Rows;
}

// A linear search over the 25 rows; the first name that matches, ignoring case, wins.
const KitPiece* FindKitPiece(std::string_view mesh) {
    const auto row = std::ranges::find_if(
        Rows, [&](const KitPiece& known) { return SameTextIgnoringCase(known.Mesh, mesh); });
    return row != Rows.end() ? &*row : nullptr;
}

const KitPiece* FindKitPieceById(std::uint16_t localId) {
    const auto at =
        std::ranges::lower_bound(ById, localId, {}, [](const auto& e) { return e.first; });
    // ById never holds NoLocalId, so 0 returns null; for 0x544, lower_bound lands on its pair and
    // gives Rows[16], the 8 m outer corner.
    if (localId == NoLocalId || at == ById.end() || at->first != localId)
        return nullptr;
    return &Rows[at->second];
}

const KitPiece& PieceFor(EngineUse use, int rise, int variant) {
    std::size_t slot = 0;
    switch (use) {
    case EngineUse::Unwritten:
        throw std::invalid_argument("The engine writes no piece of the kit for no use");
    case EngineUse::Floor:
        // Variant 6 gives slot 2, which is v2; a negative variant wraps through the unsigned cast,
        // so -1 gives slot 3.
        slot = static_cast<std::size_t>(variant) % 4;
        break;
    case EngineUse::Wall:
    case EngineUse::OuterCorner:
    case EngineUse::InnerCorner:
        // Rise 10 gives slot 1, the 8 m piece; rise 3 gives slot 0, and 20 gives slot 2.
        slot = rise >= 12 ? 2 : rise >= 8 ? 1 : 0;
        break;
    // Ramp pieces keep slot 0 whatever the rise.
    default:
        break;
    }
    // WrittenRows was checked to fill every slot this can pick, so the index is always a real row.
    return Rows[WrittenRows[static_cast<std::size_t>(use)][slot]];
}
