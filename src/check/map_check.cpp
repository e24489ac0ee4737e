#include "check/map_check.h"

#include "check/index_checks.h"
#include "check/link_checks.h"
#include "check/map_folder.h"
#include "check/node_table.h"
#include "check/object_checks.h"

MapCheck CheckMap(const std::string& folder, FileSystem& files) {
    ProblemList problems;
    const MapReading reading = ReadMapFolder(folder, files, problems);
    if (!reading.NotAMap.empty())
        return {reading.NotAMap, {}};
    const MapFacts& map = reading.Facts;
    const NodeTable nodes(map, problems);
    CheckRegions(map, problems);
    CheckDoors(map, nodes, problems);
    CheckTargetNodes(map, nodes, problems);
    CheckStartPositions(map, nodes, problems);
    CheckStitches(map, nodes, problems);
    CheckObjects(map, nodes, problems);
    CheckIndexes(map, problems);
    return {{}, std::move(problems).Sorted()};
}
