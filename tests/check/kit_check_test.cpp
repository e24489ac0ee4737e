#include "check/kit_checks.h"
#include "check/kit_rules.h"
#include "check/map_check.h"
#include "kit/kit_table.h"
#include "terrain/kit.h"

#include "check_text.h"
#include "memory_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::vector<std::array<int, 2>> CellsOf(const KitDoor& door) {
    std::vector<std::array<int, 2>> cells;
    for (int e = 0; e < door.Edges; ++e)
        cells.push_back({door.Cells[static_cast<std::size_t>(e)][0],
                         door.Cells[static_cast<std::size_t>(e)][1]});
    return cells;
}

// The relief engine plans its pieces by kind and rise, and the check knows
// them by the mesh name the engine writes into the node mesh index and
// replays their heights by the rise of that name: every piece the engine
// writes must be one the check knows, under the local id the engine gives it,
// as high as the engine planned it.
TEST(KitPieces, TheCheckKnowsEveryPieceTheEngineWrites) {
    std::vector<TerrainPiece> pieces;
    for (std::uint8_t variant = 0; variant < 4; ++variant)
        pieces.push_back({0, 0, PieceKind::Floor, 0, 0, variant, 0});
    for (const PieceKind kind : {PieceKind::Wall, PieceKind::OuterCorner, PieceKind::InnerCorner})
        for (const int rise : {4, 8, 12})
            pieces.push_back({0, 0, kind, 0, static_cast<std::uint8_t>(rise), 0, 0});
    for (const PieceKind kind : {PieceKind::Ramp, PieceKind::RampLeft, PieceKind::RampRight})
        pieces.push_back({0, 0, kind, 0, 4, 0, 0});
    std::set<std::string_view> meshes;
    for (const TerrainPiece& piece : pieces) {
        const KitPiece& written = KitOf(piece);
        SCOPED_TRACE(std::string(written.Mesh));
        EXPECT_TRUE(meshes.insert(written.Mesh).second) << "two kinds of piece, one mesh";
        EXPECT_EQ(FindKitPiece(written.Mesh), &written);
        EXPECT_EQ(FindKitPieceById(written.LocalId), &written);
        EXPECT_EQ(written.Rise, piece.Kind == PieceKind::Floor ? 0 : piece.Rise);
    }
}

// A map of one region built from kit pieces placed on cells: the doors that
// face each other across a cell edge are linked, as the relief engine links
// them.
struct Piece {
    std::string Mesh;
    int I = 0;
    int J = 0;
    int Turn = 0;
};

using DoorKey = std::pair<int, int>; // piece, door
using Links = std::map<DoorKey, DoorKey>;

std::array<int, 2> Turned(int x, int y, int turn) {
    for (int t = 0; t < turn; ++t)
        std::tie(x, y) = std::pair(-y, x);
    return {x, y};
}

Links LinkFacingDoors(const std::vector<Piece>& pieces) {
    constexpr std::array<std::array<int, 2>, 4> steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    std::map<std::tuple<int, int, int>, DoorKey> edges; // cell and side
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
        const Piece& piece = pieces[static_cast<std::size_t>(p)];
        for (const KitDoor& door : FindKitPiece(piece.Mesh)->Doors)
            for (const auto& cell : CellsOf(door)) {
                const auto at = Turned(cell[0], cell[1], piece.Turn);
                edges[{piece.I + at[0], piece.J + at[1], (door.Side + piece.Turn) % 4}] = {
                    p, door.Number};
            }
    }
    Links links;
    for (const auto& [edge, near] : edges) {
        const auto [i, j, side] = edge;
        const auto step = steps[static_cast<std::size_t>(side)];
        const auto far = edges.find({i + step[0], j + step[1], (side + 2) % 4});
        if (far == edges.end())
            continue;
        const auto [at, added] = links.emplace(near, far->second);
        if (!added && at->second != far->second)
            ADD_FAILURE() << "door " << near.second << " of piece " << near.first
                          << " faces two doors";
    }
    return links;
}

// Lower ground on every cell the pieces leave free, each a 4 x 4 floor.
void FillWithFloors(std::vector<Piece>& pieces, int width, int height) {
    std::set<std::pair<int, int>> covered;
    for (const Piece& piece : pieces) {
        const KitPiece& shape = *FindKitPiece(piece.Mesh);
        for (int i = 0; i < shape.Width; ++i)
            for (int j = 0; j < shape.Depth; ++j) {
                const auto at = Turned(i, j, piece.Turn);
                covered.insert({piece.I + at[0], piece.J + at[1]});
            }
    }
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
            if (!covered.contains({i, j}))
                pieces.push_back({"t_xxx_flr_04x04-v0", i, j, 0});
}

const std::string Cliff = "t_xxx_wal_04-thin";
const std::string Outer = "t_xxx_cnr_04-cnvx";

// A plateau 4 m high on cells [2, 6] x [4, 6] of a region of 9 x 9 cells,
// ringed by thin walls and outer corners, with a ramp up its south side: the
// ramp on (4, 2)-(4, 3), its transition pieces beside it. Walls run round
// the plateau with it on their +j side unturned, each chain leaving a piece
// at its right door for the next one's left.
std::vector<Piece> Plateau() {
    std::vector<Piece> pieces;
    for (int i = 2; i <= 6; ++i)
        for (int j = 4; j <= 6; ++j)
            pieces.push_back({"t_xxx_flr_04x04-v1", i, j, 0});
    for (int i = 2; i <= 6; ++i) {
        if (i < 3 || i > 5)
            pieces.push_back({Cliff, i, 3, 0}); // south
        pieces.push_back({Cliff, i, 7, 2});     // north
    }
    for (int j = 4; j <= 6; ++j) {
        pieces.push_back({Cliff, 7, j, 1}); // east
        pieces.push_back({Cliff, 1, j, 3}); // west
    }
    pieces.push_back({Outer, 1, 3, 0});
    pieces.push_back({Outer, 7, 3, 1});
    pieces.push_back({Outer, 7, 7, 2});
    pieces.push_back({Outer, 1, 7, 3});
    pieces.push_back({"t_xxx_rmp_tx-wal-04-thin-r", 3, 2, 0});
    pieces.push_back({"t_xxx_rmp_thin", 4, 2, 0});
    pieces.push_back({"t_xxx_rmp_tx-wal-04-thin-l", 5, 2, 0});
    FillWithFloors(pieces, 9, 9);
    return pieces;
}

// The piece on a cell: the first of those placed there.
int PieceAt(const std::vector<Piece>& pieces, int i, int j) {
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p)
        if (pieces[static_cast<std::size_t>(p)].I == i &&
            pieces[static_cast<std::size_t>(p)].J == j)
            return p;
    ADD_FAILURE() << "no piece at " << i << ", " << j;
    return 0;
}

// A mesa on one 4 x 8 floor as the world editor saves one: thick walls
// along its long sides, thin ones at its ends, outer corners; the lower
// ground has an 8 x 8 floor and a 4 x 8 floor turned a quarter among 4 x 4
// ones.
std::vector<Piece> Mesa() {
    std::vector<Piece> pieces{
        {"t_xxx_flr_04x08-v0", 2, 2, 0},
        {"t_xxx_wal_04-thck", 2, 1, 0},
        {"t_xxx_wal_04-thck", 3, 3, 2},
        {Cliff, 4, 2, 1},
        {Cliff, 1, 2, 3},
        {Outer, 1, 1, 0},
        {Outer, 4, 1, 1},
        {Outer, 4, 3, 2},
        {Outer, 1, 3, 3},
        {"t_xxx_flr_08x08-v3", 6, 0, 0},
        {"t_xxx_flr_04x08-v0", 6, 2, 1},
    };
    FillWithFloors(pieces, 8, 5);
    return pieces;
}

std::uint32_t NodeId(int piece) {
    return 0x00A00000u + static_cast<std::uint32_t>(piece);
}

// The files of a map of one region, and the line each node, its mesh_guid
// and each of its doors is written on.
struct MapText {
    std::map<std::string, std::string> Files;
    std::map<std::uint32_t, int> NodeLines;
    std::map<std::uint32_t, int> MeshLines;
    std::map<std::pair<std::uint32_t, int>, int> DoorLines;
};

const std::string NodeFile = "regions/r/terrain_nodes/nodes.gas";
const std::string MeshFile = "regions/r/index/node_mesh_index.gas";

// The meshes get local ids of their own, unlike any map's: the check knows
// the pieces by their names.
MapText WriteMap(const std::vector<Piece>& pieces, const Links& links, int target) {
    MapText map;
    std::map<std::string, std::uint32_t> meshes;
    for (const Piece& piece : pieces)
        meshes.emplace(piece.Mesh, 0x00700123u + static_cast<std::uint32_t>(meshes.size()) * 7);
    std::string nodes =
        "[t:terrain_nodes,n:siege_node_list]\n{\n\tx targetnode = " + Hex(NodeId(target)) + ";\n";
    int line = 4;
    std::string nodeIndex = "[streamer_node_index]\n{\n";
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
        const std::uint32_t id = NodeId(p);
        nodeIndex += "\tx * = " + Hex(id) + ";\n";
        map.NodeLines[id] = line;
        map.MeshLines[id] = line + 3;
        nodes += "\t[t:snode,n:" + Hex(id) + "]\n\t{\n\t\tx guid = " + Hex(id) +
                 ";\n\t\tx mesh_guid = " + Hex(meshes[pieces[static_cast<std::size_t>(p)].Mesh]) +
                 ";\n";
        line += 4;
        for (auto at = links.lower_bound({p, 0}); at != links.end() && at->first.first == p; ++at) {
            map.DoorLines[{id, at->first.second}] = line;
            nodes += "\t\t[door*]\n\t\t{\n\t\t\ti fardoor = " + std::to_string(at->second.second) +
                     ";\n\t\t\tx farguid = " + Hex(NodeId(at->second.first)) +
                     ";\n\t\t\ti id = " + std::to_string(at->first.second) + ";\n\t\t}\n";
            line += 6;
        }
        nodes += "\t}\n";
        line += 1;
    }
    nodes += "}\n";
    std::string meshIndex = "[node_mesh_index]\n{\n";
    for (const auto& [name, guid] : meshes)
        meshIndex += "\t" + Hex(guid) + " = " + name + ";\n";
    map.Files = {
        {"main.gas", "[t:map,n:map]\n{\n}\n"},
        {"index/stitch_index.gas", "[stitch_index]\n{\n}\n"},
        {"info/start_positions.gas", "[start_positions]\n{\n}\n"},
        {"regions/r/main.gas", "[t:region,n:region]\n{\n\tx guid = 0x1;\n\ti scid_range = 1;\n}\n"},
        {NodeFile, nodes},
        {MeshFile, meshIndex + "}\n"},
        {"regions/r/index/streamer_node_index.gas", nodeIndex + "}\n"},
        {"regions/r/index/streamer_node_content_index.gas",
         "[streamer_node_content_index]\n{\n}\n"},
        {"regions/r/objects/non_interactive.gas", ""},
    };
    return map;
}

MapCheck Check(const MapText& map) {
    MemoryFileSystem files;
    for (const auto& [path, text] : map.Files)
        files.Add("map/" + path, text);
    return CheckMap("map", files);
}

// The line a problem of the node list should be reported on, from what it
// names first: a door of a node, a node's mesh_guid, or a node.
int LineNamed(const MapText& map, const std::string& text) {
    unsigned door = 0, node = 0;
    if (std::sscanf(text.c_str(), "door %u of node 0x%x", &door, &node) == 2)
        return map.DoorLines.at({node, static_cast<int>(door)});
    if (std::sscanf(text.c_str(), "the mesh_guid 0x%*x of node 0x%x", &node) == 1)
        return map.MeshLines.at(node);
    if (std::sscanf(text.c_str(), "node 0x%x", &node) == 1)
        return map.NodeLines.at(node);
    return -1;
}

TEST(KitCheck, ReliefMapsTheKitBuildsAreSound) {
    for (const auto& [name, pieces] :
         {std::pair{"plateau with a ramp", Plateau()}, std::pair{"mesa", Mesa()}}) {
        SCOPED_TRACE(name);
        const MapCheck check = Check(WriteMap(pieces, LinkFacingDoors(pieces), 0));
        EXPECT_EQ(check.NotAMap, "");
        EXPECT_EQ(Lines(check), std::vector<std::string>{});
    }
}

// The sides of ramps and of their transition pieces, by the rule alone.
TEST(KitRules, RampSidesMeetSidesOfTheirProfile) {
    const std::string_view left = "t_xxx_rmp_tx-wal-04-thin-l";
    const std::string_view right = "t_xxx_rmp_tx-wal-04-thin-r";
    const struct {
        const char* Why;
        std::string_view Near;
        int NearDoor;
        std::string_view Far;
        int FarDoor;
        bool Sound;
    } cases[] = {
        {"a ramp beside a transition piece", "t_xxx_rmp_thin", 2, right, 2, true},
        {"two ramps side by side", "t_xxx_rmp_thin", 2, "t_xxx_rmp_thin", 4, true},
        {"a right and a left transition piece back to back, as the editor's maps have them", right,
         2, left, 5, true},
        {"the same, the other end first", left, 5, right, 2, true},
        {"two left pieces: their profiles run opposite ways", left, 5, left, 5, false},
        {"two right pieces, likewise", right, 2, right, 2, false},
        {"a transition piece's side on a floor", left, 5, "t_xxx_flr_04x04-v0", 1, false},
    };
    for (const auto& c : cases) {
        const KitPiece* near = FindKitPiece(c.Near);
        const KitPiece* far = FindKitPiece(c.Far);
        ASSERT_TRUE(near && far) << c.Why;
        ASSERT_TRUE(near->Door(c.NearDoor) && far->Door(c.FarDoor)) << c.Why;
        EXPECT_EQ(LinkFault(*near, *near->Door(c.NearDoor), *far, *far->Door(c.FarDoor)).empty(),
                  c.Sound)
            << c.Why;
    }
}

TEST(KitCheck, FloorsLinkAsTheFactsSay) {
    // Side by side and end to end, unturned.
    const std::vector<Piece> wide{{"t_xxx_flr_04x08-v0", 0, 0, 0},
                                  {"t_xxx_flr_04x08-v0", 0, 1, 0},
                                  {"t_xxx_flr_04x08-v0", 2, 0, 0}};
    const Links links = LinkFacingDoors(wide);
    EXPECT_EQ(links.at({1, 1}), DoorKey(0, 5));
    EXPECT_EQ(links.at({1, 2}), DoorKey(0, 4));
    EXPECT_EQ(links.at({2, 6}), DoorKey(0, 3));
    const std::vector<Piece> square{{"t_xxx_flr_08x08-v0", 0, 0, 0},
                                    {"t_xxx_flr_08x08-v0", 0, 2, 0},
                                    {"t_xxx_flr_08x08-v0", 2, 0, 0}};
    const Links squares = LinkFacingDoors(square);
    EXPECT_EQ(squares.at({1, 1}), DoorKey(0, 6));
    EXPECT_EQ(squares.at({1, 2}), DoorKey(0, 5));
    EXPECT_EQ(squares.at({2, 8}), DoorKey(0, 3));
    EXPECT_EQ(squares.at({2, 7}), DoorKey(0, 4));
    EXPECT_EQ(Lines(Check(WriteMap(square, squares, 0))), std::vector<std::string>{});
}

// A broken copy of the plateau: what is changed, and what the check must
// say of it: a part of the text of each problem, one for each. The blame for
// one wrong link falls on the links at the fault, not on all placed after.
struct BrokenCopy {
    const char* Fault;
    std::vector<Piece> Pieces;
    std::function<void(Links&, std::vector<Piece>&)> Relink; // after the doors are linked
    std::function<void(MapText&)> Edit;                      // on the files
    std::vector<std::string> Expected;
};

std::vector<Piece> Plus(Piece first, const std::vector<Piece>& pieces) {
    std::vector<Piece> all{std::move(first)};
    all.insert(all.end(), pieces.begin(), pieces.end());
    return all;
}

std::vector<Piece> Changed(std::vector<Piece> pieces, int i, int j, Piece to) {
    pieces[static_cast<std::size_t>(PieceAt(pieces, i, j))] = std::move(to);
    return pieces;
}

void Link(Links& links, DoorKey a, DoorKey b) {
    links[a] = b;
    links[b] = a;
}

// The first place the text holds `from` made `to`.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

std::vector<BrokenCopy> BrokenCopies() {
    const std::vector<Piece> plateau = Plateau();
    return {
        {"a wall turned upside down",
         Changed(plateau, 2, 3, {Cliff, 2, 3, 2}),
         {},
         {},
         {"a right door meets a left door, never another right door",
          "a left door meets a right door, never another left door",
          "the door graph does not close"}},
        {"an inner corner where an outer one belongs",
         Changed(plateau, 7, 3, {"t_xxx_cnr_04-ccav", 7, 3, 1}),
         {},
         {},
         {"(the left door of t_xxx_cnr_04-ccav) leads to door 4 of node",
          "(the right door of t_xxx_cnr_04-ccav) leads to door 3 of node",
          "(the top door of t_xxx_cnr_04-ccav): a left or right door meets only the next piece's "
          "right or left door",
          "(the top door of t_xxx_cnr_04-ccav): a left or right door meets only the next piece's "
          "right or left door"}},
        {"a lateral link moved to a wall further along",
         plateau,
         [](Links& links, std::vector<Piece>& pieces) {
             // The south wall (2, 3) takes the left door of the north wall
             // (3, 7), whose right neighbour takes the south wall's.
             const int south = PieceAt(pieces, 2, 3);
             const int north = PieceAt(pieces, 3, 7);
             const DoorKey southLeft = links.at({south, 2});
             const DoorKey northLeft = links.at({north, 2});
             Link(links, {south, 2}, northLeft);
             Link(links, {north, 2}, southLeft);
         },
         {},
         {"door 2 of node 0x00A0000F (t_xxx_wal_04-thin) puts node 0x00A00010",
          "door 2 of node 0x00A00011 (t_xxx_wal_04-thin) puts node 0x00A00020"}},
        {"a ramp with its top on the lower floor",
         Changed(plateau, 4, 2, {"t_xxx_rmp_thin", 4, 3, 2}),
         {},
         {},
         {"(t_xxx_rmp_thin) at height 4 m, where its other links put it at height -4 m",
          "(t_xxx_rmp_thin) at height 0 m, where its other links put it at height -4 m",
          "door 4 of node 0x00A00021 (t_xxx_rmp_thin) puts"}},
        {"a mesh_guid the index does not list",
         plateau,
         {},
         [](MapText& map) {
             ReplaceFirst(map.Files[NodeFile], "x mesh_guid = 0x00700123;",
                          "x mesh_guid = 0x00712345;");
         },
         {"the mesh_guid 0x00712345 of node 0x00A00000 is not listed in "
          "regions/r/index/node_mesh_index.gas"}},
        {"two nodes on one cell",
         plateau,
         [](Links& links, std::vector<Piece>& pieces) {
             // A floor of its own takes the link of the floor on (0, 1) to
             // the one on (0, 2).
             pieces.push_back({"t_xxx_flr_04x04-v0", 0, 1, 0});
             const int below = PieceAt(pieces, 0, 1);
             const DoorKey above = links.at({below, 3});
             links.erase({below, 3});
             Link(links, {static_cast<int>(pieces.size()) - 1, 3}, above);
         },
         {},
         {"two nodes on one cell"}},
        {"a door record without its mirror",
         Plus({"t_xxx_flr_04x04-v0", 20, 20, 0}, plateau),
         [](Links& links, std::vector<Piece>& pieces) {
             // The floor on (0, 2) leads to the first node, a floor with no
             // door records, and is the greater end of that link: the walk
             // reaches the first node, but no link places it.
             links[{PieceAt(pieces, 0, 2), 1}] = {0, 3};
         },
         {},
         {"which has no door 3", "but that door leads back to"}},
    };
}

TEST(KitCheck, BrokenCopiesOfAReliefMapAreReported) {
    for (const BrokenCopy& copy : BrokenCopies()) {
        SCOPED_TRACE(copy.Fault);
        std::vector<Piece> pieces = copy.Pieces;
        Links links = LinkFacingDoors(pieces);
        if (copy.Relink)
            copy.Relink(links, pieces);
        MapText map = WriteMap(pieces, links, PieceAt(pieces, 0, 0));
        if (copy.Edit)
            copy.Edit(map);
        const MapCheck check = Check(map);
        const std::vector<std::string> lines = Lines(check);
        std::vector<std::string> unsaid = copy.Expected;
        for (const std::string& line : lines) {
            const auto said = std::ranges::find_if(unsaid, [&](const std::string& expected) {
                return line.find(expected) != std::string::npos;
            });
            if (said != unsaid.end())
                unsaid.erase(said);
            else
                ADD_FAILURE() << "not expected: " << line;
        }
        EXPECT_EQ(unsaid, std::vector<std::string>{}) << testing::PrintToString(lines);
        // Every problem of the node list stands on the line of what it names first.
        for (const MapProblem& problem : check.Problems) {
            if (problem.File == NodeFile)
                EXPECT_EQ(problem.Line, LineNamed(map, problem.Text)) << problem.Text;
            else
                EXPECT_EQ(problem.File, MeshFile) << problem.Text;
        }
    }
}

TEST(KitCheck, PiecesItDoesNotKnowArePassedOver) {
    // Every thin wall, one of them turned upside down, on a mesh of another
    // name: the check does not know it, so neither the walls' links nor the
    // replay through them are looked at.
    std::vector<Piece> pieces = Changed(Plateau(), 2, 3, {Cliff, 2, 3, 2});
    MapText map = WriteMap(pieces, LinkFacingDoors(pieces), PieceAt(pieces, 0, 0));
    ReplaceFirst(map.Files[MeshFile], "t_xxx_wal_04-thin;", "t_xxx_wal_04-tx-08;");
    EXPECT_EQ(Lines(Check(map)), std::vector<std::string>{});
}

// Links across a border keep the roles too: each region here holds one wall,
// stitched to the other's.
TEST(KitCheck, StitchedLinksKeepTheDoorRoles) {
    struct Row {
        const char* Fault;
        const char* FarMesh;
        int NearDoor; // of the wall, 4 m high
        int FarDoor;
        std::string Expected; // empty: sound
    };
    const std::vector<Row> rows{
        {"right to left", "t_xxx_wal_04-thin", 4, 2, ""},
        {"left to left", "t_xxx_wal_04-thin", 2, 2,
         "index/stitch_index.gas:7: door 2 of node 0x00000001 (the left door of t_xxx_wal_04-thin) "
         "leads to door 2 of node 0x00000002 (the left door of t_xxx_wal_04-thin): a left door "
         "meets a right door, never another left door"},
        {"cliffs of two heights", "t_xxx_wal_08-thin", 4, 2,
         "index/stitch_index.gas:7: door 4 of node 0x00000001 (the right door of "
         "t_xxx_wal_04-thin) "
         "leads to door 2 of node 0x00000002 (the left door of t_xxx_wal_08-thin): left and right "
         "doors join pieces of one height only"},
        {"a piece it does not know", "t_xxx_wal_04-tx-08", 2, 2, ""},
        {"a door the wall does not have", "t_xxx_wal_04-thin", 5, 2,
         "index/stitch_index.gas:7: node 0x00000001 (t_xxx_wal_04-thin) has no door 5: its doors "
         "are 1 to 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Fault);
        MapFacts map;
        map.Files = {"regions/a/terrain_nodes/nodes.gas", "regions/a/index/node_mesh_index.gas",
                     "regions/b/terrain_nodes/nodes.gas", "regions/b/index/node_mesh_index.gas",
                     "index/stitch_index.gas"};
        map.RegionsRead = true;
        for (const auto& [id, mesh] :
             {std::pair{1u, "t_xxx_wal_04-thin"}, std::pair{2u, row.FarMesh}}) {
            RegionFacts& region = map.Regions.emplace_back();
            region.NodeFile = static_cast<int>(id - 1) * 2;
            region.NodesRead = true;
            region.Nodes.push_back({id, 3, 0, 0, 0x00100A00u + id, 4});
            region.MeshIndex = {
                true, region.NodeFile + 1, 1, {{0x00100A00u + id, FindKitPiece(mesh), 3}}};
        }
        map.StitchFile = 4;
        map.Stitches = {{1, 1, row.NearDoor, 2, row.FarDoor, 7, 3},
                        {2, 2, row.FarDoor, 1, row.NearDoor, 9, 8}};
        ProblemList problems;
        const NodeTable nodes(map, problems);
        CheckKit(map, nodes, problems, StopTest({}));
        std::vector<std::string> lines;
        for (const MapProblem& problem : std::move(problems).Sorted())
            lines.push_back(ProblemLine(problem));
        EXPECT_EQ(lines, row.Expected.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{row.Expected});
    }
}

} // namespace
