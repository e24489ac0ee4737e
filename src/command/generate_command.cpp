#include "command/generate_command.h"

#include "command/map_place.h"
#include "command/map_swap.h"
#include "command/plan_map.h"
#include "command/request_size.h"
#include "command/stoppable_files.h"
#include "map/generate.h"
#include "map/whole_number.h"
#include "map/world.h"
#include "terrain/relief_nodes.h"
#include "terrain/terrain_plan.h"
#include "writer/gas_text_check.h"
#include "writer/map_files.h"
#include "writer/map_tree.h"
#include "writer/node_list.h"
#include "writer/object_files.h"
#include "writer/region_files.h"
#include "writer/write_log.h"
#include "writer/write_queue.h"

#include <new>
#include <stdexcept>

namespace {

// The files of a map being built, named as the user will find them.
std::string AsPlaced(const std::string& path, const std::string& build,
                     const std::string& mapFolder) {
    return path.starts_with(build) ? mapFolder + path.substr(build.size()) : path;
}

void WriteTree(const MapTexts& texts, const TRegionList& regions,
               const std::vector<TBorder>& borders, WriteQueue& out) {
    WriteMapFiles(texts, regions, borders, out);
    for (int r = 0; r < regions.Count(); ++r) {
        const TRegion& region = regions.GetRegion(r);
        WriteRegionFiles(texts, region, r + 1, borders, out);
        const std::string folder = RegionFolder(texts, region);
        WriteObjectFiles(region, r + 1, folder, out);
        WriteNodeList(region, r + 1, folder, out);
    }
}

// Every region gets the size typed in, stored as it is read.
void SizeRegions(TRegionList& regions, const GenerateInputs& inputs) {
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        region.Height = ParseWholeNumber(inputs.HeightText);
        region.Width = ParseWholeNumber(inputs.WidthText);
    }
}

// Everything the inputs can fail on, checked before anything is planned, so
// a bad size or an empty type list costs nothing.
void CheckInputs(TRegionList& regions, const GenerateInputs& inputs, const MapRequest& request) {
    SizeRegions(regions, inputs);
    CheckMapRequest(request);
    CheckGasTexts(inputs.Texts, regions);
    CheckRegionFolderNames(regions);
}

// Where the map goes, and every folder and file the run makes there.
struct Destination {
    MapPlace Place;
    std::vector<TreeEntry> Tree;
};

// Looks at the map folder, the paths the map will take in it and the room
// the run needs, before anything is planned.
Destination CheckDestination(const TRegionList& regions, const GenerateInputs& inputs,
                             GenerateServices& services, GenerateSummary& summary) {
    const bool pieces = HasRelief(inputs.Relief) || WorldUsesKit(regions);
    const RequestSize size = EstimateRequest(regions, pieces);
    const std::string& folder = inputs.Texts.MapFolder;
    if (folder.empty()) {
        // Memory too small for the map says so first, as it does for any folder.
        CheckRequestFits(size, std::string(), services.Files);
        throw std::runtime_error("Unable to create directory");
    }
    Destination destination{FindMapPlace(folder, services.Files), MapTree(regions)};
    // An earlier run ended between the two steps of replacing this map
    // left it without its folder: that comes first.
    summary.Recovered = RecoverMap(destination.Place, services.Files, services.StopRequested);
    if (!summary.Recovered.empty())
        destination.Place = FindMapPlace(folder, services.Files);
    CheckTreePaths(destination.Place, destination.Tree, services.Files);
    CheckRequestFits(size, destination.Place.MapsFolder, services.Files);
    return destination;
}

// Gives back what a run generated.
void DropGenerated(TRegionList& regions) {
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        region.Nodes.Clear();
        region.Objects.clear();
        region.Objects.shrink_to_fit();
    }
}

// Builds every region's nodes and objects from its layout, drawing the
// nodes' GUIDs region by region, and on a plan with pieces the pieces' nodes
// over the grids. Returns the world's stitched borders.
std::vector<TBorder> BuildNodes(TRegionList& regions, int columns, const MapPlan& plan,
                                const ThemeTypes& types, NodeGuids& guids,
                                const std::function<bool()>& stop) {
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        const ThemeTypeLists& lists = ListsOf(types, region);
        BuildRegion(region, plan.Layouts[static_cast<std::size_t>(r)],
                    {guids, *lists.Rocks, *lists.Trees, *lists.Foliage, stop});
    }
    if (!plan.Terrain.HasPieces())
        return WorldBorders(regions, columns);
    ThrowIfStopped(stop);
    BuildReliefNodes(plan.Terrain, regions);
    return ReliefBorders(plan.Terrain, regions);
}

// The plan's figures: its nodes (a grid node, or with pieces a piece, each),
// objects and relief.
void CountPlan(const MapPlan& plan, const TRegionList& regions, GenerateSummary& summary) {
    summary.Objects = plan.Objects;
    summary.NotPlaced = plan.NotPlaced;
    if (plan.Terrain.HasPieces()) {
        summary.Nodes = static_cast<std::int64_t>(plan.Terrain.Pieces.size());
    } else {
        for (int r = 0; r < regions.Count(); ++r)
            summary.Nodes += std::int64_t{regions.GetRegion(r).Height} * regions.GetRegion(r).Width;
    }
    if (!plan.Terrain.Flat())
        summary.Relief = plan.Terrain.Figures();
}

// Plans the map and builds its nodes from the plan. Returns the world's
// stitched borders.
std::vector<TBorder> GenerateWorld(TMap& map, const MapRequest& request, GenerateServices& services,
                                   GenerateSummary& summary) {
    // What an earlier run generated goes first, so that its memory is there
    // for this one.
    DropGenerated(map.Regions);
    try {
        const MapPlan plan = PlanMap(request, services.Random);
        NodeGuids guids(services.Guids);
        std::vector<TBorder> borders = BuildNodes(map.Regions, map.WorldColumns, plan,
                                                  request.Types, guids, services.StopRequested);
        CountPlan(plan, map.Regions, summary);
        return borders;
    } catch (const std::bad_alloc&) {
        // However far it got, the message is the one a region too large for
        // the memory gives, and the memory goes back at once.
        DropGenerated(map.Regions);
        throw std::runtime_error(NoMemoryText(map.Regions.GetRegion(0)));
    }
}

// Writes the whole tree into the run's build folder. Fails, naming the
// first file that could not be written where the user will look for it,
// with WriteFailure.
void WriteStaged(const StagedMap& staged, const MapPlace& place, MapTexts texts,
                 const TRegionList& regions, const std::vector<TBorder>& borders,
                 FileSystem& files) {
    texts.MapFolder = staged.Folder();
    WriteLog log;
    {
        // Formatting here while the queue's thread writes; the queue is done
        // with the files before the map is put in place or removed. The
        // build folder is the run's own, so each file is made in place.
        WriteQueue out(files, log, FileTarget::New);
        WriteTree(texts, regions, borders, out);
        out.Finish();
    }
    if (!log.Ok()) {
        log.FirstPath = AsPlaced(log.FirstPath, staged.Folder(), place.MapFolder);
        throw WriteFailure(log.Message());
    }
}

// Puts the map written in place of the map folder, unless the run was
// stopped while it was written.
void PutMapInPlace(StagedMap& staged, const std::vector<TreeEntry>& tree,
                   GenerateServices& services, GenerateSummary& summary) {
    if (services.StopRequested())
        throw WriteFailure(StoppedReason);
    Placement placed = staged.PutInPlace(tree, services.Time.LocalTimeStamp());
    summary.Backup = std::move(placed.Backup);
    summary.RemovedBackups = std::move(placed.RemovedBackups);
    if (!placed.Recovered.empty())
        summary.Recovered = std::move(placed.Recovered);
}

} // namespace

GenerateSummary RunGenerate(TMap& map, const GenerateInputs& inputs, GenerateServices& services) {
    const std::int64_t start = services.Time.MonotonicMilliseconds();
    TRegionList& regions = map.Regions;
    // The request reads the regions as CheckInputs sizes them.
    const MapRequest request{.Regions = regions,
                             .Columns = map.WorldColumns,
                             .Types = inputs.Types,
                             .Layout = inputs.Layout,
                             .Relief = inputs.Relief,
                             .Stop = services.StopRequested};
    CheckInputs(regions, inputs, request);
    GenerateSummary summary;
    const Destination destination = CheckDestination(regions, inputs, services, summary);
    const std::vector<TBorder> borders = GenerateWorld(map, request, services, summary);

    StoppableFiles files(services.Files, services.StopRequested);
    StagedMap staged(destination.Place, files, services.StopRequested);
    WriteStaged(staged, destination.Place, inputs.Texts, regions, borders, files);
    PutMapInPlace(staged, destination.Tree, services, summary);

    summary.Regions = regions.Count();
    for (int r = 0; r < regions.Count(); ++r)
        summary.Themes.emplace_back(regions.GetRegion(r).Name, regions.GetRegion(r).Theme);
    summary.ElapsedMilliseconds = services.Time.MonotonicMilliseconds() - start;
    return summary;
}
