/*
 * Small lookups over the kit's pieces: door roles as the check's words, doors by their number, and
 * the partner test between two doors.
 */
#include "kit/kit_piece.h"

std::string_view RoleName(DoorRole role) {
    switch (role) {
    case DoorRole::Floor:
        return "floor";
    case DoorRole::Bottom:
        return "bottom";
    case DoorRole::Top:
        return "top";
    case DoorRole::Left:
        return "left";
    case DoorRole::Right:
        return "right";
    case DoorRole::Flank:
        return "side";
    }
    return "door";
}

const KitDoor* KitPiece::Door(std::int32_t number) const {
    // Numbers run from 1, so door 4 of a four-door piece is Doors[3], while 0 or 5 gives null.
    if (number < 1 || static_cast<std::size_t>(number) > Doors.size())
        return nullptr;
    return &Doors[static_cast<std::size_t>(number - 1)];
}

bool IsPartner(const KitDoor& door, const KitPiece& far, const KitDoor& farDoor) {
    return !door.Partner.Mesh.empty() && door.Partner.Mesh == far.Mesh &&
           door.Partner.Door == farDoor.Number;
}
