#pragma once

#include "map/layout_settings.h"
#include "map/object_kind.h"
#include "map/random_source.h"
#include "map/region.h"
#include "map/stop_request.h"
#include "map/type_list.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where a region's objects stand, before any node has an identifier: what
// Generate turns into the region's objects and what the preview draws.

// A node is a square of NodeSize metres whose origin is its centre.
inline constexpr double NodeSize = 4;

// Which grid index an object's X offset runs along; Z runs along the other.
// The grid links door 2 to the next first index and door 3 to the next
// second index; with the ground mesh's door 2 on its +x side and door 3 on
// its +z side, x follows the first index. Every conversion between node
// offsets and places in the region goes through this one choice, so a mesh
// that faces otherwise changes only this line.
enum class GridAxis { First, Second };
inline constexpr GridAxis NodeXAxis = GridAxis::First;

// A place in the region's ground plane, in metres from the corner of node
// (0, 0): Along the first grid index, Across the second.
struct GridPoint {
    double Along = 0;
    double Across = 0;
};

struct LaidObject {
    ObjectKind Kind = ObjectKind::Rock;
    int Row = 0;            // the type's row in its kind's list
    std::int32_t I = 0;     // the node, first grid index
    std::int32_t J = 0;     // the node, second grid index
    double X = 0;           // offset from the node's centre along its x axis, metres
    double Z = 0;           // along its z axis
    double Orientation = 0; // as TNodeObject::Orientation
    double Scale = 1;       // as TNodeObject::Scale
};

struct RegionLayout {
    std::int32_t Width = 0; // nodes along the first grid index
    std::int32_t Height = 0;
    RegionTheme Theme = RegionTheme::Classic; // the region's, for the preview's colours
    LayoutSettings Settings;
    std::vector<LaidObject> Objects; // kind by kind, in the order of ObjectKind
    // Objects that found no free spot within their tries: the spacing and
    // the clearing left no room for them. In the plain scatter, only objects
    // whose every try fell on a cliff or a ramp.
    std::int64_t NotPlaced = 0;
    // The centre of the clearing, in the region's own metres: StartPoint, or
    // with relief the centre of the region's start cell; in a world, the
    // map's start position, which may lie outside the region.
    GridPoint Start;
    // With relief, 1 for each floor node (index i * Height + j), the only
    // nodes objects stand on; empty when every node is a floor.
    std::vector<std::uint8_t> Floors;

    bool IsFloor(std::int32_t i, std::int32_t j) const {
        return Floors.empty() ||
               Floors[static_cast<std::size_t>(i) * static_cast<std::size_t>(Height) +
                      static_cast<std::size_t>(j)] != 0;
    }
};

// Where in the region an object stands.
GridPoint PointOf(const LaidObject& object);
// The centre of node (i, j).
GridPoint NodeCentre(std::int32_t i, std::int32_t j);
// The start position: the centre of node (Width / 2, Height / 2), the node
// the map's start position and the region's camera name.
GridPoint StartPoint(std::int32_t width, std::int32_t height);

// The regions of a world laid out as one landscape: the density fields run
// on across borders, drawn in the world's metres from one seed, and the one
// clearing lies round the map's start position. Carried over from region to
// region, as the random source is.
struct Landscape {
    GridPoint Start; // the map's start position, metres from the world's corner
    // The fields' seed: drawn by the first region laid out naturally, at the
    // point a lone region draws its own, and taken by every region after it.
    std::optional<std::uint32_t> FieldSeed{};
};

// Where region `index` (from 0) of a world `columns` regions wide, each of
// width x height nodes, has the corner of its node (0, 0): metres from the
// world's corner (map/world.h tells where each region sits).
GridPoint RegionOrigin(int index, int columns, std::int32_t width, std::int32_t height);

// Where objects may stand in a region: with relief only on its floors; and
// where the region lies in a world laid out as one landscape. Without a
// world, the region is a landscape of its own, with its own fields and its
// clearing round its own start.
struct RegionGround {
    // 1 for a floor node, index i * Height + j; empty when every node is one.
    std::vector<std::uint8_t> Floors;
    std::int32_t StartI = 0; // the node whose centre is the region's own start
    std::int32_t StartJ = 0;
    GridPoint Origin;           // see RegionOrigin; the world's corner without a world
    Landscape* World = nullptr; // the world the region is part of, if any
};

// What laying out a region draws on besides the region itself.
struct LayoutSources {
    RandomSource& Random; // the program's one sequence; carries over between calls
    // Each kind's list (ForKind): rows are its Types display names.
    const TypeList& Rocks;
    const TypeList& Trees;
    const TypeList& Foliage;
    LayoutSettings Settings;
    // Every node is floor and the region a landscape of its own unless given.
    const RegionGround* Ground = nullptr;
    std::function<bool()> Stop{}; // asked now and then; never stops unless given
};

// Lays out each kind's coverage of objects (CoverageOf, ObjectCount) of the
// selected types on the region's Width x Height nodes, as the settings ask,
// a pass for each kind in the order of ObjectKind. Reads only the region's
// size and coverages. The same region, selections, settings and random state
// give the same layout on every system.
//
// Without any setting, each object takes three real draws (X, Z and
// Orientation, each 0 <= v < 1), one integer draw per try of its type pick
// and two for its node, exactly as the map has always been scattered.
// Otherwise each object takes tries at a spot anywhere in the region until
// one suits the density of its kind and keeps its distances, at most
// TriesPerObject per object of its pass on average. A pass ends early once
// CrowdedTries spots in a row where its kind grows best are too near another
// object: those places are full, and what is left would only spill over into
// the places the kind shuns. What finds no spot is counted in NotPlaced.
// In a world, the density at a spot is the world's there, and no object of
// any region stands in the clearing round the map's start position.
//
// Fails, before anything is drawn, as Generate does (map/generate.h) on a
// bad size, an empty selection with something to place, too many objects or
// a setting out of its range; and with "Not enough memory for the <n>
// objects of region '<name>'" when the objects do not fit in memory; with
// StoppedReason within a moment of sources.Stop saying so.
RegionLayout LayOut(const TRegion& region, LayoutSources& sources);

// Fails as LayOut would, without drawing or making anything.
void CheckCanLayOut(const TRegion& region, const LayoutSources& sources);

// The bounds of a natural layout's search, above.
inline constexpr int TriesPerObject = 64;
inline constexpr int CrowdedTries = 64;

// An object's identifier is "0x001" and its index in five hexadecimal digits,
// so a region numbers at most 16^5 objects.
inline constexpr std::int64_t MaxRegionObjects = 1048576;
