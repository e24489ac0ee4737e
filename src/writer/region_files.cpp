#include "region_files.h"

#include "file_system.h"
#include "gas_file.h"
#include "map_files.h"
#include "value_text.h"

namespace {

// "0x" and a node's identifier.
void AppendNode(std::string& line, const TNode& node) {
    line += "0x";
    AppendHex8(line, node.Guid.Data1);
}

void WriteMain(const MapTexts& texts, int number, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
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
    f.Line(1, "notes = none;");
    f.Line(1, "i scid_range = 1;");
    f.Line(1, "se_version = Version - 1.0.0.306;");
    f.Line(0, "}");
}

void WriteEmptyBlock(const char* header, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, header);
    f.Line(0, "{");
    f.Line(0, "}");
}

void WriteEditorHotpoints(const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, "[hotpoints]");
    f.Line(0, "{");
    f.Line(1, "[t:hotpoint_directional,n:0x00000001]");
    f.Line(1, "{");
    f.Line(2, "direction = 1.000000,0.000000,0.000000;");
    f.Line(2, "x id = 0x00000001;");
    f.Line(1, "}");
    f.Line(0, "}");
}

void WriteLightLocks(const TRegion& region, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, "[light_locks]");
    f.Line(0, "{");
    for (const TNode& node : region.Nodes.All()) {
        std::string& line = f.Begin(1);
        line += "b ";
        AppendNode(line, node);
        line += " = false;";
        f.End();
    }
    f.Line(0, "}");
}

void WriteLogicalFlags(const TRegion& region, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, "[logical_flags]");
    f.Line(0, "{");
    for (const TNode& node : region.Nodes.All()) {
        std::string& header = f.Begin(1);
        header += "[t:lf_snode,n:";
        AppendNode(header, node);
        header += ']';
        f.End();
        f.Line(1, "{");
        f.Line(2, "[t:lf_lnode,n:0]");
        f.Line(2, "{");
        f.Line(3, "* = lf_human_player;");
        f.Line(3, "* = lf_computer_player;");
        f.Line(3, "* = lf_dirt;");
        f.Line(2, "}");
        f.Line(1, "}");
    }
    f.Line(0, "}");
}

void WriteStitchHelper(const TRegion& region, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, "[stitch_helper_data]");
    f.Line(0, "{");
    // Every region names the first region here, as the editor expects.
    f.Line(1, "source_region_guid = 0x00000001;");
    f.Begin(1).append("source_region_name = ").append(region.Name).append(";");
    f.End();
    f.Line(0, "}");
}

void WriteNodeMeshIndex(const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, "[node_mesh_index]");
    f.Line(0, "{");
    f.Line(1, "0x00000c17 = t_grs02_grs01-04x04-a;");
    f.Line(0, "}");
}

void WriteStreamerNodeIndex(const TRegion& region, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, "[streamer_node_index]");
    f.Line(0, "{");
    for (const TNode& node : region.Nodes.All()) {
        std::string& line = f.Begin(1);
        line += "x * = ";
        AppendNode(line, node);
        line += ';';
        f.End();
    }
    f.Line(0, "}");
}

void WriteStreamerNodeContentIndex(const TRegion& region, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    f.Line(0, "[streamer_node_content_index]");
    f.Line(0, "{");
    std::uint32_t index = 0;
    for (const TNodeObject& object : region.Objects) {
        std::string& line = f.Begin(1);
        line.append("x ").append(object.NodeGuidText).append(" = ");
        AppendObjectScid(line, index++);
        line += ';';
        f.End();
    }
    f.Line(0, "}");
}

} // namespace

std::string RegionFolder(const MapTexts& texts, const TRegion& region) {
    return JoinPath(JoinPath(texts.MapFolder, "regions"), region.Name);
}

void WriteRegionFiles(const MapTexts& texts, const TRegion& region, int number, WriteLog& log) {
    const std::string folder = RegionFolder(texts, region);
    MakeFolder(folder, log);
    for (const char* sub : {"decals", "editor", "index", "lights", "objects", "terrain_nodes"})
        MakeFolder(JoinPath(folder, sub), log);

    WriteMain(texts, number, JoinPath(folder, "main.gas"), log);
    WriteEmptyBlock("[decals]", JoinPath(folder, "decals/decals.gas"), log);
    WriteEditorHotpoints(JoinPath(folder, "editor/hotpoints.gas"), log);
    WriteLightLocks(region, JoinPath(folder, "editor/light_locks.gas"), log);
    WriteLogicalFlags(region, JoinPath(folder, "editor/logical_flags.gas"), log);
    WriteStitchHelper(region, JoinPath(folder, "editor/stitch_helper.gas"), log);
    WriteNodeMeshIndex(JoinPath(folder, "index/node_mesh_index.gas"), log);
    WriteStreamerNodeIndex(region, JoinPath(folder, "index/streamer_node_index.gas"), log);
    WriteStreamerNodeContentIndex(region, JoinPath(folder, "index/streamer_node_content_index.gas"),
                                  log);
    WriteEmptyBlock("[lights]", JoinPath(folder, "lights/lights.gas"), log);
}
