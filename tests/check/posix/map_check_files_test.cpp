/*
 * Checks, on a POSIX system, what the map check does with whatever stands at a gas file's path in
 * a copy of the golden map. A pipe, a link to an endless device or a sparse file past the size
 * limit must each give exactly one problem line, naming the file and the reason. A link to a
 * regular file is followed, and the map then shows no problems. Each case works on a fresh copy in
 * its own temporary folder.
 */
#include "check/map_check.h"
#include "check/map_folder.h"

#include "platform/file_system.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What stands where the check expects a gas file but is no file to read
// whole: each is refused at once and named, and what only it could decide
// is left unsaid.
TEST(MapCheckFiles, OnlyRegularFilesOfBoundedSizeAreRead) {
    // Both paths are relative to the map folder, as the expected problem lines name them.
    const std::string nodes = "regions/region_1/terrain_nodes/nodes.gas";
    const std::string objects = "regions/region_1/objects/non_interactive.gas";
    const struct {
        const char* Why;
        std::string File;
        void (*Make)(const fs::path&);
        std::string Reason;
    } cases[] = {
        {"a pipe, whose opening would wait for a writer for ever", nodes,
         [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, NotAFileReason},
        {"a pipe where a region's lights belong, which the region need not have",
         "regions/region_1/lights/lights.gas",
         [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, NotAFileReason},
        {"a link to /dev/zero, which never ends", objects,
         [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, NotAFileReason},
        {"a link to /dev/urandom", objects,
         [](const fs::path& path) { fs::create_symlink("/dev/urandom", path); }, NotAFileReason},
        {"a file past the limit, made sparse so that it costs no disk", nodes,
         [](const fs::path& path) {
             { std::ofstream(path.string()).put(' '); }
             // One byte past LargestMapFile is already refused, so the limit is tested at its very
             // edge.
             fs::resize_file(path, LargestMapFile + 1);
         },
         TooLargeReason(LargestMapFile)},
    };
    for (const auto& c : cases) {
        // A fresh temporary folder for each case keeps one case's pipe or link from reaching the
        // next.
        TempFolder temp;
        const std::string map = temp / "map";
        fs::copy(TERRASOW_GOLDEN_MAP, map, fs::copy_options::recursive);
        const fs::path path = fs::path(map) / c.File;
        // The copied file is removed first, since mkfifo and create_symlink both fail on a path
        // that already exists.
        fs::remove(path);
        c.Make(path);
        std::vector<std::string> lines;
        for (const MapProblem& problem : CheckMap(map, SystemFiles()).Problems)
            lines.push_back(ProblemLine(problem));
        // Exactly one line is expected: the refused file is named, and nothing that depends on
        // reading its contents is reported.
        EXPECT_EQ(lines, std::vector<std::string>{c.File + ": cannot be read: " + c.Reason})
            << c.Why;
    }
}

// A link to a regular file is read through.
TEST(MapCheckFiles, ALinkToAFileIsRead) {
    TempFolder temp;
    const std::string map = temp / "map";
    fs::copy(TERRASOW_GOLDEN_MAP, map, fs::copy_options::recursive);
    const fs::path nodes = fs::path(map) / "regions/region_1/terrain_nodes/nodes.gas";
    // The real file is moved out of the map folder, so the link is the only way to its contents;
    // no problems means the link was followed.
    fs::rename(nodes, temp / "nodes.gas");
    fs::create_symlink(temp / "nodes.gas", nodes);
    EXPECT_EQ(CheckMap(map, SystemFiles()).Problems, std::vector<MapProblem>{});
}

} // namespace
