#pragma once

#include <string>

// A rock, tree or piece of foliage placed on a terrain node.
struct TNodeObject {
    std::string TemplateName; // the game's object template, e.g. "rock_grs_01"
    std::string NodeGuidText; // the node it stands on
    double X = 0;             // offset within the node, 0 <= X < 1
    double Z = 0;             // offset within the node, 0 <= Z < 1
    // v, a multiple of 2^-32 with 0 <= v < 1: a turn of 2π·v about the vertical axis
    double Orientation = 0;
};
