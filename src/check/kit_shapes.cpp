#include "check/kit_shapes.h"

#include "text/ascii.h"

#include <algorithm>

namespace {

using R = LinkRole;

// One door as the outline meets it: its role and how many cell edges it
// covers.
struct Run {
    LinkRole Role;
    std::uint8_t Edges = 1;
};

// The doors of a piece of width x depth cells, numbered from 1 round its
// outline: side 0 from i = 0 up, side 1 from j = 0 up, side 2 from the last
// i down, side 3 from the last j down. A door that would turn a corner, or
// runs that do not cover the outline exactly, stop the compilation.
template <std::size_t N>
constexpr std::array<ShapeDoor, N> Outline(int width, int depth, std::array<Run, N> runs) {
    std::array<ShapeDoor, N> doors{};
    int side = 0;
    int along = 0; // edges of the side already taken
    for (std::size_t d = 0; d < N; ++d) {
        const int length = side % 2 == 0 ? width : depth;
        ShapeDoor& door = doors[d];
        door.Number = static_cast<std::uint8_t>(d + 1);
        door.Role = runs[d].Role;
        door.Side = static_cast<std::uint8_t>(side);
        door.Edges = runs[d].Edges;
        if (along + door.Edges > length || side > 3)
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

constexpr auto Floor1x1 = Outline<4>(1, 1, {{{R::Floor}, {R::Floor}, {R::Floor}, {R::Floor}}});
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
constexpr auto ThinWall = Outline<4>(1, 1, {{{R::Bottom}, {R::Left}, {R::Top}, {R::Right}}});
constexpr auto ThickWall =
    Outline<6>(2, 1, {{{R::Bottom}, {R::Bottom}, {R::Left}, {R::Top}, {R::Top}, {R::Right}}});
// It touches the plateau at one point only.
constexpr auto OuterCorner = Outline<4>(1, 1, {{{R::Bottom}, {R::Left}, {R::Right}, {R::Bottom}}});
constexpr auto InnerCorner = Outline<4>(1, 1, {{{R::Left}, {R::Top}, {R::Top}, {R::Right}}});
constexpr auto ThinRamp = Outline<4>(1, 2, {{{R::Bottom}, {R::Flank, 2}, {R::Top}, {R::Flank, 2}}});
constexpr auto ThickRamp = Outline<6>(
    2, 2, {{{R::Bottom}, {R::Bottom}, {R::Flank, 2}, {R::Top}, {R::Top}, {R::Flank, 2}}});
// Beside the ramp's door 2: its door 3 takes the right door of the wall
// before it.
constexpr auto RampLeft =
    Outline<5>(1, 2, {{{R::Bottom}, {R::Bottom}, {R::Left}, {R::Top}, {R::Flank, 2}}});
// Beside the ramp's door 4: its door 4 leads on to the next wall's left door.
constexpr auto RampRight =
    Outline<5>(1, 2, {{{R::Bottom}, {R::Flank, 2}, {R::Top}, {R::Right}, {R::Bottom}}});

using K = ShapeKind;

constexpr std::array<KitShape, 25> Shapes{{
    {"t_xxx_flr_04x04-v0", K::Floor, 1, 1, 0, Floor1x1},
    {"t_xxx_flr_04x04-v1", K::Floor, 1, 1, 0, Floor1x1},
    {"t_xxx_flr_04x04-v2", K::Floor, 1, 1, 0, Floor1x1},
    {"t_xxx_flr_04x04-v3", K::Floor, 1, 1, 0, Floor1x1},
    {"t_xxx_flr_04x08-v0", K::Floor, 2, 1, 0, Floor2x1},
    {"t_xxx_flr_08x08-v0", K::Floor, 2, 2, 0, Floor2x2},
    {"t_xxx_flr_08x08-v1", K::Floor, 2, 2, 0, Floor2x2},
    {"t_xxx_flr_08x08-v2", K::Floor, 2, 2, 0, Floor2x2},
    {"t_xxx_flr_08x08-v3", K::Floor, 2, 2, 0, Floor2x2},
    {"t_xxx_wal_04-thin", K::Cliff, 1, 1, 4, ThinWall},
    {"t_xxx_wal_08-thin", K::Cliff, 1, 1, 8, ThinWall},
    {"t_xxx_wal_12-thin", K::Cliff, 1, 1, 12, ThinWall},
    {"t_xxx_wal_04-thck", K::Cliff, 2, 1, 4, ThickWall},
    {"t_xxx_wal_08-thck", K::Cliff, 2, 1, 8, ThickWall},
    {"t_xxx_wal_12-thck", K::Cliff, 2, 1, 12, ThickWall},
    {"t_xxx_cnr_04-cnvx", K::Cliff, 1, 1, 4, OuterCorner},
    {"t_xxx_cnr_08-cnvx", K::Cliff, 1, 1, 8, OuterCorner},
    {"t_xxx_cnr_12-cnvx", K::Cliff, 1, 1, 12, OuterCorner},
    {"t_xxx_cnr_04-ccav", K::Cliff, 1, 1, 4, InnerCorner},
    {"t_xxx_cnr_08-ccav", K::Cliff, 1, 1, 8, InnerCorner},
    {"t_xxx_cnr_12-ccav", K::Cliff, 1, 1, 12, InnerCorner},
    {"t_xxx_rmp_thin", K::Ramp, 1, 2, 4, ThinRamp},
    {"t_xxx_rmp_thck", K::Ramp, 2, 2, 4, ThickRamp},
    {"t_xxx_rmp_tx-wal-04-thin-l", K::Transition, 1, 2, 4, RampLeft},
    {"t_xxx_rmp_tx-wal-04-thin-r", K::Transition, 1, 2, 4, RampRight},
}};

} // namespace

const ShapeDoor* KitShape::Door(std::int32_t number) const {
    if (number < 1 || static_cast<std::size_t>(number) > Doors.size())
        return nullptr;
    return &Doors[static_cast<std::size_t>(number - 1)];
}

const KitShape* FindKitShape(std::string_view mesh) {
    const auto shape = std::ranges::find_if(
        Shapes, [&](const KitShape& known) { return SameTextIgnoringCase(known.Mesh, mesh); });
    return shape != Shapes.end() ? &*shape : nullptr;
}

std::span<const KitShape> KitShapes() {
    return Shapes;
}

std::string_view RoleName(LinkRole role) {
    switch (role) {
    case LinkRole::Floor:
        return "floor";
    case LinkRole::Bottom:
        return "bottom";
    case LinkRole::Top:
        return "top";
    case LinkRole::Left:
        return "left";
    case LinkRole::Right:
        return "right";
    case LinkRole::Flank:
        return "side";
    }
    return "door";
}
