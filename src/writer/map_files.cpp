/*
 * Writes the map-level files of the tree: main.gas with the map's texts and fixed view settings,
 * the stitch index, one hotpoint and the start positions. WriteMapFiles queues the map folder and
 * its index, info and regions folders before any file that goes in them, then writes each file
 * through a GasFile on the same WriteQueue. The stitch index is the one file that walks the
 * regions and borders, and the start position takes the first region's target node.
 */
#include "writer/map_files.h"

#include "platform/file_system.h"
#include "writer/gas_file.h"
#include "writer/value_text.h"

#include <stdexcept>

// A node's identifier in every file is the Data1 part of its guid, so this number appears both as
// nodes.gas's targetnode and in the start positions.
std::uint32_t TargetNodeId(const TRegion& region) {
    return region.Nodes.TargetNode().Guid.Data1;
}

namespace {

void WriteMain(const MapTexts& texts, const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[t:map,n:map]");
    f.Line(0, "{");
    f.Begin(1).append("description = \"").append(texts.Description).append("\";");
    f.End();
    f.Line(1, "b dev_only = false;");
    f.Begin(1).append("screen_name = \"").append(texts.DisplayName).append("\";");
    f.End();
    f.Line(1, "timeofday = 0h0m;");
    f.Line(1, "b use_node_mesh_index = true;");
    f.Line(1, "f world_frustum_radius = 45.000000;");
    f.Line(1, "f world_interest_radius = 4.000000;");
    f.Line(1, "[camera]");
    f.Line(1, "{");
    f.Line(2, "f azimuth = 70.000000;");
    f.Line(2, "f distance = 13.000000;");
    f.Line(2, "f farclip = 70.000000;");
    f.Line(2, "f fov = 60.000000;");
    f.Line(2, "f max_azimuth = 85.000000;");
    f.Line(2, "f max_distance = 18.000000;");
    f.Line(2, "f min_azimuth = 32.000000;");
    f.Line(2, "f min_distance = 3.000000;");
    f.Line(2, "f nearclip = 0.100000;");
    f.Line(2, "f orbit = 0.000000;");
    f.Line(2, "position = 0.000000,0.000000,0.000000,0x00000000;");
    f.Line(1, "}");
    f.Line(0, "}");
}

// One block per region with stitched doors, named by the region's guid,
// each door with the door it leads to in the neighbouring region.
void WriteStitchIndex(const TRegionList& regions, const std::vector<TBorder>& borders,
                      const std::string& path, WriteQueue& out) {
    // Each block is named by the region's number in lower-case hexadecimal: region 3 opens
    // [t:stitch_index,n:0x00000003]. The 48 bytes reserved cover the 36 bytes of that header.
    GasFile f(path, out);
    f.Line(0, "[stitch_index]");
    f.Line(0, "{");
    for (int number = 1; number <= regions.Count(); ++number) {
        bool opened = false;
        for (const TBorder& border : borders) {
            // side is where this region stands in the border's pair. A border of regions 2 and 5
            // gives side 1 for region 5. For region 3 it also gives side 1, but 5 differs from 3,
            // so the border is skipped.
            const std::size_t side = border.Numbers[0] == number ? 0 : 1;
            if (border.Numbers[side] != number)
                continue;
            // The block opens only at the first border touching the region, so a region without
            // borders writes no block.
            if (!opened) {
                char* p = Put(f.Room(48), "\t[t:stitch_index,n:0x");
                p = PutHex8Lower(p, static_cast<std::uint32_t>(number));
                f.Advance(Put(p, "]\r\n\t{\r\n"));
                opened = true;
            }
            for (const TStitch& stitch : border.Stitches) {
                // Every stitch is written from this region's end, with its own node and door
                // first. Every region is visited, so each stitch appears twice, once from each
                // side.
                const TStitchEnd& near = stitch.Ends[side];
                const TStitchEnd& far = stitch.Ends[1 - side];
                // 64 bytes hold two eight-digit nodes, two door numbers and the fixed text.
                char* p = PutHex8Lower(Put(f.Room(64), "\t\t* = 0x"), near.Node);
                p = PutDecimal(Put(p, ","), near.Door);
                p = PutHex8Lower(Put(p, ",0x"), far.Node);
                p = PutDecimal(Put(p, ","), far.Door);
                f.Advance(Put(p, ";\r\n"));
            }
        }
        if (opened)
            f.Line(1, "}");
    }
    f.Line(0, "}");
}

void WriteHotpoints(const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    f.Line(0, "[hotpoints]");
    f.Line(0, "{");
    f.Line(1, "[t:hotpoint,n:1]");
    f.Line(1, "{");
    f.Line(2, "x id = 0x00000001;");
    f.Line(1, "}");
    f.Line(0, "}");
}

void WriteStartPositions(std::uint32_t start, const std::string& path, WriteQueue& out) {
    // Writes the start node's id as the fourth field of a position at its origin. The start
    // position and its camera both use it.
    const auto position = [&](GasFile& f, int tabs) {
        std::string& line = f.Begin(tabs);
        line += "position = 0.000000,0.000000,0.000000,0x";
        AppendHex8(line, start);
        line += ';';
        f.End();
    };
    GasFile f(path, out);
    f.Line(0, "[start_positions]");
    f.Line(0, "{");
    f.Line(1, "[t:start_group,n:default]");
    f.Line(1, "{");
    f.Line(2, "b default = true;");
    f.Line(2, "description = \"This is the default group.\";");
    f.Line(2, "b dev_only = false;");
    f.Line(2, "i id = 0;");
    f.Line(2, "screen_name = \"\";");
    f.Line(2, "[start_position]");
    f.Line(2, "{");
    f.Line(3, "i id = 1;");
    position(f, 3);
    f.Line(3, "[camera]");
    f.Line(3, "{");
    f.Line(4, "f azimuth = 0.500000;");
    f.Line(4, "f distance = 20.000000;");
    f.Line(4, "f orbit = 0.000000;");
    position(f, 4);
    f.Line(3, "}");
    f.Line(2, "}");
    f.Line(2, "[world_levels]");
    f.Line(2, "{");
    f.Line(2, "}");
    f.Line(1, "}");
    f.Line(0, "}");
}

} // namespace

void WriteMapFiles(const MapTexts& texts, const TRegionList& regions,
                   const std::vector<TBorder>& borders, WriteQueue& out) {
    // This check runs before any folder is queued, so nothing is made for an empty folder name.
    if (texts.MapFolder.empty())
        throw std::runtime_error("Unable to create directory");
    const std::string& folder = texts.MapFolder;
    out.MakeFolders(folder);
    out.MakeFolders(JoinPath(folder, "index"));
    out.MakeFolders(JoinPath(folder, "info"));
    out.MakeFolders(JoinPath(folder, "regions"));
    WriteMain(texts, JoinPath(folder, "main.gas"), out);
    WriteStitchIndex(regions, borders, JoinPath(folder, "index/stitch_index.gas"), out);
    WriteHotpoints(JoinPath(folder, "info/hotpoints.gas"), out);
    // The start position is the target node of the region at index 0, the first region.
    WriteStartPositions(TargetNodeId(regions.GetRegion(0)),
                        JoinPath(folder, "info/start_positions.gas"), out);
}
