#include "node_list.h"

#include "file_system.h"
#include "gas_file.h"
#include "map_files.h"
#include "value_text.h"

namespace {

void AppendDoor(std::string& out, const TDoor& door) {
    out += "\t\t\t[door*]\r\n\t\t\t{\r\n\t\t\t\ti fardoor = ";
    AppendDecimal(out, door.FarDoor);
    out += ";\r\n\t\t\t\tx farguid = 0x";
    AppendHex8(out, door.FarGuid.Data1);
    out += ";\r\n\t\t\t\ti id = ";
    AppendDecimal(out, door.Id);
    out += ";\r\n\t\t\t}\r\n";
}

} // namespace

void AppendNodeBlock(std::string& out, const TNode& node) {
    // Node blocks stand at two TABs right inside the top-level block.
    out += "\t\t[t:snode,n:0x";
    AppendHex8(out, node.Guid.Data1);
    out += "]\r\n\t\t{\r\n"
           "\t\t\tb bounds_camera = true;\r\n"
           "\t\t\tb camera_fade = false;\r\n"
           "\t\t\tx guid = 0x";
    AppendHex8(out, node.Guid.Data1);
    out += ";\r\n"
           "\t\t\tx mesh_guid = 0x00000c17;\r\n"
           "\t\t\tx nodelevel = 0xFFFFFFFF;\r\n"
           "\t\t\tx nodeobject = 0xFFFFFFFF;\r\n"
           "\t\t\tx nodesection = 0xFFFFFFFF;\r\n"
           "\t\t\tb occludes_camera = true;\r\n"
           "\t\t\tb occludes_light = true;\r\n"
           "\t\t\ttexsetabbr = grs01;\r\n";
    for (const TDoor& door : node.Doors)
        if (door.Id != -1)
            AppendDoor(out, door);
    out += "\t\t}\r\n";
}

void WriteNodeList(const TRegion& region, const std::string& regionFolder, WriteLog& log) {
    GasFile f(JoinPath(regionFolder, "terrain_nodes/nodes.gas"), log);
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
    AppendHex8(target, CentreNode(region).Guid.Data1);
    target += ';';
    f.End();
    for (const TNode& node : region.Nodes.All()) {
        AppendNodeBlock(f.Append(), node);
        f.Done();
    }
    f.Line(0, "}");
}
