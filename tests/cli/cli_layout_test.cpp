/*
 * Runs the command line in this process on small seeded maps and checks that the PNG preview
 * agrees with the map files the same run writes. Object blocks are parsed from non_interactive.gas
 * and placed on the node grid from nodes.gas, and the pixel at each object's centre must carry its
 * kind's colour or a colour drawn over it. Other tests compare a preview-only picture byte for
 * byte with a full run's picture, and check the summary lines, the nine-picture variations sheet,
 * the refusal of bad settings and the failure to write a picture. Arguments are built from the
 * shared Natural list with With, pictures are read back with DecodePng, and the written text is
 * parsed with strict regexes, so a change in the block layout or the CRLF line ends fails the
 * parse rather than going unseen.
 */
#include "map/catalog.h"
#include "preview/preview_colours.h"
#include "preview/render_preview.h"

#include "cli_folder_test.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Natural layouts and their preview from the command line.
class CliLayoutTest : public CliFolderTest {
protected:
    // Lives in the fixture's temporary folder, and Google Test makes a new fixture for each test,
    // so no picture carries over between tests.
    std::string Picture = Temp / "layout.png";
};

// A small, crowded map with every setting on.
const std::vector<std::string> Natural = {
    "--seed",     "11", "--width",          "8",  "--height",   "8",  "--rocks",   "20",
    "--trees",    "60", "--foliage",        "40", "--clumping", "60", "--spacing", "2.5",
    "--clearing", "6",  "--size-variation", "25"};

// Takes the list by value so Natural itself is never changed; the extra options go at the end,
// e.g. With(Natural, {"--output", Map}) gives Natural's 20 strings followed by those two.
std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// A decoded PNG file: its size and its pixels.
struct Decoded {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;

    // Pixels are stored row by row, so (x, y) is at y * Width + x; there is no bounds check, so
    // callers must keep x in [0, Width) and y in [0, Height).
    Rgba At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

Decoded DecodePng(const std::string& path) {
    const std::string bytes = ReadFile(path);
    Decoded image;
    int channels = 0;
    // Asking for 4 channels makes stb_image hand back RGBA whatever the file holds; channels only
    // receives the file's own count. The unique_ptr frees the buffer with stbi_image_free on every
    // path out, the throw included.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &image.Width, &image.Height,
                              &channels, 4),
        stbi_image_free);
    // stb_image returns null for data it cannot decode, and stbi_failure_reason gives its short
    // reason.
    if (!pixels)
        throw std::runtime_error(path + " is no PNG file: " + stbi_failure_reason());
    // Each pixel's four bytes become one Rgba, in the order they appear in the buffer.
    for (int k = 0; k < image.Width * image.Height; ++k)
        image.Pixels.push_back({pixels.get()[4 * k], pixels.get()[4 * k + 1],
                                pixels.get()[4 * k + 2], pixels.get()[4 * k + 3]});
    return image;
}

// One object block of non_interactive.gas as the world editor writes it: the
// [aspect] block, when there is one, comes before [placement].
const std::regex
    ObjectBlock("\\[t:([a-z_0-9]+),n:0x[0-9A-F]{8}\\]\r\n\\{\r\n"
                "(\t\\[aspect\\]\r\n\t\\{\r\n\t\tf scale_multiplier = ([0-9.]+);\r\n\t\\}\r\n)?"
                "\t\\[placement\\]\r\n\t\\{\r\n\t\tq orientation = [-0-9.E,]+;\r\n"
                "\t\tp position = (-?[0-9.]+),0,(-?[0-9.]+),(0x[0-9A-F]{8});\r\n\t\\}\r\n\\}\r\n");

// Filled from ObjectBlock's groups: the template from group 1, the scale from group 3 (group 2 is
// the whole optional [aspect] block), the position from groups 4 and 5, and the node id from group
// 6.
struct WrittenObject {
    std::string Template;
    std::string Scale; // empty without an [aspect] block
    // Metres from the centre of the object's node, along the node grid's two axes; the tests add
    // them to the node's centre.
    double X = 0, Z = 0;
    std::string Node;
};

// Every object block, checked whole: any text between blocks fails.
std::vector<WrittenObject> ReadObjects(const std::string& text) {
    std::vector<WrittenObject> objects;
    // Parsing starts at the first character, so text that comes before the first block also fails;
    // an empty text gives no objects.
    auto at = text.cbegin();
    std::smatch m;
    while (at != text.cend()) {
        // match_continuous makes the block start exactly at at, so stray text between blocks
        // cannot be skipped over by the search.
        if (!std::regex_search(at, text.cend(), m, ObjectBlock,
                               std::regex_constants::match_continuous))
            throw std::runtime_error("not an object block: " + std::string(at, at + 80));
        // An unmatched group 3 converts to an empty string, which is how Scale ends up empty when
        // there is no [aspect] block.
        objects.push_back({m[1], m[3], std::stod(m[4]), std::stod(m[5]), m[6]});
        // Moves on to the first character after this block; the loop ends only once the whole text
        // has been matched block by block.
        at = m[0].second;
    }
    return objects;
}

// The grid position of every node, from the node list's order: the first
// index outermost.
std::map<std::string, std::pair<int, int>> NodePlaces(const std::string& nodes, int height) {
    // Built once for all calls; the group captures the node's hex id, which object positions refer
    // to.
    static const std::regex node("\\[t:snode,n:(0x[0-9A-F]{8})\\]");
    std::map<std::string, std::pair<int, int>> places;
    int k = 0;
    for (auto it = std::sregex_iterator(nodes.begin(), nodes.end(), node);
         it != std::sregex_iterator(); ++it, ++k)
        places[(*it)[1]] = {k / height, k % height};
    return places;
}

TEST_F(CliLayoutTest, PreviewShowsTheMapThatIsWritten) {
    const CliRun run = Run(With(Natural, {"--output", Map, "--preview", Picture}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.ends_with("\nOutput: " + Map + "\nPreview: " + Picture + "\n")) << run.Out;

    const Decoded image = DecodePng(Picture);
    // 8 nodes of 4 m make 32 m, and 32 m at 8 pixels a metre is 256 pixels.
    ASSERT_EQ(image.Width, 256) << "8 nodes of 4 m at 8 pixels a metre";
    ASSERT_EQ(image.Height, 256);

    const std::vector<WrittenObject> objects =
        ReadObjects(ReadFile(Map + "/regions/region_1/objects/non_interactive.gas"));
    // The count printed in the summary must equal the number of blocks actually written.
    EXPECT_NE(run.Out.find("\nObjects: " + std::to_string(objects.size()) + "\n"),
              std::string::npos);
    const auto places = NodePlaces(ReadFile(Map + "/regions/region_1/terrain_nodes/nodes.gas"), 8);
    ASSERT_EQ(places.size(), 64u);

    // What may show at an object's centre: its own colour, a kind drawn over
    // it, or the marks drawn over everything.
    const std::map<std::string, std::vector<Rgba>> kinds = {
        {"bush_", {PreviewColours::Foliage, PreviewColours::Rock, PreviewColours::Tree}},
        {"rock_", {PreviewColours::Rock, PreviewColours::Tree}},
        {"tree_", {PreviewColours::Tree}},
    };
    // Drawn over any object, so they are allowed at every object's centre.
    const std::vector<Rgba> marks = {PreviewColours::Start, PreviewColours::Clearing,
                                     PreviewColours::ScaleBar, PreviewColours::ScaleBack};
    std::size_t scaled = 0;
    for (const WrittenObject& object : objects) {
        const auto [i, j] = places.at(object.Node);
        // Node i starts at i * 4 m, its centre is 2 m further on, and the object's offset is added
        // before scaling by 8 pixels a metre; e.g. i = 3 and X = -0.6 gives (12 + 2 - 0.6) * 8 =
        // 107.2, floored to pixel 107.
        const int x = static_cast<int>(std::floor((i * 4 + 2 + object.X) * 8));
        const int y = static_cast<int>(std::floor((j * 4 + 2 + object.Z) * 8));
        std::vector<Rgba> allowed = marks;
        for (const auto& [prefix, colours] : kinds)
            if (object.Template.starts_with(prefix))
                allowed.insert(allowed.end(), colours.begin(), colours.end());
        // Only the centre pixel is checked, since neighbouring objects may cover the rest of an
        // object's shape.
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), image.At(x, y)), allowed.end())
            << object.Template << " at " << x << "," << y;

        // Only objects with an [aspect] block carry a scale to check.
        if (object.Scale.empty())
            continue;
        ++scaled;
        const double scale = std::stod(object.Scale);
        // The bounds of 0.75 and 1.25 match Natural's size variation of 25 %.
        EXPECT_GE(scale, 0.75) << object.Scale;
        EXPECT_LE(scale, 1.25) << object.Scale;
        // At most four characters, as in "1.25", so the scale is written with no more than two
        // decimals.
        EXPECT_LE(object.Scale.size(), 4u) << object.Scale << ": hundredths at most";
    }
    // Integer division: with 50 objects the limit is 45, so at least 46 of them must carry a
    // scale.
    EXPECT_GT(scaled, objects.size() * 9 / 10) << "all but the objects of their own size";

    // The check command reads back the folder that this run wrote.
    const CliRun check = Run({"check", Map});
    EXPECT_EQ(check.Out, "The map is sound.\n");
}

// Each region of a world of two themes is drawn with its own theme's types,
// where the run writes them.
TEST_F(CliLayoutTest, PreviewShowsEachRegionWithItsThemesTypes) {
    const CliRun run = Run(With(Natural, {"--world", "2x1", "--theme", "snow,desert", "--output",
                                          Map, "--preview", Picture}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const Decoded image = DecodePng(Picture);
    // The second region sits to the right of the first, so the width doubles to 512 while the
    // height stays 256.
    ASSERT_EQ(image.Width, 512) << "two regions of 8 nodes across at 8 pixels a metre";
    const std::vector<Rgba> marks = {PreviewColours::Start, PreviewColours::Clearing,
                                     PreviewColours::ScaleBar, PreviewColours::ScaleBack,
                                     PreviewColours::Border};
    for (const auto& [column, theme] :
         {std::pair{0, RegionTheme::Snow}, std::pair{1, RegionTheme::Desert}}) {
        // Region folders are numbered from 1, so column 0 is region_1.
        const std::string region = Map + "/regions/region_" + std::to_string(column + 1);
        const ThemePalette& palette = PaletteOf(theme);
        // A template's colour, and those of the kinds drawn over it.
        std::map<std::string, std::vector<Rgba>> colours;
        // Keyed by template rather than by prefix: a theme's foliage may be drawn over by that
        // same theme's rock and tree colours.
        for (const std::string& name : FoliageTypes(theme).DisplayNames())
            colours[FoliageTypes(theme).TemplateFor(name)] = {palette.Foliage, palette.Rock,
                                                              palette.Tree};
        for (const std::string& name : RockTypes(theme).DisplayNames())
            colours[RockTypes(theme).TemplateFor(name)] = {palette.Rock, palette.Tree};
        for (const std::string& name : TreeTypes(theme).DisplayNames())
            colours[TreeTypes(theme).TemplateFor(name)] = {palette.Tree};
        const std::vector<WrittenObject> objects =
            ReadObjects(ReadFile(region + "/objects/non_interactive.gas"));
        const auto places = NodePlaces(ReadFile(region + "/terrain_nodes/nodes.gas"), 8);
        ASSERT_EQ(places.size(), 64u);
        ASSERT_FALSE(objects.empty());
        for (const WrittenObject& object : objects) {
            // Stops the test at the first object whose template does not belong to the theme of
            // the region it was written into.
            ASSERT_TRUE(colours.contains(object.Template))
                << object.Template << " is no " << ThemeName(theme) << " type";
            const auto [i, j] = places.at(object.Node);
            // Each region is 8 nodes of 4 m, i.e. 32 m wide, so the second region's pixels start
            // 256 to the right.
            const int x = static_cast<int>(std::floor((column * 32 + i * 4 + 2 + object.X) * 8));
            const int y = static_cast<int>(std::floor((j * 4 + 2 + object.Z) * 8));
            std::vector<Rgba> allowed = marks;
            // The template was asserted present above, so operator[] here finds the entry and adds
            // none.
            allowed.insert(allowed.end(), colours[object.Template].begin(),
                           colours[object.Template].end());
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), image.At(x, y)), allowed.end())
                << object.Template << " at " << x << "," << y;
        }
    }
}

TEST_F(CliLayoutTest, PreviewOnlyDrawsTheSamePictureAndWritesNoMap) {
    const CliRun full = Run(With(Natural, {"--output", Map, "--preview", Picture}));
    ASSERT_EQ(full.Status, 0) << full.Err;
    std::smatch figures;
    // Takes the full run's object figures, together with the not-placed line when there is one, so
    // the preview-only run can be held to the same text.
    ASSERT_TRUE(std::regex_search(full.Out, figures,
                                  std::regex("Objects: [0-9]+\n"
                                             "(Objects not placed for lack of room: [0-9]+\n)?")));

    const std::string alone = Temp / "alone.png";
    const CliRun run = Run(With(Natural, {"--preview", alone, "--preview-only"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The same figures must come first, followed by the seed and the picture's path, with no
    // Output line.
    EXPECT_EQ(run.Out, figures.str() + "Seed: 11\nPreview: " + alone + "\n");
    EXPECT_EQ(ReadFile(alone), ReadFile(Picture)) << "the picture of the map a run writes";
    // The documents folder is never created, so no map was written there.
    EXPECT_FALSE(fs::exists(Documents)) << "no map";

    // Run copies Documents into the lambda at each call, so clearing it here makes the next run's
    // lambda return an empty string, the fixture's case of a system with no documents folder.
    Documents.clear();
    EXPECT_EQ(Run({"--preview", alone, "--preview-only"}).Status, 0)
        << "without a map no folder for it is needed";
}

TEST_F(CliLayoutTest, SummarySaysHowManyFoundNoRoom) {
    // A 2 x 2 map with a spacing of 4 m leaves too little room for every object, so some are
    // reported as not placed.
    const CliRun run = Run({"--width", "2", "--height", "2", "--spacing", "4", "--output", Map});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.Out, m,
                                  std::regex("\nObjects: ([0-9]+)\n"
                                             "Objects not placed for lack of room: ([0-9]+)\n")))
        << run.Out;
    // Placed and unplaced objects together must make the fixed total for these settings, so that
    // no object goes uncounted.
    EXPECT_EQ(std::stoi(m[1]) + std::stoi(m[2]), 170) << "the default coverages";

    const CliRun plain = Run({"--width", "2", "--height", "2", "--output", Temp / "plain"});
    // With the default spacing everything fits on the same map, and the not-placed line is left
    // out.
    EXPECT_EQ(plain.Out.find("not placed"), std::string::npos) << "the line shows only when needed";
}

TEST_F(CliLayoutTest, BadSettingsAreRefusedNamingTheOption) {
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"--clumping", "101"}, "The clumping must be from 0 to 100, not 101."},
        {{"--clumping", "lots"},
         "'lots' is not a valid clumping: give a whole number from 0 to 100"},
        {{"--spacing", "2,5"}, "'2,5' is not a valid spacing: give a number of metres such as 2.5"},
        {{"--spacing", "101"}, "The spacing must be from 0 to 100 metres, not 101."},
        {{"--clearing", "-3"}, "'-3' is not a valid clearing: give a number of metres such as 12"},
        {{"--size-variation", "$33"}, "The size variation must be from 0 to 50 %, not 51."},
        {{"--size-variation", "half"},
         "'half' is not a valid size variation: give a whole number of percent from 0 to 50"},
        {{"--relief", "101"}, "The relief must be from 0 to 100, not 101."},
        {{"--relief", "hills"}, "'hills' is not a valid relief: give a whole number from 0 to 100"},
        {{"--relief", "60", "--levels", "0"}, "The levels must be from 1 to 3, not 0."},
        {{"--levels", "4"}, "The levels must be from 1 to 3, not 4."},
        {{"--ramps", "0"}, "The ramps must be from 1 to 8, not 0."},
        {{"--ramps", "two"},
         "'two' is not a valid number of ramps: give a whole number from 1 to 8"},
        {{"--cliff-height", "6"}, "The cliff height must be 4, 8 or 12 metres, not 6."},
        {{"--cliff-height", "8m"}, "'8m' is not a valid cliff height: give 4, 8 or 12 metres"},
    };
    // Every case also asks for an output folder and a picture, so each refusal is shown to come
    // before anything is written: exit status 1, the message on stderr, nothing on stdout and
    // neither path created.
    for (const auto& c : cases) {
        const CliRun run = Run(With(c.Args, {"--output", Map, "--preview", Picture}));
        EXPECT_EQ(run.Status, 1) << c.Err;
        EXPECT_EQ(run.Err, "terrasow-cli: " + c.Err + "\n");
        EXPECT_EQ(run.Out, "");
        EXPECT_FALSE(fs::exists(Map)) << c.Err;
        EXPECT_FALSE(fs::exists(Picture)) << c.Err;
    }
}

// How many pixels of the picture have the colour.
std::size_t Count(const Decoded& image, Rgba colour) {
    // Counts only exact colour matches, so a pixel that was blended into another colour does not
    // count.
    return static_cast<std::size_t>(std::ranges::count(image.Pixels, colour));
}

// The README's relief: terraced hills over a world of four regions, the
// picture the very map that is written, which the check calls sound.
TEST_F(CliLayoutTest, ReliefIsShownAndWrittenSound) {
    const std::vector<std::string> relief = {"--relief", "60", "--levels", "3",  "--world", "2x2",
                                             "--width",  "24", "--height", "24", "--seed",  "5"};
    const CliRun run = Run(With(relief, {"--output", Map, "--preview", Picture}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::smatch figures;
    // The Mesas line is optional, so the regex accepts the summary with or without it.
    ASSERT_TRUE(std::regex_search(run.Out, figures,
                                  std::regex("\nPlateaus: ([0-9]+), every one reachable\n"
                                             "(Mesas: [0-9]+\n)?"
                                             "Cliff pieces: ([0-9]+)\nRamps: ([0-9]+)\n")))
        << run.Out;
    EXPECT_GT(std::stoi(figures[1]), 0) << "relief 60 raises some land";
    // At least as many ramps as plateaus, since the summary says every plateau is reachable.
    EXPECT_GE(std::stoi(figures[4]), std::stoi(figures[1])) << "a ramp up every plateau";

    const Decoded image = DecodePng(Picture);
    // Each relief colour must show up on at least one pixel of the picture.
    for (const auto& [colour, what] :
         {std::pair{PreviewColours::Levels[1], "the first level"},
          std::pair{PreviewColours::Lip, "cliffs' lips"}, std::pair{PreviewColours::Foot, "feet"},
          std::pair{PreviewColours::Ramp, "ramps"}, std::pair{PreviewColours::Arrow, "arrows"}})
        EXPECT_GT(Count(image, colour), 0u) << what;

    const std::string alone = Temp / "alone.png";
    const CliRun preview = Run(With(relief, {"--preview", alone, "--preview-only"}));
    ASSERT_EQ(preview.Status, 0) << preview.Err;
    EXPECT_EQ(ReadFile(alone), ReadFile(Picture)) << "the picture of the map a run writes";
    // The preview-only run prints the same relief figures even though it writes no map.
    EXPECT_NE(preview.Out.find(figures.str()), std::string::npos)
        << "the summary's figures without the map:\n"
        << preview.Out;
    EXPECT_EQ(Run({"check", Map}).Out, "The map is sound.\n");

    // No relief is the flat map's picture, whatever the other settings.
    const std::string flat = Temp / "flat.png";
    const std::string plain = Temp / "plain.png";
    // With relief 0, the levels and the cliff height must leave the picture byte for byte the same
    // as one drawn without them.
    ASSERT_EQ(Run(With(Natural, {"--relief", "0", "--levels", "3", "--cliff-height", "12",
                                 "--preview", flat, "--preview-only"}))
                  .Status,
              0);
    ASSERT_EQ(Run(With(Natural, {"--preview", plain, "--preview-only"})).Status, 0);
    EXPECT_EQ(ReadFile(flat), ReadFile(plain));
}

// Nine maps with the seeds New seed would draw, on one sheet in rows of
// three, the seeds printed in the sheet's order; no map.
TEST_F(CliLayoutTest, VariationsWriteASheetOfNineAndTheirSeeds) {
    const std::string sheet = Temp / "nine.png";
    const CliRun run = Run({"--width", "10", "--height", "10", "--trees", "60", "--relief", "50",
                            "--variations", sheet});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The nine seeds are printed one per line, in the sheet's order.
    EXPECT_EQ(run.Out, "1\n2\n3\n4\n5\n6\n7\n8\n9\n");
    EXPECT_FALSE(fs::exists(Documents)) << "no map";
    const Decoded image = DecodePng(sheet);
    // 10 nodes of 4 m at 8 pixels a metre make 320 pixels.
    const int side = 320;
    const int cellHeight = side + 8 + 10; // the picture, a margin and the label
    // Three pictures and four 8-pixel gaps, counting both outer margins: 3 * 320 + 32 = 992 wide,
    // and 3 * 338 + 32 = 1046 high.
    EXPECT_EQ(image.Width, 3 * side + 4 * 8);
    EXPECT_EQ(image.Height, 3 * cellHeight + 4 * 8);
    for (int k = 0; k < 9; ++k) {
        // k % 3 gives the column and k / 3 the row; e.g. k = 4 is at left 8 + 328 = 336 and top 8
        // + 346 = 354.
        const int left = 8 + k % 3 * (side + 8);
        const int top = 8 + k / 3 * (cellHeight + 8);
        EXPECT_NE(image.At(left, top), PreviewColours::ScaleBack)
            << "picture " << k << " fills its cell: 10 x 10 nodes at 8 px/m";
        // The bottom-right pixel is not background either, so the picture fills all 320 x 320
        // pixels of its cell.
        EXPECT_NE(image.At(left + side - 1, top + side - 1), PreviewColours::ScaleBack);
        EXPECT_EQ(image.At(left - 1, top), PreviewColours::ScaleBack) << "the margin";
        bool labelled = false;
        // The strip between the picture and the next cell must contain at least one ScaleBar
        // pixel, which is where the seed's label is drawn.
        for (int y = top + side; y < top + cellHeight; ++y)
            for (int x = left; x < left + side; ++x)
                labelled = labelled || image.At(x, y) == PreviewColours::ScaleBar;
        EXPECT_TRUE(labelled) << "picture " << k << "'s seed under it";
    }

    // --quiet leaves the sheet's seeds unprinted.
    EXPECT_EQ(Run({"--width", "8", "--height", "6", "--quiet", "--variations", sheet}).Out, "");
    for (const std::string& other :
         {std::string("--preview"), std::string("--seed"), std::string("--save-settings")}) {
        // Each of these options is given the value "1" alongside --variations, and must be refused
        // as a usage error, with a status other than 0 and 1.
        const CliRun both = Run({"--variations", sheet, other, "1"});
        EXPECT_NE(both.Status, 0) << other << " asks for what the sheet does not make";
        EXPECT_NE(both.Status, 1) << "a usage error, not a failed run";
    }
    const std::string nowhere = Temp / "missing/nine.png";
    // The picture's parent folder does not exist, so writing the sheet fails.
    const CliRun lost = Run({"--width", "8", "--height", "6", "--variations", nowhere});
    EXPECT_EQ(lost.Status, 1);
    EXPECT_TRUE(lost.Err.starts_with("terrasow-cli: could not write the preview " + nowhere))
        << lost.Err;
    // The seeds are printed only once the sheet has been written.
    EXPECT_EQ(lost.Out, "") << "no seeds for a sheet that was not written";
}

TEST_F(CliLayoutTest, PreviewThatCannotBeWrittenFailsTheRun) {
    const std::string nowhere = Temp / "missing/layout.png";
    const CliRun run =
        Run({"--width", "2", "--height", "2", "--preview", nowhere, "--preview-only"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.starts_with("terrasow-cli: could not write the preview " + nowhere + ": "))
        << run.Err;
    // Something must follow the colon, namely the system's reason for the failed write.
    EXPECT_GT(run.Err.size(),
              ("terrasow-cli: could not write the preview " + nowhere + ": \n").size())
        << "the system's reason";
    EXPECT_EQ(run.Out, "");

    // --preview-only on its own, with no --preview, is refused as a usage error rather than as a
    // failed run.
    const CliRun lone = Run({"--preview-only"});
    EXPECT_NE(lone.Status, 0) << "--preview-only needs --preview";
    EXPECT_NE(lone.Status, 1) << "a usage error, not a failed run";
}

} // namespace
