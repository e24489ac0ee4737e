#pragma once

#include "map/object_kind.h"

#include <string>

// An object of one of the kinds, a rock, a tree or a piece of foliage,
// placed on a terrain node.
struct TNodeObject {
    std::string TemplateName; // the game's object template, e.g. "rock_grs_01"
    std::string NodeGuidText; // the node it stands on
    // Metres from the node's centre along its x and z axes: 0 <= v < 1 in
    // the plain scatter, -2 <= v < 2 in a natural layout (map/layout.h).
    double X = 0;
    double Z = 0;
    // v, a multiple of 2^-32 with 0 <= v < 1: a turn of 2π·v about the vertical axis
    double Orientation = 0;
    double Scale = 1;                   // its size as a multiple of its template's
    ObjectKind Kind = ObjectKind::Rock; // which objects file holds it
};
