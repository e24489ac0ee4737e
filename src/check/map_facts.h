#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the check takes from a map's files: identifiers and the links between
// them, each with the file and line it came from, and nothing of the text.
// Files are numbered in MapFacts::Files.

struct DoorFact {
    std::int32_t Id = 0;
    std::int32_t FarDoor = 0;
    std::uint32_t FarNode = 0;
    int Line = 0;
};

struct NodeFact {
    std::uint32_t Id = 0;
    int Line = 0;
    std::uint32_t FirstDoor = 0; // in its region's Doors
    std::uint32_t DoorCount = 0;
    std::uint32_t Mesh = 0; // its mesh_guid
    int MeshLine = 0;       // of its mesh_guid; 0 when it has none
};

struct ObjectFact {
    std::uint32_t Id = 0;
    std::optional<std::uint32_t> Node; // the node of its position
    int File = 0;
    int Line = 0;
};

// One line of an index: "x * = 0xNODE;" names a node alone; "x 0xNODE =
// 0xOBJECT;" an object and its node.
struct IndexEntry {
    std::uint32_t Node = 0;
    std::uint32_t Object = 0;
    int Line = 0;
};

// "0xSTITCH = 0xNODE,DOOR;" of editor/stitch_helper.gas: a door of the
// region on its border with the helper's destination, under the identifier
// both sides give it.
struct HelperStitch {
    std::uint32_t Id = 0;
    std::uint32_t Node = 0;
    std::uint32_t Destination = 0; // in RegionFacts::HelperDestinations
    int Line = 0;
};

// A [t:stitch_editor] block of the stitch helper: the region it stitches to,
// by the name of its folder.
struct HelperDestination {
    std::string Region;
    int Line = 0;
};

// A light of lights/lights.gas: a typed block of its [lights] block, named
// by its header, whose direction is given in the frame of a node.
struct LightFact {
    std::size_t NameAt = 0; // in its region's LightNames, which may pass 4 GiB
    std::size_t NameSize = 0;
    std::optional<std::uint32_t> Node; // the node of its [direction]
    int Line = 0;                      // of its header
    int NodeLine = 0;                  // of its direction's node
};

struct KitPiece;

// "0xMESH = name;" of index/node_mesh_index.gas, with the piece of the
// terrain kit the name is (null for one the check does not know).
struct MeshEntry {
    std::uint32_t Guid = 0;
    const KitPiece* Piece = nullptr;
    int Line = 0;
};

// A file of a region that could be read; a missing one checks nothing.
template <class Entry> struct RegionFile {
    bool Read = false;
    int File = 0;
    int Line = 0; // of its main block
    std::vector<Entry> Entries;
};

struct RegionFacts {
    std::string Name; // its folder's
    int MainFile = 0;
    int MainLine = 0; // of its [t:region] block; 0 when it has none
    std::optional<std::uint32_t> Guid;
    std::optional<std::int32_t> ScidRange;

    int NodeFile = 0;
    bool NodesRead = false; // false when the node list could not be read
    std::vector<NodeFact> Nodes;
    std::vector<DoorFact> Doors;
    std::optional<std::uint32_t> TargetNode;
    int TargetLine = 0;

    std::vector<ObjectFact> Objects;
    bool ObjectsRead = false; // false when a file of them could not be read
    RegionFile<IndexEntry> NodeIndex;
    RegionFile<IndexEntry> ContentIndex;
    RegionFile<MeshEntry> MeshIndex; // which a region need not have

    // lights/lights.gas, which a region need not have. The lights' names
    // are kept one after another in LightNames.
    RegionFile<LightFact> Lights;
    std::string LightNames;

    std::string_view LightName(const LightFact& light) const {
        return std::string_view(LightNames).substr(light.NameAt, light.NameSize);
    }

    // editor/stitch_helper.gas, which a region need not have.
    bool HelperMissing = true;
    RegionFile<HelperStitch> StitchHelper;
    std::vector<HelperDestination> HelperDestinations;
};

// A start position, or its camera's: both name a node.
struct PositionFact {
    std::uint32_t Node = 0;
    int Line = 0;
};

// "* = 0xNODE,DOOR,0xFARNODE,FARDOOR;" in the block of the node's region.
struct StitchFact {
    std::uint32_t Region = 0;
    std::uint32_t Node = 0;
    std::int32_t Door = 0;
    std::uint32_t FarNode = 0;
    std::int32_t FarDoor = 0;
    int Line = 0;
    int RegionLine = 0; // of the region's block
};

struct MapFacts {
    std::vector<std::string> Files; // relative to the map folder, with "/"
    bool RegionsRead = false;       // false when the folder of the regions could not be read
    std::vector<RegionFacts> Regions;
    int StartFile = -1; // none when the file could not be read
    std::vector<PositionFact> StartPositions;
    int StitchFile = -1;
    std::vector<StitchFact> Stitches;

    const std::string& File(int index) const { return Files[static_cast<std::size_t>(index)]; }
    // "<file>:<line>", as a problem names another place.
    std::string Place(int file, int line) const { return File(file) + ":" + std::to_string(line); }
};
