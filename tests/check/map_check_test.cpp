/*
 * Checks the map checker against a golden map and a golden 2 x 2 world, each copied into a
 * temporary folder before a test changes it. A test describes its edits as Change values, applies
 * them in order through Apply, runs CheckMap and compares the reported lines with the exact lines
 * it expects. The parameterised MapProblemTest rows cover one fault each, and the table-driven
 * tests reset the copy between cases. Other tests check maps the Generate command writes, refusals
 * from a faulty file system, hostile inputs sized to expose slow or unbounded steps, and stopping
 * a check partway through.
 */
#include "check/map_check.h"
#include "check/map_folder.h"

#include "command/generate_command.h"
#include "gas/gas_reader.h"
#include "map/catalog.h"
#include "map/map.h"
#include "map/theme.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"
#include "terrain/terrain_plan.h"

#include "check_text.h"
#include "faulty_file_system.h"
#include "map_change.h"
#include "repeated_text.h"
#include "system_reasons.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Paths relative to the map folder of the golden map's only region and its stitch index. The rows
// below name files through these so that expected lines carry the same prefixes the check reports.
const std::string RegionMain = "regions/region_1/main.gas";
const std::string Nodes = "regions/region_1/terrain_nodes/nodes.gas";
const std::string Objects = "regions/region_1/objects/non_interactive.gas";
const std::string NodeIndex = "regions/region_1/index/streamer_node_index.gas";
const std::string ContentIndex = "regions/region_1/index/streamer_node_content_index.gas";
const std::string StitchIndex = "index/stitch_index.gas";

// A second region of one node without doors, listed in its node index, with
// no objects.
std::vector<Change> SecondRegion(const std::string& guid, const std::string& scidRange,
                                 const std::string& node) {
    // The guid and scid_range are parameters so that a row can either clash with region_1, whose
    // guid is 0x00000001 and scid_range 1, or stay clear of it. The node guid is both the node's
    // name and the single entry of its node index. The content index is empty and so is the
    // objects file, so the region adds no problem of its own.
    const std::string folder = "regions/region_2/";
    return {
        Write(folder + "main.gas", "[t:region,n:region]\r\n{\r\n\tx guid = " + guid +
                                       ";\r\n\ti scid_range = " + scidRange + ";\r\n}\r\n"),
        Write(folder + "terrain_nodes/nodes.gas",
              "[t:terrain_nodes,n:siege_node_list]\r\n{\r\n\tf ambient_intensity = 1;\r\n"
              "\t[t:snode,n:" +
                  node + "]\r\n\t{\r\n\t\tx guid = " + node + ";\r\n\t}\r\n}\r\n"),
        Write(folder + "index/streamer_node_index.gas",
              "[streamer_node_index]\r\n{\r\n\tx * = " + node + ";\r\n}\r\n"),
        Write(folder + "index/streamer_node_content_index.gas",
              "[streamer_node_content_index]\r\n{\r\n}\r\n"),
        Write(folder + "objects/non_interactive.gas", ""),
    };
}

// Wraps already formatted stitch blocks in the outer [stitch_index] block. With an empty argument
// it gives an index that lists no stitches.
std::string Stitches(const std::string& blocks) {
    return "[stitch_index]\r\n{\r\n" + blocks + "}\r\n";
}

// The first list is taken by value so the result can be built in place. Its changes come first,
// then those of the second, and Apply keeps that order.
std::vector<Change> Plus(std::vector<Change> changes, const std::vector<Change>& more) {
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

// The golden map, copied where a test may change it.
class MapCheckTest : public testing::Test {
protected:
    // Map names a folder that does not exist yet, and a recursive copy creates it with the whole
    // golden tree. Tests that run several cases remove that folder and call SetUp again, so each
    // case starts from the untouched golden map and not from the edits of the case before.
    void SetUp() override { fs::copy(TERRASOW_GOLDEN_MAP, Map, fs::copy_options::recursive); }

    // Uses the real file system. Tests that need refusals call CheckMap with their own file system
    // instead.
    MapCheck Check() { return CheckMap(Map, SystemFiles()); }

    // Paths are joined under the copied map. Remove on a file that is already gone does nothing,
    // and Write creates any missing folders first. A Replace whose text is not found exactly once
    // records a test failure but still writes the unchanged text back, so the test goes on
    // checking.
    void Apply(const Change& change) {
        const fs::path path = fs::path(Map) / change.File;
        switch (change.What) {
        case Change::Kind::Remove:
            fs::remove(path);
            return;
        case Change::Kind::Write:
            fs::create_directories(path.parent_path());
            WriteFile(path, change.To);
            return;
        case Change::Kind::Replace:
            std::string text = ReadFile(path);
            ReplaceOnce(text, change);
            WriteFile(path, text);
        }
    }

    // Temp must be declared before Map, because Map's initialiser reads Temp and members are
    // initialised in the order they are declared.
    TempFolder Temp;
    std::string Map = Temp / "map";
};

// The golden map must produce no lines and must count as a map. Every other expectation in this
// file lists only what its changes add to this empty result.
TEST_F(MapCheckTest, GoldenMapIsSound) {
    const MapCheck check = Check();
    EXPECT_EQ(check.NotAMap, "");
    EXPECT_EQ(Lines(check), std::vector<std::string>{});
}

// Fault names the row. Changes are applied in their order. Expected holds every line the check
// should report, in the order Lines returns them, because the comparison is between whole vectors.
struct ProblemCase {
    const char* Fault;
    std::vector<Change> Changes;
    std::vector<std::string> Expected;
};
// Makes Google Test print a row by its Fault text instead of dumping its bytes, so a failing row
// can be recognised.
void PrintTo(const ProblemCase& row, std::ostream* out) {
    *out << row.Fault;
}

class MapProblemTest : public MapCheckTest, public testing::WithParamInterface<ProblemCase> {};

// Each test instance gets a fresh copy through SetUp, so rows never see one another's changes.
TEST_P(MapProblemTest, FindsTheFaultWhereItIs) {
    for (const Change& change : GetParam().Changes)
        Apply(change);
    const MapCheck check = Check();
    EXPECT_EQ(check.NotAMap, "");
    EXPECT_EQ(Lines(check), GetParam().Expected);
    // Notes are told, but only problems are counted.
    const auto notes = std::ranges::count_if(GetParam().Expected, [](const std::string& line) {
        return line.find(": note: ") != std::string::npos;
    });
    EXPECT_EQ(check.NoteCount, static_cast<std::size_t>(notes));
    EXPECT_EQ(check.Count, GetParam().Expected.size() - static_cast<std::size_t>(notes));
}

// The golden text of door 2 of node 0x00A0B0C0, which leads to door 4 of node 0x00A0B0C2.
// Replacing it retargets that door while the door on the far side still points back.
const std::string C0Door2 =
    "i fardoor = 4;\r\n\t\t\t\tx farguid = 0x00A0B0C2;\r\n\t\t\t\ti id = 2;";
// The start of the second line that each retarget of door 2 causes: door 4 of 0x00A0B0C2 still
// leads to the old place, and rows append the door and node it now finds there instead.
const std::string C2Door4BackToC0 = Nodes + ":84: door 4 of node 0x00A0B0C2 leads to door 2 of "
                                            "node 0x00A0B0C0, but that door leads back to ";
// One stitch of region guid 0x00000001: door 5 of node 0x00A0B0C2 to door 6 of node 0x00B00000, in
// the order node, door, far node, far door.
const std::string StitchC2ToB0 =
    "\t[t:stitch_index,n:0x00000001]\r\n\t{\r\n\t\t* = 0x00A0B0C2,5,0x00B00000,6;\r\n\t}\r\n";

// Door 2 of node 0x00A0B0C0 and door 4 of node 0x00A0B0C2 lead to each
// other: both are renumbered alike, so a number the check takes leaves the
// map sound, and one beyond the 32 bits a door id takes is out of range
// where it stands, in both.
TEST_F(MapCheckTest, DoorIdsBeyondTheirRangeAreOutOfRange) {
    // Why labels the case in failure output. Id is written as the door's id and as the far side's
    // fardoor alike. An empty Problem means the map must stay sound.
    const struct {
        const char* Why;
        std::string Id;
        std::string Problem; // after "<what> '<id>' ", at the id and at the fardoor
    } cases[] = {
        {"the largest", "2147483647", ""},
        {"the smallest", "-2147483648", ""},
        {"the largest in the editor's hexadecimal", "0x7FFFFFFF", ""},
        {"one past the largest", "2147483648", "is out of range (-2147483648 to 2147483647)"},
        {"one below the smallest", "-2147483649", "is out of range (-2147483648 to 2147483647)"},
        {"far past 64 bits", "123456789012345678901234567890",
         "is out of range (-2147483648 to 2147483647)"},
        {"hexadecimal past 31 bits", "0x80000000", "is out of range (-2147483648 to 2147483647)"},
        {"hexadecimal past 32 bits", "0x100000000", "is out of range (-2147483648 to 2147483647)"},
        {"no number at all", "2147483648x", "is not a whole number"},
    };
    // The map is restored before each case, because both replacements below look for the golden
    // text, which the previous case has already rewritten.
    for (const auto& c : cases) {
        fs::remove_all(Map);
        SetUp();
        // Changes the id of door 2 of node 0x00A0B0C0.
        Apply(Replace(Nodes, "x farguid = 0x00A0B0C2;\r\n\t\t\t\ti id = 2;",
                      "x farguid = 0x00A0B0C2;\r\n\t\t\t\ti id = " + c.Id + ";"));
        // Changes the fardoor of the door that points back to node 0x00A0B0C0. Both receive the
        // same value, so an accepted value still leaves the two doors agreeing.
        Apply(Replace(Nodes, "i fardoor = 2;\r\n\t\t\t\tx farguid = 0x00A0B0C0;",
                      "i fardoor = " + c.Id + ";\r\n\t\t\t\tx farguid = 0x00A0B0C0;"));
        std::vector<std::string> expected;
        if (!c.Problem.empty())
            expected = {Nodes + ":26: the door's id '" + c.Id + "' " + c.Problem,
                        Nodes + ":86: the door's fardoor '" + c.Id + "' " + c.Problem};
        // The inputs cover the exact ends of the signed 32-bit range, the same largest value
        // written in hexadecimal, one step past either end, and text that is no number, so a
        // parser that wraps or truncates would show here.
        EXPECT_EQ(Lines(Check()), expected) << c.Why;
    }
}

// Each row makes one fault and lists every line it causes, including the lines that follow from
// it, such as the far door that still points back. The last rows expect no lines at all: they
// write forms that the editor produces and the check must accept.
INSTANTIATE_TEST_SUITE_P(
    Faults, MapProblemTest,
    testing::Values(
        ProblemCase{"a value without ';'",
                    {Replace("main.gas", "b dev_only = false;", "b dev_only = false")},
                    {"main.gas:5: the value of 'dev_only' has no ';' at the end of its line"}},
        ProblemCase{"an author cut short by a comment",
                    {Replace(RegionMain, "created = Jane Doe,", "created = Jane // Doe,")},
                    {RegionMain + ":3: the value of 'created' is cut short by '//': the rest of "
                                  "its line is a comment"}},
        ProblemCase{"a quote left open in a bare value",
                    {Replace(RegionMain, "notes = none;", "notes = no\"ne;")},
                    {RegionMain + ":7: a '\"' inside the value of 'notes' is not closed on its "
                                  "line"}},
        ProblemCase{"a node list never closed",
                    {Replace(Nodes, "\t\t}\r\n}\r\n", "\t\t}\r\n")},
                    {Nodes + ":1: the block [t:terrain_nodes,n:siege_node_list] is never closed"}},
        ProblemCase{"a node twice in a region",
                    {Replace(Nodes, "\t\t}\r\n}\r\n",
                             "\t\t}\r\n\t\t[t:snode,n:0x00A0B0C5]\r\n\t\t{\r\n\t\t}\r\n}\r\n")},
                    {Nodes + ":172: node 0x00A0B0C5 is also at " + Nodes + ":147"}},
        ProblemCase{"a node in two regions",
                    SecondRegion("0x00000002", "2", "0x00A0B0C0"),
                    {"regions/region_2/terrain_nodes/nodes.gas:4: node 0x00A0B0C0 is also at " +
                     Nodes + ":10"}},
        ProblemCase{
            "a door to a node that does not exist",
            {Replace(Nodes, C0Door2,
                     "i fardoor = 4;\r\n\t\t\t\tx farguid = 0x0BADF00D;\r\n\t\t\t\ti id = 2;")},
            {Nodes + ":22: door 2 of node 0x00A0B0C0 leads to node 0x0BADF00D, which does "
                     "not exist",
             C2Door4BackToC0 + "door 4 of node 0x0BADF00D"}},
        ProblemCase{
            "a far node without the far door",
            {Replace(Nodes, C0Door2,
                     "i fardoor = 1;\r\n\t\t\t\tx farguid = 0x00A0B0C2;\r\n\t\t\t\ti id = 2;")},
            {Nodes + ":22: door 2 of node 0x00A0B0C0 leads to door 1 of node 0x00A0B0C2, "
                     "which has no door 1",
             C2Door4BackToC0 + "door 1 of node 0x00A0B0C2"}},
        ProblemCase{"door numbers that do not match",
                    {Replace(Nodes, "i fardoor = 1;\r\n\t\t\t\tx farguid = 0x00A0B0C1;",
                             "i fardoor = 2;\r\n\t\t\t\tx farguid = 0x00A0B0C1;")},
                    {Nodes + ":28: door 3 of node 0x00A0B0C0 leads to door 2 of node 0x00A0B0C1, "
                             "but that door leads back to door 4 of node 0x00A0B0C3",
                     Nodes + ":47: door 1 of node 0x00A0B0C1 leads to door 3 of node 0x00A0B0C0, "
                             "but that door leads back to door 2 of node 0x00A0B0C1"}},
        ProblemCase{"a door into another region, outside the stitch index",
                    Plus({Replace(Nodes, C0Door2,
                                  "i fardoor = 4;\r\n\t\t\t\tx farguid = 0x00B00000;\r\n"
                                  "\t\t\t\ti id = 2;")},
                         SecondRegion("0x00000002", "2", "0x00B00000")),
                    {Nodes + ":22: door 2 of node 0x00A0B0C0 leads to node 0x00B00000 of region "
                             "'region_2': doors between regions belong in index/stitch_index.gas",
                     C2Door4BackToC0 + "door 4 of node 0x00B00000"}},
        ProblemCase{"two doors of one number on a node, leading to different places",
                    {Replace(Nodes, "x farguid = 0x00A0B0C1;\r\n\t\t\t\ti id = 3;",
                             "x farguid = 0x00A0B0C1;\r\n\t\t\t\ti id = 2;")},
                    {Nodes + ":28: node 0x00A0B0C0 has a second door 2, which leads to door 1 of "
                             "node 0x00A0B0C1 rather than to door 4 of node 0x00A0B0C2",
                     Nodes + ":47: door 1 of node 0x00A0B0C1 leads to door 3 of node 0x00A0B0C0, "
                             "which has no door 3"}},
        ProblemCase{"a targetnode that is no node",
                    {Replace(Nodes, "targetnode = 0x00A0B0C3;", "targetnode = 0x00A0B0FF;")},
                    {Nodes + ":9: the targetnode 0x00A0B0FF is not a node of this region"}},
        ProblemCase{
            "a start position on no node",
            {Replace("info/start_positions.gas",
                     "i id = 1;\r\n\t\t\tposition = 0.000000,0.000000,0.000000,0x00A0B0C3;",
                     "i id = 1;\r\n\t\t\tposition = 0.000000,0.000000,0.000000,0x00A0B0FF;")},
            {"info/start_positions.gas:13: the position names node 0x00A0B0FF, which does "
             "not exist"}},
        ProblemCase{
            "an object on no node",
            {Replace(Objects, "0.861048467224464,0x00A0B0C4;", "0.861048467224464,0x00A0B0FF;")},
            {ContentIndex + ":3: lists object 0x00100000 on node 0x00A0B0C4, but it "
                            "stands on node 0x00A0B0FF",
             Objects + ":1: object 0x00100000 stands on node 0x00A0B0FF, which does not "
                       "exist"}},
        ProblemCase{"an object twice",
                    {Replace(Objects, "n:0x00100001]", "n:0x00100000]")},
                    {ContentIndex + ":4: lists object 0x00100001, which is not an object of this "
                                    "region",
                     Objects + ":9: object 0x00100000 is also at " + Objects + ":1"}},
        ProblemCase{"an object outside the region's scid_range, as moved ones are: a note",
                    {Replace(Objects, "n:0x00100004]", "n:0x00200004]"),
                     Replace(ContentIndex, "= 0x00100004;", "= 0x00200004;")},
                    {Objects + ":33: note: object 0x00200004 is outside its region's scid_range 1 "
                               "(0x00100000 to 0x001FFFFF)"}},
        ProblemCase{"an object of one region given the scid of another's",
                    Plus(SecondRegion("0x00000002", "2", "0x00B00000"),
                         {Write("regions/region_2/objects/non_interactive.gas",
                                "[t:rock_grs_01,n:0x00100000]\r\n{\r\n\t[placement]\r\n\t{\r\n"
                                "\t\tp position = 0,0,0,0x00B00000;\r\n\t}\r\n}\r\n"),
                          Write("regions/region_2/index/streamer_node_content_index.gas",
                                "[streamer_node_content_index]\r\n{\r\n"
                                "\tx 0x00B00000 = 0x00100000;\r\n}\r\n")}),
                    {"regions/region_2/objects/non_interactive.gas:1: object 0x00100000 is also "
                     "at " +
                         Objects + ":1",
                     "regions/region_2/objects/non_interactive.gas:1: note: object 0x00100000 is "
                     "outside its region's scid_range 2 (0x00200000 to 0x002FFFFF)"}},
        ProblemCase{"a node missing from the node index",
                    {Replace(NodeIndex, "\tx * = 0x00A0B0C5;\r\n", "")},
                    {NodeIndex + ":1: does not list node 0x00A0B0C5 of " + Nodes + ":147"}},
        ProblemCase{
            "a node index entry that is no node",
            {Replace(NodeIndex, "0x00A0B0C5;\r\n", "0x00A0B0C5;\r\n\tx * = 0x00A0B0FF;\r\n")},
            {NodeIndex + ":9: lists node 0x00A0B0FF, which is not a node of this region"}},
        ProblemCase{
            "a node listed twice",
            {Replace(NodeIndex, "0x00A0B0C5;\r\n", "0x00A0B0C5;\r\n\tx * = 0x00A0B0C1;\r\n")},
            {NodeIndex + ":9: lists node 0x00A0B0C1 a second time"}},
        ProblemCase{"an object missing from the content index",
                    {Replace(ContentIndex, "\tx 0x00A0B0C0 = 0x00100004;\r\n", "")},
                    {ContentIndex + ":1: does not list object 0x00100004 of " + Objects + ":33"}},
        ProblemCase{"a content index entry that is no object",
                    {Replace(ContentIndex, "0x00100004;\r\n",
                             "0x00100004;\r\n\tx 0x00A0B0C0 = 0x00100005;\r\n")},
                    {ContentIndex + ":8: lists object 0x00100005, which is not an object of this "
                                    "region"}},
        ProblemCase{
            "an object listed on another node",
            {Replace(ContentIndex, "x 0x00A0B0C4 = 0x00100000;", "x 0x00A0B0C5 = 0x00100000;")},
            {ContentIndex + ":3: lists object 0x00100000 on node 0x00A0B0C5, but it "
                            "stands on node 0x00A0B0C4"}},
        ProblemCase{"an index that is missing",
                    {Remove(NodeIndex)},
                    {NodeIndex + ": cannot be read: " + MissingFileReason}},
        ProblemCase{"a node list that is missing: what its nodes would decide is left alone",
                    {Remove(Nodes)},
                    {Nodes + ": cannot be read: " + MissingFileReason}},
        ProblemCase{"two regions with one guid and one scid_range",
                    SecondRegion("0x00000001", "1", "0x00B00000"),
                    {"regions/region_2/main.gas:1: the region's guid 0x00000001 is also that of " +
                         RegionMain,
                     "regions/region_2/main.gas:1: the region's scid_range 1 is also that of " +
                         RegionMain}},
        ProblemCase{"a stitched door to no node",
                    {Write(StitchIndex, Stitches(StitchC2ToB0))},
                    {StitchIndex + ":5: stitched door 5 of node 0x00A0B0C2 leads to node "
                                   "0x00B00000, which does not exist"}},
        ProblemCase{"a stitched door the far side does not list",
                    Plus({Write(StitchIndex, Stitches(StitchC2ToB0))},
                         SecondRegion("0x00000002", "2", "0x00B00000")),
                    {StitchIndex + ":5: stitched door 5 of node 0x00A0B0C2 leads to door 6 of "
                                   "node 0x00B00000, which the stitch index does not list"}},
        ProblemCase{
            "a stitched door of another region's node",
            Plus({Write(StitchIndex, Stitches("\t[t:stitch_index,n:0x00000001]\r\n\t{\r\n"
                                              "\t\t* = 0x00A0B0C2,5,0x00B00000,6;\r\n"
                                              "\t\t* = 0x00B00000,6,0x00A0B0C2,5;\r\n\t}\r\n"))},
                 SecondRegion("0x00000002", "2", "0x00B00000")),
            {StitchIndex + ":6: stitched door 6 of node 0x00B00000: the node is not a "
                           "node of region 'region_1'"}},
        ProblemCase{"stitched doors of a region the map does not have",
                    {Write(StitchIndex, Stitches("\t[t:stitch_index,n:0x00000009]\r\n\t{\r\n"
                                                 "\t\t* = 0x00A0B0C0,5,0x00A0B0C5,6;\r\n"
                                                 "\t\t* = 0x00A0B0C5,6,0x00A0B0C0,5;\r\n\t}\r\n"))},
                    {StitchIndex + ":3: no region of the map has the guid 0x00000009"}},
        ProblemCase{"a stitch that is not four numbers",
                    {Write(StitchIndex, Stitches("\t[t:stitch_index,n:0x00000001]\r\n\t{\r\n"
                                                 "\t\t* = 0x00A0B0C2,5,0x00B00000;\r\n\t}\r\n"))},
                    {StitchIndex + ":5: the stitch '0x00A0B0C2,5,0x00B00000' is not "
                                   "0xNODE,DOOR,0xFARNODE,FARDOOR"}},
        ProblemCase{"stitched doors and a far node beyond their ranges, each told",
                    {Write(StitchIndex,
                           Stitches("\t[t:stitch_index,n:0x00000001]\r\n\t{\r\n"
                                    "\t\t* = 0x00A0B0C2,2147483648,0x100B00000,-2147483649;\r\n"
                                    "\t}\r\n"))},
                    {StitchIndex + ":5: the stitch's door '2147483648' is out of range "
                                   "(-2147483648 to 2147483647)",
                     StitchIndex + ":5: the stitch's far node '0x100B00000' is out of range "
                                   "(0x00000000 to 0xFFFFFFFF)",
                     StitchIndex + ":5: the stitch's far door '-2147483649' is out of range "
                                   "(-2147483648 to 2147483647)"}},
        ProblemCase{"a targetnode beyond 32 bits",
                    {Replace(Nodes, "x targetnode = 0x00A0B0C3;", "x targetnode = 0x100A0B0C3;")},
                    {Nodes + ":9: the targetnode '0x100A0B0C3' is out of range (0x00000000 to "
                             "0xFFFFFFFF)"}},
        ProblemCase{"the editor's trigger calls, quoted arguments in bare values, are sound",
                    {Replace(RegionMain, "notes = none;",
                             "notes = none;\r\n\t[trigger]\r\n\t{\r\n\t\taction* = "
                             "change_quest_state(\"quest_flooded_sanctuary\",\"completed\",0);"
                             "\r\n\t\tcondition* = party_member_within_bounding_box(1.000000,"
                             "1.000000,2.000000,\"on_every_enter\");\r\n\t}")},
                    {}},
        ProblemCase{"the editor's hexadecimal scid_range and mesh_range are sound",
                    {Replace(RegionMain, "i scid_range = 1;",
                             "x scid_range = 0x00000001;\r\n\tx mesh_range = 0x00000001;")},
                    {}},
        ProblemCase{"a door written twice alike, as the editor sometimes does, is sound",
                    {Replace(Nodes, C0Door2 + "\r\n\t\t\t}",
                             C0Door2 + "\r\n\t\t\t}\r\n\t\t\t[door*]\r\n\t\t\t{\r\n\t\t\t\t" +
                                 C0Door2 + "\r\n\t\t\t}")},
                    {}},
        ProblemCase{
            "stitched doors listed both ways are sound",
            Plus({Write(StitchIndex,
                        Stitches(StitchC2ToB0 + "\t[t:stitch_index,n:0x00000002]\r\n\t{\r\n\t\t* = "
                                                "0x00B00000,6,0x00A0B0C2,5;\r\n\t}\r\n"))},
                 SecondRegion("0x00000002", "2", "0x00B00000")),
            {}}));

// A file or folder the system refuses is reported with its reason, and
// nothing that only it could decide is reported besides.
TEST_F(MapCheckTest, WhatTheSystemRefusesIsReportedAlone) {
    using Operation = FaultyFileSystem::Operation;
    // Why labels the case. On is the operation that fails. PathPart selects which path fails.
    // Expected is the path, relative to the map, that the single reported line must name.
    const struct {
        const char* Why;
        Operation On;
        std::string PathPart;
        std::string Expected;
    } cases[] = {
        {"the folder of the regions", Operation::List, "regions", "regions"},
        {"a region's folder of objects", Operation::List, "objects", "regions/region_1/objects"},
        {"a file of objects", Operation::Read, "non_interactive.gas", Objects},
        {"a node list", Operation::Read, "nodes.gas", Nodes},
        {"the start positions", Operation::Read, "start_positions.gas", "info/start_positions.gas"},
    };
    // A new file system is built for each case, and the map copy is never changed here, so the
    // only difference between cases is which operation fails where. A refused folder list or file
    // read must give exactly one line, with the injected reason and without the problems that
    // depend on that content.
    for (const auto& c : cases) {
        FaultyFileSystem files;
        files.FailOn = c.On;
        files.PathPart = c.PathPart;
        EXPECT_EQ(Lines(CheckMap(Map, files)),
                  std::vector<std::string>{c.Expected + ": cannot be read: Injected failure"})
            << c.Why;
    }
}

// A folder that is not a map is reported through NotAMap and produces no problem lines.
TEST_F(MapCheckTest, AFolderWithoutAMapIsSaidToBeNone) {
    const struct {
        const char* Why;
        std::vector<Change> Changes;
        std::string NotAMap;
    } cases[] = {
        {"no main.gas", {Remove("main.gas")}, "its main.gas cannot be read: " + MissingFileReason},
        {"a main.gas of another kind",
         {Write("main.gas", "[t:region,n:region]\r\n{\r\n}\r\n")},
         "its main.gas holds no [t:map,...] block"},
    };
    // The map is not restored between cases. The second case writes a fresh main.gas, which makes
    // the removal done by the first case irrelevant.
    for (const auto& c : cases) {
        for (const Change& change : c.Changes)
            Apply(change);
        const MapCheck check = Check();
        EXPECT_EQ(check.NotAMap, c.NotAMap) << c.Why;
        EXPECT_EQ(Lines(check), std::vector<std::string>{}) << c.Why;
    }
}

// A region as the Generate command makes it.
struct GeneratedRegion {
    // Reason labels the case. Width and Height are the texts given to Generate as they would be
    // typed. Rocks, Trees and Foliage are the coverages set on the region. Theme, Relief and
    // Levels default to a flat classic region, so cases may leave them out.
    const char* Reason;
    std::string Width, Height;
    int Rocks, Trees, Foliage;
    RegionTheme Theme = RegionTheme::Classic;
    int Relief = 0;
    int Levels = 1;
};

// Builds the map from the defaults, sets the region's coverages and theme, and offers every type
// of that theme through full selections. Types is indexed by the theme's position, so only the
// slot of the chosen theme is filled.
void Generate(const GeneratedRegion& c, const std::string& folder) {
    TMap map;
    MemorySettingsStore settings;
    LoadDefaults(map, settings);
    TRegion& region = map.Regions.GetRegion(0);
    region.RockCoverage = c.Rocks;
    region.TreeCoverage = c.Trees;
    region.FoliageCoverage = c.Foliage;
    region.Theme = c.Theme;
    TypeSelection rocks(RockTypes(c.Theme).DisplayNames());
    TypeSelection trees(TreeTypes(c.Theme).DisplayNames());
    TypeSelection foliage(FoliageTypes(c.Theme).DisplayNames());
    GenerateInputs inputs;
    // The description has two lines joined by CRLF, so that a multi-line value also passes through
    // the check.
    inputs.Texts = {folder, "Two lines\r\nof description.", "My Map", "Jane Doe"};
    inputs.WidthText = c.Width;
    inputs.HeightText = c.Height;
    inputs.Types[static_cast<std::size_t>(c.Theme)] = {&rocks, &trees, &foliage};
    inputs.Relief.Relief = c.Relief;
    inputs.Relief.Levels = c.Levels;
    RandomSource random(7);
    SystemGuidSource guids;
    SystemClock clock;
    // System guids, the system clock and the real file system are used, so the check reads exactly
    // the files Generate wrote to the folder.
    GenerateServices services{random, guids, clock, SystemFiles()};
    RunGenerate(map, inputs, services);
}

// What the Generate command writes passes, whatever its size and content.
TEST(GeneratedMapCheck, EveryGeneratedMapIsSound) {
    // The cases cover a region with one node and no doors, single rows and columns, the default
    // size, more objects than nodes, no objects, relief on a snow theme and a swamp. The edge
    // cases are the ones where door and index writing have the fewest neighbours.
    const GeneratedRegion cases[] = {
        {"one node: no doors at all", "1", "1", 1, 0, 0},
        {"a single row", "9", "1", 3, 3, 3},
        {"a single column", "1", "9", 3, 3, 3},
        {"the default size and coverage", "32", "32", 60, 40, 70},
        {"more objects than nodes", "4", "3", 50, 50, 50},
        {"no objects", "5", "7", 0, 0, 0},
        {"a snow region on relief, lit by its sun and fill", "16", "16", 10, 10, 10,
         RegionTheme::Snow, 60},
        {"a flat swamp: every cell a floor of the kit", "6", "5", 3, 3, 3, RegionTheme::Swamp},
    };
    // Each case gets its own temporary folder, so the files of one generated map never mix with
    // those of another.
    for (const auto& c : cases) {
        TempFolder temp;
        Generate(c, temp / "map");
        const MapCheck check = CheckMap(temp / "map", SystemFiles());
        EXPECT_EQ(check.NotAMap, "") << c.Reason;
        EXPECT_EQ(Lines(check), std::vector<std::string>{}) << c.Reason;
    }
}

// The largest file Terrasow writes with relief is the node list of a region
// of MaxReliefCells nodes: measured a node at a time on a small one, with a
// twentieth more for the larger numbers of a larger region, it is no file
// the check refuses to read.
TEST(GeneratedMapCheck, TheLargestNodeListWithReliefIsReadable) {
    // A 32 x 32 region with three levels of relief, and no objects so that only the nodes are
    // measured.
    TempFolder temp;
    Generate({"hills of three levels", "32", "32", 0, 0, 0, RegionTheme::Classic, 60, 3},
             temp / "map");
    const auto bytes = fs::file_size(temp / "map/regions/region_1/terrain_nodes/nodes.gas");
    // The size of one node is scaled to MaxReliefCells nodes. For example, a 1,024,000-byte file
    // gives 1,000 bytes a node; with 100,000 cells that estimate becomes 100,000,000 bytes, and
    // adding a twentieth gives 105,000,000, which must not exceed LargestMapFile.
    const auto largest = bytes * static_cast<std::uintmax_t>(MaxReliefCells) / (32 * 32);
    EXPECT_LE(largest + largest / 20, LargestMapFile);
}

// The golden world of 2 x 2 regions, whose regions' stitch helpers list
// their borders; copied where a test may change it.
class WorldCheckTest : public MapCheckTest {
protected:
    // Replaces only the source of the copy. Check and Apply are inherited and work on the copied
    // world unchanged.
    void SetUp() override { fs::copy(TERRASOW_GOLDEN_WORLD, Map, fs::copy_options::recursive); }
};

// The stitch helpers of regions 1 and 2, which list the stitches between these two regions from
// each side.
const std::string Helper1 = "regions/region_1/editor/stitch_helper.gas";
const std::string Helper2 = "regions/region_2/editor/stitch_helper.gas";

TEST_F(WorldCheckTest, GoldenWorldIsSound) {
    const MapCheck check = Check();
    EXPECT_EQ(check.NotAMap, "");
    EXPECT_EQ(Lines(check), std::vector<std::string>{});
}

// Fault labels each case. A fault on one side also produces lines in the other helper, whose
// stitches are no longer listed back. Changing only the letter case of a destination must not be a
// fault. A world without any helper must be sound.
TEST_F(WorldCheckTest, StitchHelpersAgreeWithTheMap) {
    const struct {
        const char* Fault;
        std::vector<Change> Changes;
        std::vector<std::string> Expected;
    } cases[] = {
        {"a helper that cannot be read",
         {Replace(Helper1, "\t\t}\r\n\t}\r\n}\r\n", "\t\t}\r\n\t}\r\n")},
         {Helper1 + ":1: the block [stitch_helper_data] is never closed"}},
        {"a destination the map does not have",
         {Replace(Helper1, "dest_region = region_2;", "dest_region = region_9;")},
         {Helper1 + ":7: the stitches to region 'region_9', which the map does not have",
          Helper2 + ":10: stitch 0x00000001 to region 'region_1' is not listed back in " + Helper1,
          Helper2 + ":11: stitch 0x00000002 to region 'region_1' is not listed back in " + Helper1,
          Helper2 + ":12: stitch 0x00000003 to region 'region_1' is not listed back in " +
              Helper1}},
        {"a destination named in another case is the same region",
         {Replace(Helper1, "dest_region = region_2;", "dest_region = Region_2;")},
         {}},
        {"a node of another region",
         {Replace(Helper1, "0x00000001 = 0x00A0B0C3,2;", "0x00000001 = 0x00A0B0C6,2;")},
         {Helper1 + ":10: stitch 0x00000001 names node 0x00A0B0C6, which is not a node of this "
                    "region"}},
        {"a stitch the other side does not list",
         {Replace(Helper1, "0x00000002 = 0x00A0B0C4,2;", "0x00000009 = 0x00A0B0C4,2;")},
         {Helper1 + ":11: stitch 0x00000009 to region 'region_2' is not listed back in " + Helper2,
          Helper2 + ":11: stitch 0x00000002 to region 'region_1' is not listed back in " +
              Helper1}},
        {"a stitch listed twice",
         {Replace(Helper1, "0x00000002 = 0x00A0B0C4,2;", "0x00000001 = 0x00A0B0C4,2;")},
         {Helper1 + ":11: lists stitch 0x00000001 to region 'region_2' a second time",
          Helper2 + ":11: stitch 0x00000002 to region 'region_1' is not listed back in " +
              Helper1}},
        {"a stitch that is not a node and a door",
         {Replace(Helper1, "0x00000002 = 0x00A0B0C4,2;", "0x00000002 = 0x00A0B0C4;")},
         {Helper1 + ":11: the stitch '0x00A0B0C4' is not 0xNODE,DOOR",
          Helper2 + ":11: stitch 0x00000002 to region 'region_1' is not listed back in " +
              Helper1}},
        {"a neighbour without a helper",
         {Remove(Helper2)},
         {Helper1 + ":7: the stitches to region 'region_2', which has no "
                    "editor/stitch_helper.gas to list them back",
          "regions/region_4/editor/stitch_helper.gas:7: the stitches to region 'region_2', which "
          "has no editor/stitch_helper.gas to list them back"}},
        {"no region with a helper",
         {Remove(Helper1), Remove(Helper2), Remove("regions/region_3/editor/stitch_helper.gas"),
          Remove("regions/region_4/editor/stitch_helper.gas")},
         {}},
    };
    // The world is restored before each case, because the replacements look for golden text and
    // removals would otherwise remain.
    for (const auto& c : cases) {
        fs::remove_all(Map);
        SetUp();
        for (const Change& change : c.Changes)
            Apply(change);
        EXPECT_EQ(Lines(Check()), c.Expected) << c.Fault;
    }
}

// With no other region to stitch to, the lack of a helper is no fault.
TEST_F(MapCheckTest, ASingleRegionWithoutAStitchHelperIsSound) {
    Apply(Remove("regions/region_1/editor/stitch_helper.gas"));
    EXPECT_EQ(Lines(Check()), std::vector<std::string>{});
}

// Wraps the node blocks in the node list block of a region.
std::string NodeList(const std::string& nodes) {
    return "[t:terrain_nodes,n:siege_node_list]\r\n{\r\n" + nodes + "}\r\n";
}

// 100,000 node identifiers that the multiply-shift hash the identifier table
// once used sent all to one slot.
std::string NodesInOneSlot() {
    // Newton's step, x = x(2 - a x), doubles the number of correct low bits each time. The start
    // value is the multiplier itself, which, like any odd number, is its own inverse modulo 8, so
    // it is correct to 3 bits. Five steps give 3, 6, 12, 24, 48 and then 96 correct bits, which
    // covers all 32.
    std::uint32_t inverse = 2654435769u; // of the multiplier, modulo 2^32
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - 2654435769u * inverse;
    std::string nodes;
    // Multiplying k * inverse by the multiplier gives back k modulo 2^32. For every k from 1 to
    // 100,000 the high bits of that product are zero, so a hash that keeps the top bits sends them
    // all to slot 0.
    for (std::uint32_t k = 1; k <= 100000; ++k)
        nodes += "[t:snode,n:" + HexText(k * inverse) + "]{}\r\n";
    return NodeList(nodes);
}

// Each door of the node leads to the door of its own number of the node
// itself, and so back.
std::string NodeWithDoors(int count) {
    // Every door has id i, a far guid that is the node itself and fardoor i, so each door is
    // consistent and the map must report nothing. The node has count doors, which would expose a
    // step that is quadratic in doors.
    std::string doors;
    for (int i = 1; i <= count; ++i)
        doors += "[door*]{i id = " + std::to_string(i) +
                 ";x farguid = 0x00A0B0C0;i fardoor = " + std::to_string(i) + ";}\r\n";
    return NodeList("[t:snode,n:0x00A0B0C0]{\r\n" + doors + "}\r\n");
}

// 50,000 stitched doors whose keys, node << 32 | door, the identity hash of
// std::unordered_map sent to one bucket.
std::string StitchesInOneBucket() {
    // The key is i * 85229, and 50,000 * 85229 = 4,261,450,000 is below 2^32. So the node part,
    // the high 32 bits, is always 0x00000000, and the door is the low 32 bits read as a signed
    // int, which is negative once the key passes 2^31. Every key is a multiple of 85229, so an
    // identity hash taken modulo that bucket count puts every key in bucket 0.
    std::string lines;
    for (std::uint64_t i = 1; i <= 50000; ++i) {
        const std::uint64_t key = i * 85229; // libstdc++'s bucket count for 50,000 keys
        lines += "* = " + HexText(static_cast<std::uint32_t>(key >> 32)) + "," +
                 std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(key))) +
                 ",0x00A0B0C0,1;\n";
    }
    // Region guid 0x00000001 is region_1, whose nodes do not include 0x00000000. The expected
    // count, 100,000, is two problems for each of the 50,000 lines.
    return "[stitch_index]{[t:stitch_index,n:0x00000001]{\n" + lines + "}}\n";
}

// Maps made to hurt the check, each sized so that the fault it once had
// (a stack overflow, a quadratic step, gigabytes of problems) shows: each is
// checked, with every file's problems counted and the first 1000 told.
TEST_F(MapCheckTest, HostileMapsAreCheckedWithinBounds) {
    // Count is the number of problems found in the file in total, including those counted but not
    // told. A Count of 0 means the file must report nothing.
    const struct {
        const char* Fault;
        std::vector<Change> Changes;
        std::string File;  // the file the problems are in
        std::size_t Count; // the problems found in all
        std::string First; // the first line told
    } cases[] = {
        {"start positions nested 40,000 deep",
         {Write("info/start_positions.gas", "[start_position]{" + Repeated("{", 40000))},
         "info/start_positions.gas",
         GasDeepestBlock + 1,
         "info/start_positions.gas:1: a '{' without a block header before it"},
        {"a stitch index nested 110,000 deep",
         {Write(StitchIndex, Repeated("[a]{", 110000))},
         StitchIndex,
         1,
         StitchIndex + ":1: blocks nested more than 1000 deep: the rest of the file is not read"},
        {"one node with 100,000 doors", {Write(Nodes, NodeWithDoors(100000))}, Nodes, 0, ""},
        {"100,000 nodes in one slot of a multiply-shift table",
         {Write(Nodes, NodesInOneSlot())},
         Nodes,
         0,
         ""},
        {"50,000 stitched doors in one bucket of an identity hash",
         {Write(StitchIndex, StitchesInOneBucket())},
         StitchIndex,
         100000,
         StitchIndex + ":2: stitched door 85229 of node 0x00000000: the node is not a node of "
                       "region 'region_1'"},
        {"4 MB of '{' in a node list: two faults a brace",
         {Write(Nodes, Repeated("{", 4 << 20))},
         Nodes,
         GasDeepestBlock + 3,
         Nodes + ":1: a '{' without a block header before it"},
        {"2 MB of '}' in a node list: a fault a byte",
         {Write(Nodes, Repeated("}", 2 << 20))},
         Nodes,
         (2u << 20) + 1,
         Nodes + ":1: a '}' that closes no block"},
    };
    // Each case starts from a fresh copy of the golden map, because the previous case has
    // rewritten these same files.
    for (const auto& c : cases) {
        fs::remove_all(Map);
        SetUp();
        for (const Change& change : c.Changes)
            Apply(change);
        // Problems of the other files that follow from the fault, such as the
        // nodes an index lists that the node list lost, are left aside.
        const MapCheck check = Check();
        // Only lines of the named file are compared, because its loss also produces problems in
        // other files, such as an index that lists nodes which are no longer there.
        std::vector<std::string> lines;
        for (const MapProblem& problem : check.Problems)
            if (problem.File == c.File)
                lines.push_back(ProblemLine(problem));
        // At most ProblemsKeptPerFile lines are told for a file, plus one summary line for the
        // rest. This bound is what keeps gigabytes of problems from being built.
        EXPECT_LE(lines.size(), ProblemsKeptPerFile + 1) << c.Fault;
        if (c.Count == 0) {
            EXPECT_EQ(lines, std::vector<std::string>{}) << c.Fault;
            continue;
        }
        ASSERT_FALSE(lines.empty()) << c.Fault;
        EXPECT_EQ(lines.front(), c.First) << c.Fault;
        // The summary reports the problems that were counted but not told. For example, 2 MB of
        // '}' gives 2,097,153 problems; if 1000 are kept, as the comment above says, the last line
        // reads "and 2,096,153 more problems in this file".
        const std::size_t more = c.Count - std::min(c.Count, ProblemsKeptPerFile);
        if (more > 0)
            EXPECT_EQ(lines.back(), c.File + ": and " + std::to_string(more) +
                                        (more == 1 ? " more problem" : " more problems") +
                                        " in this file")
                << c.Fault;
        else
            EXPECT_EQ(lines.size(), c.Count) << c.Fault;
    }
}

// 500,000 stitched doors of the last of 2,000 regions: a check that looked
// for each stitch's region among all of them took a billion steps.
TEST_F(MapCheckTest, ManyRegionsAndStitchesAreCheckedWithinBounds) {
    // Without the golden region, the map has only the 2,000 regions written below.
    fs::remove_all(fs::path(Map) / "regions");
    for (std::uint32_t r = 1; r <= 2000; ++r) {
        // The folders are named r10001 to r12000, and region r has guid r, scid_range r and the
        // single node 0x01000000 + r, so guids, scid ranges and nodes never clash.
        const std::string folder = "regions/r" + std::to_string(10000 + r) + "/";
        Apply(Write(folder + "main.gas", "[t:region,n:region]{x guid = " + HexText(r) +
                                             ";i scid_range = " + std::to_string(r) + ";}"));
        Apply(Write(folder + "terrain_nodes/nodes.gas",
                    NodeList("[t:snode,n:" + HexText(0x01000000 + r) + "]{}")));
    }
    // Each door leads to itself, and so back.
    Apply(Write(StitchIndex, "[stitch_index]{[t:stitch_index,n:0x000007D0]{\n" +
                                 Repeated("* = 0x010007D0,1,0x010007D0,1;\n", 500000) + "}}\n"));
    const MapCheck check = Check();
    EXPECT_EQ(check.NotAMap, "");
    // Each region lacks its objects and its indexes; the start positions
    // name a node of the golden map.
    EXPECT_EQ(check.Count, 2000u * 3 + 2);
}

// A stop asked for ends the check between files or within a long loop, and
// nothing of it is told.
TEST_F(MapCheckTest, StopEndsTheCheck) {
    // One long file of 2,097,152 stray '}', so that the check spends a long loop inside a single
    // file, where a stop must also be asked for.
    Apply(Write(Nodes, Repeated("}", 2 << 20)));
    // The callback answers yes on call number stopAt. The check must not ask again after that,
    // must report Stopped, and must keep neither problems nor counts from the part it did finish.
    for (const int stopAt : {1, 2, 5, 50}) {
        int asked = 0;
        const MapCheck check = CheckMap(Map, SystemFiles(), [&] { return ++asked >= stopAt; });
        EXPECT_TRUE(check.Stopped) << stopAt;
        EXPECT_EQ(asked, stopAt) << "asked again once it said so";
        EXPECT_EQ(check.Problems, std::vector<MapProblem>{}) << stopAt;
        EXPECT_EQ(check.Count, 0u) << stopAt;
    }
    int asked = 0;
    // The callback never says yes, because asked only grows. More than 50 calls on a map of this
    // size show that the check asks while working through the long file, not only between files.
    const MapCheck whole = CheckMap(Map, SystemFiles(), [&] { return ++asked < 0; });
    EXPECT_FALSE(whole.Stopped);
    EXPECT_GT(asked, 50) << "asked within the long file too";
}

} // namespace
