/*
 * Builds a world of five themed regions as in-memory gas text, changes it, runs CheckMap over it
 * and compares the printed problem lines with what each case expects. ThemedWorld writes every
 * file by its path in the map folder. Apply edits that map one Change at a time, and Check mounts
 * it under "map/" in a MemoryFileSystem. The first test judges where lights sit and how they are
 * named, including unreadable or odd lights files. The second feeds very large lights files and
 * checks that every problem is counted while the lines kept per file stay bounded.
 */
#include "check/map_check.h"
#include "platform/file_system.h"

#include "check_text.h"
#include "map_change.h"
#include "memory_file_system.h"
#include "repeated_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A themed region of the world below: its folder, its number (guid,
// scid_range and mesh_range) and its texture set.
struct ThemedRegion {
    std::string Name;
    // One number serves as guid, mesh_range and scid_range; shifted left 20 bits it also starts
    // the region's mesh guids and its plant's object id.
    std::uint32_t Number;
    std::string TextureSet;
};

std::uint32_t NodeOf(const ThemedRegion& region, std::uint32_t n) {
    // Each region gets a block of 0x100 node ids: region 2, node 1 gives 0x00A00201. n must stay
    // below 0x100, or the id falls in the next region's block.
    return 0x00A00000u + region.Number * 0x100 + n;
}

// The sun's light_0x... name, or the fill's.
std::string LightName(const ThemedRegion& region, bool fill) {
    // "light_0x" and eight hex digits take 16 characters, plus the terminating null, so 20 is room
    // enough.
    char text[20];
    // Lower-case hex, unlike Hex. Region 1's sun is light_0x015b9d10 (0x015b9d00 + 16) and its
    // fill light_0x015b9d11, because the bool adds 1.
    std::snprintf(text, sizeof text, "light_0x%08x", 0x015b9d00u + region.Number * 16 + fill);
    return text;
}

// A generic floor of the node list, as outdoor regions save them.
std::string Floor(const ThemedRegion& region, std::uint32_t n, std::uint32_t mesh, int door,
                  std::uint32_t far, int farDoor) {
    // The mesh guid, Number << 20 | mesh, matches the names ThemedWorld lists in node_mesh_index:
    // region 1 with mesh 0x6A7 gives 0x001006A7. Each floor has exactly one door record.
    const std::string id = Hex(NodeOf(region, n));
    return "\t\t[t:snode,n:" + id +
           "]\r\n\t\t{\r\n"
           "\t\t\tb bounds_camera = true;\r\n\t\t\tb camera_fade = false;\r\n"
           "\t\t\tx guid = " +
           id + ";\r\n\t\t\tx mesh_guid = " + Hex(region.Number << 20 | mesh) +
           ";\r\n\t\t\tx nodelevel = 0xFFFFFFFF;\r\n\t\t\tx nodeobject = 0xFFFFFFFF;\r\n"
           "\t\t\tx nodesection = 0x00000001;\r\n\t\t\tb occludes_camera = false;\r\n"
           "\t\t\tb occludes_light = true;\r\n\t\t\ttexsetabbr = " +
           region.TextureSet +
           ";\r\n\t\t\t[door*]\r\n\t\t\t{\r\n\t\t\t\ti fardoor = " + std::to_string(farDoor) +
           ";\r\n\t\t\t\tx farguid = " + Hex(NodeOf(region, far)) +
           ";\r\n\t\t\t\ti id = " + std::to_string(door) + ";\r\n\t\t\t}\r\n\t\t}\r\n";
}

// A directional light as the editor saves one. Its header is the block's
// first line and its direction's node the 16th.
std::string Light(const std::string& name, bool fill, std::uint32_t node) {
    return "\t[t:directional,n:" + name + "]\r\n\t{\r\n\t  b active = true;\r\n" +
           "\t  b affects_actors = true;\r\n\t  b affects_items = true;\r\n"
           "\t  b affects_terrain = true;\r\n\t  x color = " +
           (fill ? "0xFF808CE6" : "0xFFFFFFFF") +
           ";\r\n\t  b draw_shadow = " + (fill ? "false" : "true") +
           ";\r\n\t  f inner_radius = 0.000000;\r\n\t  f intensity = " +
           (fill ? "0.400000" : "1.000000") +
           ";\r\n\t  b occlude_geometry = " + (fill ? "false" : "true") +
           ";\r\n\t  b on_timer = " + (fill ? "false" : "true") +
           ";\r\n\t  f outer_radius = 0.000000;\r\n\t\t[direction]\r\n\t\t{\r\n\t\t  x node = " +
           Hex(node) + ";\r\n\t\t  f x = " + (fill ? "-0.136836" : "0.136836") +
           ";\r\n\t\t  f y = 0.615662;\r\n\t\t  f z = " + (fill ? "0.776039" : "-0.776039") +
           ";\r\n\t\t}\r\n\t}\r\n";
}

// A world of themed regions of two generic floors each, side by side, with a
// plant on the first, lit by a sun and a fill in the frame of the target
// node, the second floor. Its files by their paths in the map folder.
std::map<std::string, std::string> ThemedWorld(const std::vector<ThemedRegion>& regions) {
    // Lines end in CRLF throughout, as the saved files have them.
    std::map<std::string, std::string> files{
        {"main.gas", "[t:map,n:map]\r\n{\r\n}\r\n"},
        {"index/stitch_index.gas", "[stitch_index]\r\n{\r\n}\r\n"},
        {"info/start_positions.gas", "[start_positions]\r\n{\r\n}\r\n"},
    };
    for (const ThemedRegion& region : regions) {
        const std::string folder = "regions/" + region.Name + "/";
        const std::string number = Hex(region.Number);
        // The plant's id, Number << 20, is named both by the content index and by the object's own
        // block.
        const std::string object = Hex(region.Number << 20);
        files[folder + "main.gas"] =
            "[t:region,n:region]\r\n{\r\n\tx guid = " + number + ";\r\n\tx mesh_range = " + number +
            ";\r\n\ti scid_range = " + std::to_string(region.Number) + ";\r\n}\r\n";
        // Node 0's door 3 leads to node 1's door 1, and node 1's door 1 leads back to node 0's
        // door 3, so the two records mirror each other. The target node is node 1.
        files[folder + "terrain_nodes/nodes.gas"] =
            "[t:terrain_nodes,n:siege_node_list]\r\n{\r\n"
            "\tx actor_ambient_color = 0xFFFFFFFF;\r\n\tf actor_ambient_intensity = 0.350000;\r\n"
            "\tx ambient_color = 0xFFFFFFFF;\r\n\tf ambient_intensity = 0.250000;\r\n"
            "\tenvironment_map = b_em_sphere;\r\n"
            "\tx object_ambient_color = 0xFFFFFFFF;\r\n\tf object_ambient_intensity = 0.300000;\r\n"
            "\tx targetnode = " +
            Hex(NodeOf(region, 1)) + ";\r\n" + Floor(region, 0, 0x6A7, 3, 1, 1) +
            Floor(region, 1, 0x6A9, 1, 0, 3) + "}\r\n";
        files[folder + "index/node_mesh_index.gas"] =
            "[node_mesh_index]\r\n{\r\n\t" + Hex(region.Number << 20 | 0x6A7) +
            " = t_xxx_flr_04x04-v0;\r\n\t" + Hex(region.Number << 20 | 0x6A9) +
            " = t_xxx_flr_04x04-v2;\r\n}\r\n";
        files[folder + "index/streamer_node_index.gas"] =
            "[streamer_node_index]\r\n{\r\n\tx * = " + Hex(NodeOf(region, 0)) +
            ";\r\n\tx * = " + Hex(NodeOf(region, 1)) + ";\r\n}\r\n";
        // Both the content index and the plant's placement put it on node 0, so the object and its
        // node agree.
        files[folder + "index/streamer_node_content_index.gas"] =
            "[streamer_node_content_index]\r\n{\r\n\tx " + Hex(NodeOf(region, 0)) + " = " + object +
            ";\r\n}\r\n";
        files[folder + "objects/non_interactive.gas"] =
            "[t:bush_ice_rhod_01,n:" + object +
            "]\r\n{\r\n\t[aspect]\r\n\t{\r\n\t\tf scale_multiplier = 1.020000;\r\n\t}\r\n"
            "\t[placement]\r\n\t{\r\n\t\tp position = 1.500000,0.000000,-0.500000," +
            Hex(NodeOf(region, 0)) + ";\r\n\t}\r\n}\r\n";
        files[folder + "lights/lights.gas"] =
            "[lights]\r\n{\r\n" + Light(LightName(region, false), false, NodeOf(region, 1)) +
            Light(LightName(region, true), true, NodeOf(region, 1)) + "}\r\n";
    }
    return files;
}

// The five texture sets besides Classic's grs01, one region each.
const std::vector<ThemedRegion> World{
    {"a", 1, "sn02"}, {"b", 2, "dc01"}, {"c", 3, "swp"}, {"d", 4, "for01"}, {"e", 5, "grs02"}};
// These refer to elements of World, which is initialised before them because it is declared
// earlier in this file.
const ThemedRegion& A = World[0];
const ThemedRegion& B = World[1];
const std::string LightsA = "regions/a/lights/lights.gas";
const std::string LightsB = "regions/b/lights/lights.gas";
// Lines of the lights file: the sun's header and its direction's node, the
// fill's header.
constexpr int SunLine = 3, SunNodeLine = 18, FillLine = 24;
// What picks out the sun's direction, whose node is the fill's too.
std::string SunNode(std::uint32_t node) {
    // The fill's node line reads the same, so only the sun's positive x that follows makes this
    // text pick out the sun's direction for a Replace. The fill's x starts with "-".
    return "x node = " + Hex(node) + ";\r\n\t\t  f x = 0.136836;";
}

void Apply(std::map<std::string, std::string>& files, const Change& change) {
    switch (change.What) {
    case Change::Kind::Remove:
        // Removing a path that is absent leaves the map as it was.
        files.erase(change.File);
        return;
    case Change::Kind::Write:
        // Writes the file, creating it if the path is new and overwriting it otherwise.
        files[change.File] = change.To;
        return;
    case Change::Kind::Replace:
        ReplaceOnce(files[change.File], change);
    }
}

MapCheck Check(const std::map<std::string, std::string>& files) {
    // CheckMap is given the folder "map", so every path is prefixed to sit inside it.
    MemoryFileSystem memory;
    for (const auto& [path, text] : files)
        memory.Add("map/" + path, text);
    return CheckMap("map", memory);
}

std::string At(const std::string& file, int line) {
    // Builds the "file:line" prefix that ProblemLine puts before a problem's text.
    return file + ":" + std::to_string(line);
}

// The cases marked "none" must produce no lines at all. The others must produce exactly their
// lines, in order.
TEST(LightCheck, LightsAreInTheirRegionAndNamedOnceInIt) {
    const std::string sunA = LightName(A, false);
    const std::string fillB = LightName(B, true);
    const struct {
        const char* Fault;
        std::vector<Change> Changes;
        std::vector<std::string> Expected;
    } cases[] = {
        {"none: a themed world as saved maps have it, one region for each texture set but grs01",
         {},
         {}},
        {"none: a region without lights, as Classic regions once were", {Remove(LightsA)}, {}},
        {"none: a light of another kind, without a direction",
         {Replace(LightsA, "}\r\n\t}\r\n}\r\n",
                  "}\r\n\t}\r\n\t[t:point,n:light_0x0badf00d]\r\n\t{\r\n\t  f intensity = 1;\r\n"
                  "\t}\r\n}\r\n")},
         {}},
        {"the sun in the frame of a node of another region",
         {Replace(LightsB, SunNode(NodeOf(B, 1)), SunNode(NodeOf(A, 0)))},
         {At(LightsB, SunNodeLine) + ": light '" + LightName(B, false) + "' names node " +
          Hex(NodeOf(A, 0)) + ", which is not a node of this region"}},
        {"the sun in the frame of a node that does not exist",
         {Replace(LightsA, SunNode(NodeOf(A, 1)), SunNode(0x0BADF00D))},
         {At(LightsA, SunNodeLine) + ": light '" + sunA +
          "' names node 0x0BADF00D, which is not a node of this region"}},
        {"none: a light named as one of another region, as the editor's maps name them",
         {Replace(LightsB, "n:" + fillB, "n:" + sunA)},
         {}},
        {"a name of another region given twice in its own: told of its own region's first",
         {Replace(LightsB, "n:" + LightName(B, false), "n:" + sunA),
          Replace(LightsB, "n:" + fillB, "n:" + sunA)},
         {At(LightsB, FillLine) + ": light '" + sunA + "' is also at " + At(LightsB, SunLine)}},
        {"a light named as one of its own region, in another case and of another kind",
         {Replace(LightsA, "[t:directional,n:" + LightName(A, true),
                  "[t:point,n:" + std::string("LIGHT_0X015B9D10"))},
         {At(LightsA, FillLine) + ": light 'LIGHT_0X015B9D10' is also at " + At(LightsA, SunLine)}},
        {"none: one name in three regions",
         {Replace(LightsB, "n:" + fillB, "n:" + sunA),
          Replace("regions/e/lights/lights.gas", "n:" + LightName(World[4], false), "n:" + sunA)},
         {}},
        {"a direction without its node",
         {Replace(LightsA, SunNode(NodeOf(A, 1)), "f x = 0.136836;")},
         {At(LightsA, SunNodeLine - 2) + ": the direction of light '" + sunA + "' has no node"}},
        {"a node that is no number",
         {Replace(LightsA, SunNode(NodeOf(A, 1)), "x node = 0xNODE;\r\n\t\t  f x = 0.136836;")},
         {At(LightsA, SunNodeLine) + ": the light's node '0xNODE' is not a hexadecimal number"}},
        {"a lights file the gas reader cannot read",
         {Replace(LightsA, "\t}\r\n}\r\n", "\t}\r\n")},
         {At(LightsA, 1) + ": the block [lights] is never closed"}},
        {"a lights file without its [lights] block",
         {Write(LightsA, "[light]\r\n{\r\n}\r\n")},
         {LightsA + ": holds no [lights] block"}},
        {"a folder where the lights file belongs",
         {Remove(LightsA), Write(LightsA + "/lights.gas", "")},
         {LightsA + ": cannot be read: " + NotAFileReason}},
        {"a node list that cannot be read: the node its lights name is left unjudged",
         {Remove("regions/a/terrain_nodes/nodes.gas"),
          Replace(LightsA, SunNode(NodeOf(A, 1)), SunNode(0x0BADF00D))},
         {"regions/a/terrain_nodes/nodes.gas: cannot be read: No such file or directory"}},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> files = ThemedWorld(World);
        for (const Change& change : c.Changes)
            Apply(files, change);
        const MapCheck check = Check(files);
        // NotAMap stays empty even when a lights file is broken or missing.
        EXPECT_EQ(check.NotAMap, "") << c.Fault;
        EXPECT_EQ(Lines(check), c.Expected) << c.Fault;
    }
}

// Lights made to hurt the check, each sized so that a step that compares
// every light with every other, or follows the blocks' nesting, shows: every
// problem is counted, and the first 1000 told.
TEST(LightCheck, HostileLightsAreCheckedWithinBounds) {
    // Written on one line, so the n-th copy sits on line n + 1 of the file. Its direction names a
    // node of region B, which is foreign to region A.
    const std::string elsewhere =
        "[t:point,n:x]{[direction]{x node = " + Hex(NodeOf(B, 0)) + ";}}\n";
    const struct {
        const char* Fault;
        std::string Lights;
        // This is check.Count over the whole map. It equals the lights file's problems only
        // because every other file of the world is sound.
        std::size_t Count; // the problems of the lights file
        std::string First; // the first line told
    } cases[] = {
        {"100,000 lights of one name",
         "[lights]{\n" + Repeated("[t:point,n:l]{}\n", 100000) + "}\n", 99999,
         At(LightsA, 3) + ": light 'l' is also at " + At(LightsA, 2)},
        {"100,000 lights of one name in another region's frame",
         "[lights]{\n" + Repeated(elsewhere, 100000) + "}\n", 199999,
         At(LightsA, 2) + ": light 'x' names node " + Hex(NodeOf(B, 0)) +
             ", which is not a node of this region"},
        {"lights nested 100,000 deep", "[lights]{" + Repeated("[t:a,n:b]{", 100000), 1,
         At(LightsA, 1) + ": blocks nested more than 1000 deep: the rest of the file is not read"},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> files = ThemedWorld(World);
        files[LightsA] = c.Lights;
        const MapCheck check = Check(files);
        std::vector<std::string> lines;
        // Only lines about region A's lights file are kept. The count, by contrast, is taken over
        // the whole map.
        for (const MapProblem& problem : check.Problems)
            if (problem.File == LightsA)
                lines.push_back(ProblemLine(problem));
        ASSERT_FALSE(lines.empty()) << c.Fault;
        EXPECT_EQ(lines.front(), c.First) << c.Fault;
        EXPECT_EQ(check.Count, c.Count) << c.Fault;
        // `more` counts the problems beyond those kept for one file, and at most one extra line is
        // allowed for them. With 1000 kept, 99,999 problems give more = 98,999 and 1,001 lines.
        // The nesting case gives more = 0 and a single line.
        const std::size_t more = c.Count - std::min(c.Count, ProblemsKeptPerFile);
        EXPECT_EQ(lines.size(), c.Count - more + (more > 0)) << c.Fault;
    }
}

} // namespace
