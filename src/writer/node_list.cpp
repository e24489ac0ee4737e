#include "node_list.h"

#include "file_system.h"
#include "gas_file.h"
#include "map_files.h"
#include "value_text.h"

namespace {

void WriteDoor(GasFile& f, const TDoor& door) {
    f.Line(3, "[door*]");
    f.Line(3, "{");
    std::string& far = f.Begin(4);
    far += "i fardoor = ";
    AppendDecimal(far, door.FarDoor);
    far += ';';
    f.End();
    std::string& guid = f.Begin(4);
    guid += "x farguid = 0x";
    AppendHex8(guid, door.FarGuid.Data1);
    guid += ';';
    f.End();
    std::string& id = f.Begin(4);
    id += "i id = ";
    AppendDecimal(id, door.Id);
    id += ';';
    f.End();
    f.Line(3, "}");
}

void WriteNode(GasFile& f, const TNode& node) {
    // Node blocks stand at two TABs right inside the top-level block.
    std::string& header = f.Begin(2);
    header += "[t:snode,n:0x";
    AppendHex8(header, node.Guid.Data1);
    header += ']';
    f.End();
    f.Line(2, "{");
    f.Line(3, "b bounds_camera = true;");
    f.Line(3, "b camera_fade = false;");
    std::string& guid = f.Begin(3);
    guid += "x guid = 0x";
    AppendHex8(guid, node.Guid.Data1);
    guid += ';';
    f.End();
    f.Line(3, "x mesh_guid = 0x00000c17;");
    f.Line(3, "x nodelevel = 0xFFFFFFFF;");
    f.Line(3, "x nodeobject = 0xFFFFFFFF;");
    f.Line(3, "x nodesection = 0xFFFFFFFF;");
    f.Line(3, "b occludes_camera = true;");
    f.Line(3, "b occludes_light = true;");
    f.Line(3, "texsetabbr = grs01;");
    for (const TDoor& door : node.Doors)
        if (door.Id != -1)
            WriteDoor(f, door);
    f.Line(2, "}");
}

} // namespace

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
    for (const TNode& node : region.Nodes.All())
        WriteNode(f, node);
    f.Line(0, "}");
}
