#include "writer/node_list.h"

#include "kit/kit_table.h"
#include "platform/file_system.h"
#include "writer/gas_file.h"
#include "writer/map_files.h"
#include "writer/value_text.h"

namespace {

char* PutDoor(char* p, const TDoor& door) {
    p = PutDecimal(Put(p, "\t\t\t[door*]\r\n\t\t\t{\r\n\t\t\t\ti fardoor = "), door.FarDoor);
    p = PutHex8(Put(p, ";\r\n\t\t\t\tx farguid = 0x"), door.FarGuid.Data1);
    p = PutDecimal(Put(p, ";\r\n\t\t\t\ti id = "), door.Id);
    return Put(p, ";\r\n\t\t\t}\r\n");
}

// A node block's lines up to its mesh_guid's value, which the caller writes.
char* PutNodeHead(char* p, const TGuid& guid) {
    // Node blocks stand at two TABs right inside the top-level block.
    p = PutHex8(Put(p, "\t\t[t:snode,n:0x"), guid.Data1);
    p = Put(p, "]\r\n\t\t{\r\n"
               "\t\t\tb bounds_camera = true;\r\n"
               "\t\t\tb camera_fade = false;\r\n"
               "\t\t\tx guid = 0x");
    p = PutHex8(p, guid.Data1);
    return Put(p, ";\r\n\t\t\tx mesh_guid = 0x");
}

// Whether the mesh of that local id is one of the kit's floors.
bool IsKitFloor(std::uint16_t meshId) {
    const KitPiece* piece = FindKitPieceById(meshId);
    return piece && piece->Class == PieceClass::Floor;
}

// One line "f <key> = <level>;" of the node list's header.
void LevelLine(GasFile& f, std::string_view key, double level) {
    std::string& line = f.Begin(1);
    line.append("f ").append(key).append(" = ");
    AppendSixDecimals(line, level);
    line += ';';
    f.End();
}

} // namespace

std::array<char, 8> MeshGuidDigits(const TNodeMesh& mesh, int meshRange) {
    std::array<char, 8> digits{};
    if (mesh.Ranged)
        PutHex8(digits.data(), MeshGuid(meshRange, mesh.Id));
    else
        PutHex8Lower(digits.data(), mesh.Id);
    return digits;
}

std::vector<MeshLook> MeshLooks(const TRegion& region, int meshRange) {
    // A themed region's floors are an outdoor region's; Classic's read as
    // they always have, on the kit or not.
    const bool outdoor = UsesKit(region.Theme);
    std::vector<MeshLook> looks;
    looks.reserve(region.Nodes.Meshes.size());
    for (const TNodeMesh& mesh : region.Nodes.Meshes)
        looks.push_back(
            {MeshGuidDigits(mesh, meshRange), outdoor && mesh.Ranged && IsKitFloor(mesh.Id)});
    return looks;
}

char* PutNodeBlock(char* p, const TNode& node, const MeshLook& mesh, std::string_view textureSet) {
    p = Put(PutNodeHead(p, node.Guid), std::string_view(mesh.Guid.data(), mesh.Guid.size()));
    p = Put(p, ";\r\n"
               "\t\t\tx nodelevel = 0xFFFFFFFF;\r\n"
               "\t\t\tx nodeobject = 0xFFFFFFFF;\r\n");
    // An outdoor floor lets the camera see through it and lies in node
    // section 1, as the editor saves the floors of outdoor regions.
    p = Put(p, mesh.OutdoorFloor ? "\t\t\tx nodesection = 0x00000001;\r\n"
                                   "\t\t\tb occludes_camera = false;\r\n"
                                 : "\t\t\tx nodesection = 0xFFFFFFFF;\r\n"
                                   "\t\t\tb occludes_camera = true;\r\n");
    p = Put(p, "\t\t\tb occludes_light = true;\r\n"
               "\t\t\ttexsetabbr = ");
    p = Put(Put(p, textureSet), ";\r\n");
    for (const TDoor& door : node.Doors)
        if (door.Id != -1)
            p = PutDoor(p, door);
    return Put(p, "\t\t}\r\n");
}

void WriteNodeList(const TRegion& region, int number, const std::string& regionFolder,
                   WriteQueue& out) {
    // Classic keeps its flat full light; a themed region is lit by its sun
    // and fill (lights/lights.gas) over a lower ambient.
    const bool outdoor = UsesKit(region.Theme);
    ThemeLighting levels;
    if (outdoor)
        levels = LightingOf(region.Theme);
    else
        levels.ActorAmbient = levels.Ambient = levels.ObjectAmbient = 1;
    GasFile f(JoinPath(regionFolder, "terrain_nodes/nodes.gas"), out);
    f.Line(0, "[t:terrain_nodes,n:siege_node_list]");
    f.Line(0, "{");
    f.Line(1, "x actor_ambient_color = 0xFFFFFFFF;");
    LevelLine(f, "actor_ambient_intensity", levels.ActorAmbient);
    f.Line(1, "x ambient_color = 0xFFFFFFFF;");
    LevelLine(f, "ambient_intensity", levels.Ambient);
    if (outdoor)
        f.Line(1, "environment_map = b_em_sphere;");
    f.Line(1, "x object_ambient_color = 0xFFFFFFFF;");
    LevelLine(f, "object_ambient_intensity", levels.ObjectAmbient);
    std::string& target = f.Begin(1);
    target += "x targetnode = 0x";
    AppendHex8(target, TargetNodeId(region));
    target += ';';
    f.End();
    const std::vector<MeshLook> meshes = MeshLooks(region, number);
    const std::vector<std::string_view>& textureSets = region.Nodes.TextureSets;
    for (const TNode& node : region.Nodes.All())
        f.Advance(PutNodeBlock(f.Room(MaxNodeBlockSize), node, meshes[node.Mesh],
                               textureSets[node.TextureSet]));
    f.Line(0, "}");
}
