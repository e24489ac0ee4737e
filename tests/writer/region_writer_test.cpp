/*
 * Writes one generated region through the region, object and node-list writers into a temporary
 * map folder, then compares the files' text and line counts. Build makes the region from fixed
 * sources, with GUIDs counting from 0x10, seed 3 and only small rocks as objects, so node GUIDs
 * and file contents come out the same on every run. WriteThrough sends all three writers through
 * one WriteQueue and finishes it before the log is read. WriteAll uses the real file system and
 * stops the helper if the log shows a failure. One test swaps in a failing file system to show
 * that a single file's failure stays local; the last checks WriteLog's message by itself.
 */
#include "faulty_file_system.h"
#include "map/generate.h"
#include "map/object_kind.h"
#include "temp_folder.h"
#include "writer/map_files.h"
#include "writer/map_tree.h"
#include "writer/node_list.h"
#include "writer/object_files.h"
#include "writer/region_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// A region generated with predictable GUIDs, written into a temporary map folder.
class RegionWriterTest : public testing::Test {
protected:
    TempFolder temp;
    MapTexts texts{temp / "map", "d", "n", "Jane"};
    TRegion region;
    WriteLog log;

    void Build(int width, int height, int objects) {
        // Node GUIDs start at 0x00000010 and count up in file order, which every expected hex
        // string below relies on.
        CountingGuidSource source(0x10);
        NodeGuids guids(source);
        RandomSource random(3);
        // Rocks are the only kind with a selection and trees and foliage get zero coverage, so the
        // objects argument alone decides the region's objects.
        TypeSelection rocks({"Rock - Small"}), none;
        GenerateSources sources{random, guids, rocks, none, none};
        region.Width = width;
        region.Height = height;
        region.RockCoverage = objects;
        region.TreeCoverage = 0;
        region.FoliageCoverage = 0;
        Generate(region, sources);
    }

    // Finish runs before the queue goes out of scope, so the log holds every file's outcome when
    // this returns.
    void WriteThrough(FileSystem& files) {
        WriteQueue out(files, log);
        WriteRegionFiles(texts, region, 1, {}, out);
        WriteObjectFiles(region, 1, RegionFolder(texts, region), out);
        WriteNodeList(region, 1, RegionFolder(texts, region), out);
        out.Finish();
    }

    void WriteAll() {
        WriteThrough(SystemFiles());
        ASSERT_TRUE(log.Ok()) << log.Message();
    }

    // Paths are relative to the region's own folder, which RegionFolder works out from the texts
    // and the region.
    std::string File(const std::string& tail) {
        return ReadFile(fs::path(RegionFolder(texts, region)) / tail);
    }
};

TEST_F(RegionWriterTest, SingleNodeRegionWithoutObjects) {
    Build(1, 1, 0);
    WriteAll();
    // A 1 x 1 region: logical_flags holds 3 lines plus 9 for its single node, 12 in all.
    EXPECT_EQ(CountLines(File("editor/light_locks.gas")), 4);
    EXPECT_EQ(CountLines(File("index/streamer_node_index.gas")), 4);
    EXPECT_EQ(CountLines(File("editor/logical_flags.gas")), 12);
    EXPECT_EQ(File("index/streamer_node_content_index.gas"),
              "[streamer_node_content_index]\r\n{\r\n}\r\n");
    // With no objects, the file is written empty instead of holding an empty block.
    EXPECT_EQ(File("objects/non_interactive.gas"), "") << "no braces for no objects";
    const std::string nodes = File("terrain_nodes/nodes.gas");
    EXPECT_NE(nodes.find("\tx targetnode = 0x00000010;\r\n\t\t[t:snode,n:0x00000010]\r\n"),
              std::string::npos);
    // A single node has no neighbours, so no door block is written.
    EXPECT_EQ(nodes.find("[door*]"), std::string::npos);
    // 13 lines for the door-less node block (header, opening brace, ten properties, closing brace)
    // and 10 lines of frame around it.
    EXPECT_EQ(CountLines(nodes), 9 + 13 + 1);
}

// Two nodes side by side: each has one door, pointing at the other.
TEST_F(RegionWriterTest, TwoByOneNodeList) {
    Build(2, 1, 0);
    WriteAll();
    EXPECT_NE(File("terrain_nodes/nodes.gas")
                  .find("\tx targetnode = 0x00000011;\r\n"
                        "\t\t[t:snode,n:0x00000010]\r\n"),
              std::string::npos);
    const std::string nodes = File("terrain_nodes/nodes.gas");
    // Node 0x10's door 2 leads to door 4 of 0x11. The text runs on into the next node's header,
    // which ties the door to 0x10.
    const std::string door2 = "\t\t\t[door*]\r\n\t\t\t{\r\n\t\t\t\ti fardoor = 4;\r\n"
                              "\t\t\t\tx farguid = 0x00000011;\r\n\t\t\t\ti id = 2;\r\n\t\t\t}\r\n"
                              "\t\t}\r\n\t\t[t:snode,n:0x00000011]\r\n";
    // 0x11's door 4 leads back to door 2 of 0x10, and the file ends right after it, so this is the
    // last door of the last node.
    const std::string door4 = "\t\t\t[door*]\r\n\t\t\t{\r\n\t\t\t\ti fardoor = 2;\r\n"
                              "\t\t\t\tx farguid = 0x00000010;\r\n\t\t\t\ti id = 4;\r\n\t\t\t}\r\n"
                              "\t\t}\r\n}\r\n";
    EXPECT_NE(nodes.find(door2), std::string::npos);
    EXPECT_EQ(nodes.substr(nodes.size() - door4.size()), door4);
}

// The centre of a 3 x 3 grid is the one node with a neighbour on every side:
// all four doors, in door order, each naming the neighbour's facing door.
TEST_F(RegionWriterTest, NodeWithFourNeighboursListsFourDoors) {
    Build(3, 3, 0);
    WriteAll();
    // One door block, indented as a child of a node's block.
    const auto door = [](int id, int farDoor, const char* farGuid) {
        return "\t\t\t[door*]\r\n\t\t\t{\r\n\t\t\t\ti fardoor = " + std::to_string(farDoor) +
               ";\r\n\t\t\t\tx farguid = " + farGuid + ";\r\n\t\t\t\ti id = " + std::to_string(id) +
               ";\r\n\t\t\t}\r\n";
    };
    // Nodes are numbered in file order, (i, j) = 0x10 + 3i + j: the centre
    // (1, 1) is 0x14, with (1, 0) behind door 1, (2, 1) behind door 2,
    // (1, 2) behind door 3 and (0, 1) behind door 4.
    const std::string centre = "\t\t[t:snode,n:0x00000014]\r\n"
                               "\t\t{\r\n"
                               "\t\t\tb bounds_camera = true;\r\n"
                               "\t\t\tb camera_fade = false;\r\n"
                               "\t\t\tx guid = 0x00000014;\r\n"
                               "\t\t\tx mesh_guid = 0x00000c17;\r\n"
                               "\t\t\tx nodelevel = 0xFFFFFFFF;\r\n"
                               "\t\t\tx nodeobject = 0xFFFFFFFF;\r\n"
                               "\t\t\tx nodesection = 0xFFFFFFFF;\r\n"
                               "\t\t\tb occludes_camera = true;\r\n"
                               "\t\t\tb occludes_light = true;\r\n"
                               "\t\t\ttexsetabbr = grs01;\r\n" +
                               door(1, 3, "0x00000013") + door(2, 4, "0x00000017") +
                               door(3, 1, "0x00000015") + door(4, 2, "0x00000011") +
                               "\t\t}\r\n"
                               "\t\t[t:snode,n:0x00000015]\r\n";
    const std::string nodes = File("terrain_nodes/nodes.gas");
    EXPECT_NE(nodes.find(centre), std::string::npos);
    // The target node here is the centre itself.
    EXPECT_NE(nodes.find("\tx targetnode = 0x00000014;\r\n"), std::string::npos);
}

// A kind whose objects file is not one of the folder's would never be written.
TEST(ObjectKindFiles, AreFilesOfTheObjectsFolder) {
    // ObjectFileNames is the list of files the objects folder holds; each kind's file must be one
    // of them.
    for (const ObjectKindRow& kind : ObjectKinds())
        EXPECT_NE(std::ranges::find(ObjectFileNames, kind.ObjectsFile), ObjectFileNames.end())
            << kind.Name << ": " << kind.ObjectsFile;
}

// A failure in one file costs that file only: the others are written, and
// the log names the first failure with the system's reason.
TEST_F(RegionWriterTest, FailedFileIsLoggedAndTheOthersAreWritten) {
    // 2 x 2 nodes with 3 rocks; every write to a path containing light_locks.gas fails.
    Build(2, 2, 3);
    FaultyFileSystem files;
    files.FailOn = FaultyFileSystem::Operation::Write;
    files.PathPart = "light_locks.gas";
    files.Reason = "No space left on device";
    WriteThrough(files);
    // 24 files in all, one of them failed; the message names the failed path joined onto the
    // region folder.
    EXPECT_EQ(log.Message(), "1 of 24 files could not be written. First failure: " +
                                 JoinPath(RegionFolder(texts, region), "editor/light_locks.gas") +
                                 ": No space left on device");
    // The failed file is absent, not left half written.
    EXPECT_FALSE(fs::exists(fs::path(RegionFolder(texts, region)) / "editor/light_locks.gas"));
    // Four nodes of 9 lines each plus 3 lines: the file beside the failed one is complete.
    EXPECT_EQ(CountLines(File("editor/logical_flags.gas")), 3 + 4 * 9);
}

TEST_F(RegionWriterTest, EmptyAuthorAndOddRegionNames) {
    // With no author, the field before the comma stays empty in created and lastmodified.
    texts.Author = "";
    Build(1, 1, 11);
    // Set after Build, so only the written files see the empty name.
    region.Name = "";
    WriteAll();
    // An empty name puts the region's files straight into the regions folder.
    const std::string main = ReadFile(fs::path(texts.MapFolder) / "regions/main.gas");
    EXPECT_NE(main.find("\tcreated = ,Terrasow-0.1.0;\r\n"), std::string::npos);
    EXPECT_NE(main.find("\tlastmodified = ,Terrasow-0.1.0;\r\n"), std::string::npos);
    const std::string content = File("index/streamer_node_content_index.gas");
    // The content index closes right after the last of the eleven objects.
    EXPECT_NE(content.find("\tx 0x00000010 = 0x0010000A;\r\n}\r\n"), std::string::npos)
        << "the eleventh object";
}

TEST(WriteLog, MessageCountsFilesAndNamesTheFirstFailure) {
    WriteLog log;
    EXPECT_TRUE(log.Ok());
    log.FilesWritten = 27;
    // The folder failure is logged first, so it is the one the message names; it does not count as
    // a file, so the total is 27 written plus 1 failed file, 28.
    log.FolderFailed("/m/index", "Not a directory");
    log.FileFailed("/m/index/stitch_index.gas", "Not a directory");
    EXPECT_FALSE(log.Ok());
    EXPECT_EQ(log.Message(),
              "1 of 28 files could not be written. First failure: /m/index: Not a directory");
}

} // namespace
