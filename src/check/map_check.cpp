/*
 * Runs the whole check of one map folder. The folder is read into facts, a node table is built
 * from them, and each checker then adds to one shared ProblemList in a fixed order. Counts, kinds
 * and the sorted problems are copied into the result only when no stop came.
 */
#include "check/map_check.h"

#include "check/index_checks.h"
#include "check/kit_checks.h"
#include "check/light_checks.h"
#include "check/link_checks.h"
#include "check/map_folder.h"
#include "check/node_table.h"
#include "check/object_checks.h"
#include "check/stitch_helper_checks.h"
#include "check/stop_test.h"

MapCheck CheckMap(const std::string& folder, FileSystem& files,
                  const std::function<bool()>& stopRequested) {
    const StopTest stop(stopRequested);
    MapCheck check;
    ProblemList problems;
    const MapReading reading = ReadMapFolder(folder, files, problems, stop);
    check.Stopped = stop();
    // A stopped check gives no reason for the folder not being a map.
    check.NotAMap = check.Stopped ? std::string() : reading.NotAMap;
    if (check.Stopped || !check.NotAMap.empty())
        return check;
    const MapFacts& map = reading.Facts;
    // Built once and shared by every check that looks nodes up.
    const NodeTable nodes(map, problems);
    CheckRegions(map, problems);
    CheckDoors(map, nodes, problems, stop);
    CheckTargetNodes(map, nodes, problems);
    CheckStartPositions(map, nodes, problems);
    CheckStitches(map, nodes, problems, stop);
    CheckStitchHelpers(map, nodes, problems, stop);
    CheckObjects(map, nodes, problems, stop);
    CheckIndexes(map, problems, stop);
    CheckLights(map, nodes, problems, stop);
    CheckKit(map, nodes, problems, stop);
    // A checker that sees the stop returns early, so the stop is asked again and a partial list is
    // never handed out.
    check.Stopped = stop();
    if (!check.Stopped) {
        check.Count = problems.Count();
        check.NoteCount = problems.NoteCount();
        check.ProblemKinds = problems.ProblemKinds();
        check.NoteKinds = problems.NoteKinds();
        // Sorted takes the list by move, so every count is read from it first.
        check.Problems = std::move(problems).Sorted();
    }
    return check;
}
