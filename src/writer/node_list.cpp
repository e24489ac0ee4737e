#include "writer/node_list.h"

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

// The rest of a node block after its mesh_guid's value.
template <class Doors> char* PutNodeTail(char* p, const Doors& doors) {
    p = Put(p, ";\r\n"
               "\t\t\tx nodelevel = 0xFFFFFFFF;\r\n"
               "\t\t\tx nodeobject = 0xFFFFFFFF;\r\n"
               "\t\t\tx nodesection = 0xFFFFFFFF;\r\n"
               "\t\t\tb occludes_camera = true;\r\n"
               "\t\t\tb occludes_light = true;\r\n"
               "\t\t\ttexsetabbr = grs01;\r\n");
    for (const TDoor& door : doors)
        if (door.Id != -1)
            p = PutDoor(p, door);
    return Put(p, "\t\t}\r\n");
}

} // namespace

char* PutNodeBlock(char* p, const TNode& node) {
    // The flat map's one mesh, written in lower case as it always has been.
    return PutNodeTail(Put(PutNodeHead(p, node.Guid), "00000c17"), node.Doors);
}

char* PutPieceNodeBlock(char* p, const TPieceNode& node, int meshRange) {
    return PutNodeTail(PutHex8(PutNodeHead(p, node.Guid), MeshGuid(meshRange, node.MeshId)),
                       node.Doors);
}

void WriteNodeList(const TRegion& region, int number, const std::string& regionFolder,
                   WriteQueue& out) {
    GasFile f(JoinPath(regionFolder, "terrain_nodes/nodes.gas"), out);
    f.Line(0, "[t:terrain_nodes,n:siege_node_list]");
    f.Line(0, "{");
    f.Line(1, "x actor_ambient_color = 0xFFFFFFFF;");
    f.Line(1, "f actor_ambient_intensity = 1.000000;");
    f.Line(1, "x ambient_color = 0xFFFFFFFF;");
    f.Line(1, "f ambient_intensity = 1.000000;");
    f.Line(1, "x object_ambient_color = 0xFFFFFFFF;");
    f.Line(1, "f object_ambient_intensity = 1.000000;");
    std::string& target = f.Begin(1);
    target += "x targetnode = 0x";
    AppendHex8(target, TargetNodeId(region));
    target += ';';
    f.End();
    if (region.Relief)
        for (const TPieceNode& node : region.Relief->Nodes)
            f.Advance(PutPieceNodeBlock(f.Room(MaxNodeBlockSize), node, number));
    else
        for (const TNode& node : region.Nodes.All())
            f.Advance(PutNodeBlock(f.Room(MaxNodeBlockSize), node));
    f.Line(0, "}");
}
