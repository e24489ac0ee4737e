/*
 * Writes one region's own folder: main.gas, an empty decals file, the editor files, the three
 * index files and the lights. WriteRegionFiles queues the region folder and its subfolders first,
 * then writes each file in turn on one WriteQueue. The region number feeds every file that carries
 * the region's identity: its guid, its mesh and scid ranges and its object identifiers. The node
 * identifiers are gathered once and shared by the light locks, the logical flags and the streamer
 * node index, each listing nodes in the node list's order.
 */
#include "writer/region_files.h"

#include "platform/file_system.h"
#include "writer/gas_file.h"
#include "writer/light_file.h"
#include "writer/map_files.h"
#include "writer/map_tree.h"
#include "writer/node_list.h"
#include "writer/value_text.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The nodes' identifiers in file order, gathered once: three files list
// nothing else of the nodes, whose records are many times larger.
using NodeIds = std::vector<std::uint32_t>;

// Takes Data1 of each node's guid, the same number nodes.gas writes for the node, in the order of
// Nodes.All().
NodeIds GatherNodeIds(const TRegion& region) {
    NodeIds ids;
    ids.reserve(region.Nodes.All().size());
    for (const TNode& node : region.Nodes.All())
        ids.push_back(node.Guid.Data1);
    return ids;
}

// Whether the region's meshes are named through its mesh range: the kit's are.
bool HasMeshRange(const TRegion& region) {
    // One ranged mesh is enough for the region to declare a mesh range.
    for (const TNodeMesh& mesh : region.Nodes.Meshes)
        if (mesh.Ranged)
            return true;
    return false;
}

// created and lastmodified both carry the author. For region 3, scid_range is 3 and, if ranged,
// mesh_range is 0x00000003, the range that MeshGuid shifts left by 20.
void WriteMain(const MapTexts& texts, int number, bool ranged, const std::string& path,
               WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[t:region,n:region]");
    f.Line(0, "{");
    f.Begin(1).append("created = ").append(texts.Author).append(",Terrasow-0.1.0;");
    f.End();
    f.Line(1, "description = none;");
    std::string& guid = f.Begin(1);
    guid += "x guid = ";
    AppendRegionGuid(guid, number);
    guid += ';';
    f.End();
    f.Begin(1).append("lastmodified = ").append(texts.Author).append(",Terrasow-0.1.0;");
    f.End();
    if (ranged) {
        // The kit's meshes resolve through the region's node mesh index;
        // the editor gives each region the range of its scid_range.
        std::string& meshRange = f.Begin(1);
        meshRange += "x mesh_range = 0x";
        AppendHex8(meshRange, static_cast<std::uint32_t>(number));
        meshRange += ';';
        f.End();
    }
    f.Line(1, "notes = none;");
    std::string& range = f.Begin(1);
    range += "i scid_range = ";
    AppendDecimal(range, number);
    range += ';';
    f.End();
    f.Line(1, "se_version = Version - 1.0.0.306;");
    f.Line(0, "}");
}

// Three lines at no indent: the header, then an opening and a closing brace with nothing between.
void WriteEmptyBlock(const char* header, const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, header);
    f.Line(0, "{");
    f.Line(0, "}");
}

void WriteEditorHotpoints(const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[hotpoints]");
    f.Line(0, "{");
    f.Line(1, "[t:hotpoint_directional,n:0x00000001]");
    f.Line(1, "{");
    f.Line(2, "direction = 1.000000,0.000000,0.000000;");
    f.Line(2, "x id = 0x00000001;");
    f.Line(1, "}");
    f.Line(0, "}");
}

// Each node gets one line setting its entry to false. A line needs 24 of the 32 bytes reserved.
void WriteLightLocks(const NodeIds& ids, const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[light_locks]");
    f.Line(0, "{");
    for (const std::uint32_t id : ids) {
        char* p = Put(f.Room(32), "\tb 0x");
        p = PutHex8(p, id);
        f.Advance(Put(p, " = false;\r\n"));
    }
    f.Line(0, "}");
}

void WriteLogicalFlags(const NodeIds& ids, const std::string& path, WriteQueue& out) {
    // Everything after a node's identifier. Each node gets the same lf_lnode block with the three
    // flags, so only the identifier differs between blocks.
    static constexpr std::string_view flags = "]\r\n"
                                              "\t{\r\n"
                                              "\t\t[t:lf_lnode,n:0]\r\n"
                                              "\t\t{\r\n"
                                              "\t\t\t* = lf_human_player;\r\n"
                                              "\t\t\t* = lf_computer_player;\r\n"
                                              "\t\t\t* = lf_dirt;\r\n"
                                              "\t\t}\r\n"
                                              "\t}\r\n";
    GasFile f(path, out);
    f.Line(0, "[logical_flags]");
    f.Line(0, "{");
    for (const std::uint32_t id : ids) {
        // The 32 bytes cover the 17-byte opening and the eight digits; flags.size() covers the
        // rest.
        char* p = Put(f.Room(32 + flags.size()), "\t[t:lf_snode,n:0x");
        p = PutHex8(p, id);
        f.Advance(Put(p, flags));
    }
    f.Line(0, "}");
}

// The region's own guid and name, then for each neighbour its doors on the
// border, each under the identifier the neighbour gives the door facing it.
void WriteStitchHelper(const TRegion& region, int number, const std::vector<TBorder>& borders,
                       const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[stitch_helper_data]");
    f.Line(0, "{");
    std::string& guid = f.Begin(1);
    guid += "source_region_guid = ";
    AppendRegionGuid(guid, number);
    guid += ';';
    f.End();
    f.Begin(1).append("source_region_name = ").append(region.Name).append(";");
    f.End();
    for (const TBorder& border : borders) {
        // Sides are chosen as in the map's stitch index: a border that does not touch this region
        // is skipped.
        const std::size_t side = border.Numbers[0] == number ? 0 : 1;
        if (border.Numbers[side] != number)
            continue;
        // The neighbour's name both names the block and fills dest_region.
        const std::string& far = border.Regions[1 - side]->Name;
        f.Begin(1).append("[t:stitch_editor,n:").append(far).append("]");
        f.End();
        f.Line(1, "{");
        f.Begin(2).append("dest_region = ").append(far).append(";");
        f.End();
        f.Line(2, "[node_ids]");
        f.Line(2, "{");
        for (const TStitch& stitch : border.Stitches) {
            // Only this region's end is listed. Each line is keyed by the stitch's own id in
            // lower-case hexadecimal, followed by the node in upper case and then the door.
            const TStitchEnd& end = stitch.Ends[side];
            char* p = PutHex8Lower(Put(f.Room(48), "\t\t\t0x"), stitch.Id);
            p = PutHex8(Put(p, " = 0x"), end.Node);
            p = PutDecimal(Put(p, ","), end.Door);
            f.Advance(Put(p, ";\r\n"));
        }
        f.Line(2, "}");
        f.Line(1, "}");
    }
    f.Line(0, "}");
}

void WriteNodeMeshIndex(const TRegion& region, int number, const std::string& path,
                        WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[node_mesh_index]");
    f.Line(0, "{");
    for (const TNodeMesh& mesh : region.Nodes.Meshes) {
        // The digits come from MeshGuidDigits, as nodes.gas's do, so each mesh_guid there finds
        // its name here. For region 3, a ranged mesh of local id 0x12 reads 0x00300012.
        const std::array<char, 8> guid = MeshGuidDigits(mesh, number);
        char* p = Put(f.Room(32 + mesh.Name.size()), "\t0x");
        p = Put(p, std::string_view(guid.data(), guid.size()));
        p = Put(Put(p, " = "), mesh.Name);
        f.Advance(Put(p, ";\r\n"));
    }
    f.Line(0, "}");
}

void WriteStreamerNodeIndex(const NodeIds& ids, const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[streamer_node_index]");
    f.Line(0, "{");
    for (const std::uint32_t id : ids) {
        char* p = Put(f.Room(32), "\tx * = 0x");
        p = PutHex8(p, id);
        f.Advance(Put(p, ";\r\n"));
    }
    f.Line(0, "}");
}

// Keys each object by its node's guid text. index counts every object of the region in order, as
// the object files number them, so both files give an object the same identifier.
void WriteStreamerNodeContentIndex(const TRegion& region, int number, const std::string& path,
                                   WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[streamer_node_content_index]");
    f.Line(0, "{");
    std::uint32_t index = 0;
    for (const TNodeObject& object : region.Objects) {
        char* p = Put(f.Room(32 + object.NodeGuidText.size()), "\tx ");
        p = Put(p, object.NodeGuidText);
        p = PutObjectScid(Put(p, " = "), number, index++);
        f.Advance(Put(p, ";\r\n"));
    }
    f.Line(0, "}");
}

} // namespace

// The region's folder is <map folder>/regions/<name>, the path that MapTree lists as
// regions/<name>.
std::string RegionFolder(const MapTexts& texts, const TRegion& region) {
    return JoinPath(JoinPath(texts.MapFolder, "regions"), region.Name);
}

void WriteRegionFiles(const MapTexts& texts, const TRegion& region, int number,
                      const std::vector<TBorder>& borders, WriteQueue& out) {
    const std::string folder = RegionFolder(texts, region);
    // Folders are queued before the files written into them.
    out.MakeFolders(folder);
    for (const std::string_view sub : RegionSubfolders)
        out.MakeFolders(JoinPath(folder, sub));

    WriteMain(texts, number, HasMeshRange(region), JoinPath(folder, "main.gas"), out);
    WriteEmptyBlock("[decals]", JoinPath(folder, "decals/decals.gas"), out);
    WriteEditorHotpoints(JoinPath(folder, "editor/hotpoints.gas"), out);
    // Gathered once for the three files that list only node identifiers.
    const NodeIds ids = GatherNodeIds(region);
    WriteLightLocks(ids, JoinPath(folder, "editor/light_locks.gas"), out);
    WriteLogicalFlags(ids, JoinPath(folder, "editor/logical_flags.gas"), out);
    WriteStitchHelper(region, number, borders, JoinPath(folder, "editor/stitch_helper.gas"), out);
    WriteNodeMeshIndex(region, number, JoinPath(folder, "index/node_mesh_index.gas"), out);
    WriteStreamerNodeIndex(ids, JoinPath(folder, "index/streamer_node_index.gas"), out);
    WriteStreamerNodeContentIndex(region, number,
                                  JoinPath(folder, "index/streamer_node_content_index.gas"), out);
    // The lights are written last; for a Classic region this is an empty [lights] block.
    WriteLights(region, number, JoinPath(folder, "lights/lights.gas"), out);
}
