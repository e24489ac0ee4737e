#include "check/kit_rules.h"

#include <utility>

namespace {

bool Lateral(DoorRole role) {
    return role == DoorRole::Left || role == DoorRole::Right;
}

} // namespace

std::string_view LinkFault(const KitPiece& near, const KitDoor& nearDoor, const KitPiece& far,
                           const KitDoor& farDoor) {
    const KitPiece* a = &near;
    const KitPiece* b = &far;
    DoorRole ra = nearDoor.Role;
    DoorRole rb = farDoor.Role;
    // The rules below look at the first end for the rarer role.
    if (Lateral(rb) || (rb == DoorRole::Flank && !Lateral(ra))) {
        std::swap(a, b);
        std::swap(ra, rb);
    }
    if (Lateral(ra)) {
        if (rb == DoorRole::Floor)
            return "a left or right door meets no floor";
        if (!Lateral(rb))
            return "a left or right door meets only the next piece's right or left door";
        if (ra == rb)
            return ra == DoorRole::Left
                       ? "a left door meets a right door, never another left door"
                       : "a right door meets a left door, never another right door";
        if (a->Rise != b->Rise)
            return "left and right doors join pieces of one height only";
        return {};
    }
    if (ra == DoorRole::Flank) {
        if (rb != DoorRole::Flank)
            return rb == DoorRole::Floor
                       ? "a ramp's side meets no floor"
                       : "a ramp's side meets only another ramp's or a transition piece's side";
        // The kit's transition pieces are one left and one right of each
        // height, so two different meshes are a mirrored pair.
        if (a->Class == PieceClass::Transition && b->Class == PieceClass::Transition &&
            (a->Mesh == b->Mesh || a->Rise != b->Rise))
            return "a transition piece's side meets a ramp's side or the side of the other "
                   "hand's transition piece of its height";
        return {};
    }
    // Floors, bottoms and tops meet one another; at which heights is the
    // replay's to see.
    return {};
}
