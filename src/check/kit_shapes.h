#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The pieces of the game's generic terrain kit as the check knows them, by
// mesh name: the 4 m cells each covers, the role of each door and the cell
// edges it lies on. A map names its meshes through each region's node mesh
// index, and other maps give the same mesh other local ids, so the name is
// what identifies a piece. Floors, walls, corners, ramps and the ramps'
// transition pieces are known; every other mesh (rivers, 45 degree walls,
// height changes along a cliff, ...) is not.
//
// An unturned piece covers cells (i, j), 0 <= i < Width, 0 <= j < Depth. Its
// sides are taken in one rotational sense: side 0 faces -j, 1 +i, 2 +j,
// 3 -i, and its doors are numbered round its outline in that same sense from
// the first cell's side 0, each on one or two consecutive cell edges.

enum class LinkRole : std::uint8_t {
    Floor,  // a floor's: meets another floor or a cliff's or ramp's bottom or top
    Bottom, // meets the lower ground
    Top,    // meets the ground the piece's rise higher
    Left,   // a cliff's chain enters the piece here...
    Right,  // ...and leaves it here, for the next piece's left door
    Flank,  // a ramp's 8 m side, or the transition piece's side along it
};

enum class ShapeKind : std::uint8_t { Floor, Cliff, Ramp, Transition };

struct ShapeDoor {
    std::uint8_t Number = 0;
    LinkRole Role = LinkRole::Floor;
    std::uint8_t Side = 0;
    std::uint8_t Edges = 1; // 1, or 2 for an 8 m door
    // The cells whose edge on Side the door covers, in the outline's sense.
    std::array<std::array<std::uint8_t, 2>, 2> Cells{};
};

struct KitShape {
    std::string_view Mesh; // "t_xxx_wal_04-thin"
    ShapeKind Kind = ShapeKind::Floor;
    std::uint8_t Width = 1;
    std::uint8_t Depth = 1;
    std::uint8_t Rise = 0; // metres from its bottom doors to its top doors
    std::span<const ShapeDoor> Doors;

    // The door of that number, or null when the piece has none.
    const ShapeDoor* Door(std::int32_t number) const;
    // How high a door lies above the ground the piece stands on.
    int DoorHeight(const ShapeDoor& door) const { return door.Role == LinkRole::Top ? Rise : 0; }
};

// The piece of that mesh name (ASCII case aside), or null for a mesh the
// check does not know.
const KitShape* FindKitShape(std::string_view mesh);

// Every piece the check knows.
std::span<const KitShape> KitShapes();

// "bottom", "top", "left", "right", "floor" or "side".
std::string_view RoleName(LinkRole role);
