#pragma once

#include "check/problem_list.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class FileSystem;

// What the check of a map folder found.
struct MapCheck {
    std::string NotAMap; // why the folder is no map; empty when it is one
    // Problems and notes by file, then by line: the first ProblemsKeptPerFile
    // found in each file, then a line that counts the others.
    std::vector<MapProblem> Problems;
    std::size_t Count = 0;     // every problem found, those only counted included
    std::size_t NoteCount = 0; // every note found, likewise
    // How many of each kind, the most frequent first.
    std::vector<KindCount> ProblemKinds;
    std::vector<KindCount> NoteKinds;
    bool Stopped = false; // the stop asked for came before the check ended
};

// Reads the map in folder through files (see ReadMapFolder for which files)
// and finds what would break it in the game or the world editor:
//   - a file or folder that cannot be read (only regular files of at most
//     LargestMapFile bytes are), and what the gas reader cannot read in a
//     file (a value cut short by a comment or a quote left open among them);
//     a block or a value the check needs that is missing, a number that is
//     none, or one beyond the range its value takes (a door's 2147483648, an
//     identifier's 0x100000000), which is out of range;
//   - a node that appears twice in the map;
//   - a door to a node that does not exist or lies in another region, or
//     whose far node has no door of the far door's number leading back; a
//     node with two doors of one number that lead to different places;
//   - a targetnode that is not a node of its region, a start position on a
//     node that does not exist;
//   - a stitched door of index/stitch_index.gas of a region the map does not
//     have or of a node not in that region, or that does not lead to a node
//     of the map, or is not listed back from the far side;
//   - a region's editor/stitch_helper.gas that stitches to a region the map
//     does not have, names a node not of its region, or lists a stitch
//     identifier that the region across the border does not list back;
//   - an object that appears twice in the map or stands on a node that is
//     not one of its region; one outside its region's scid_range is a note;
//   - two regions with one guid or one scid_range;
//   - a streamer index that misses a node or an object of its region, lists
//     one twice or one the region does not have, or lists an object on
//     another node than the one it stands on;
//   - a light of lights/lights.gas whose direction names a node that is not
//     one of its region, and two lights of one name in one region;
//   - what the pieces of the game's terrain kit tell (see CheckKit): an
//     unlisted mesh_guid, a link against the kit's door roles, a door graph
//     that does not close over the 4 m cells, two nodes on one cell.
// When a node list cannot be read, what only its nodes could decide is left
// unsaid. Each file is read through once, statement by statement, and
// nothing of its text is kept but the facts taken from it: time grows with
// the size of the map's files, and memory with what they name (nodes, doors,
// objects, index lines), whatever they hold. `stopRequested`, asked between
// files and every few thousand statements or steps of the long loops, ends
// the check early: it is then Stopped, with nothing else said. Throws nothing
// but std::bad_alloc.
MapCheck CheckMap(const std::string& folder, FileSystem& files,
                  const std::function<bool()>& stopRequested = {});
