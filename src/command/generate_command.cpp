#include "command/generate_command.h"

#include "command/map_place.h"
#include "command/map_swap.h"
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

#include <algorithm>
#include <new>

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

// What the region is generated from: its own theme's type lists. Fails,
// naming the region, when its theme is none or its lists were not given.
GenerateSources SourcesFor(const TRegion& region, const GenerateInputs& inputs,
                           GenerateServices& services, NodeGuids& guids) {
    const auto theme = static_cast<std::size_t>(region.Theme);
    if (theme >= inputs.Types.size())
        throw std::invalid_argument("Region '" + region.Name + "' has no theme");
    const ThemeTypeLists& lists = inputs.Types[theme];
    if (!lists.Rocks || !lists.Trees || !lists.Foliage)
        throw std::invalid_argument("No type lists were given for the " +
                                    std::string(ThemeName(region.Theme)) + " theme of region '" +
                                    region.Name + "'");
    GenerateSources sources{services.Random, guids,          *lists.Rocks,
                            *lists.Trees,    *lists.Foliage, inputs.Layout};
    sources.Stop = services.StopRequested;
    return sources;
}

// Plans the world's relief and generates every region on it, adding the
// nodes, objects and relief figures to the summary. The relief is drawn
// once for the whole world, before any region, so hills run across
// borders; a flat map draws nothing for it, unless a themed region puts the
// world on the generic kit. Returns the world's stitched borders.
std::vector<TBorder> GenerateWorld(TRegionList& regions, int columns, const GenerateInputs& inputs,
                                   GenerateServices& services, NodeGuids& guids,
                                   GenerateSummary& summary) {
    const TerrainPlan plan = PlanTerrain({columns, regions.Count(), regions.GetRegion(0).Width,
                                          regions.GetRegion(0).Height, WorldUsesKit(regions)},
                                         inputs.Relief, services.Random, services.StopRequested);
    // The regions are one landscape: one forest field across their borders,
    // one clearing round the map's start.
    Landscape landscape{NodeCentre(plan.StartI, plan.StartJ)};
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        GenerateSources sources = SourcesFor(region, inputs, services, guids);
        RegionGround ground;
        if (!plan.Flat())
            ground = GroundOf(plan, r);
        ground.Origin = RegionOrigin(r, columns, region.Width, region.Height);
        ground.World = &landscape;
        sources.Ground = &ground;
        summary.NotPlaced += Generate(region, sources);
        summary.Nodes += std::int64_t{region.Height} * region.Width;
        summary.Objects += static_cast<std::int64_t>(region.Objects.size());
    }
    if (!plan.HasPieces())
        return WorldBorders(regions, columns);
    ThrowIfStopped(services.StopRequested);
    BuildReliefNodes(plan, regions);
    summary.Nodes = static_cast<std::int64_t>(plan.Pieces.size());
    if (!plan.Flat())
        summary.Relief = ReliefFiguresOf(plan);
    return ReliefBorders(plan, regions);
}

// Gives back what a run that failed had generated.
void DropGenerated(TRegionList& regions) {
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        region.Nodes.Clear();
        region.Objects.clear();
        region.Objects.shrink_to_fit();
    }
}

} // namespace

GenerateSummary RunGenerate(TMap& map, const GenerateInputs& inputs, GenerateServices& services) {
    const std::int64_t start = services.Time.MonotonicMilliseconds();
    NodeGuids guids(services.Guids);
    TRegionList& regions = map.Regions;
    const int columns = map.WorldColumns;
    CheckWorldSize(columns, (regions.Count() + columns - 1) / std::max(columns, 1));
    CheckReliefSettings(inputs.Relief);

    // Every region gets the same size. All are checked before the first is
    // generated, so a bad size or an empty type list costs nothing.
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        region.Height = ParseWholeNumber(inputs.HeightText);
        region.Width = ParseWholeNumber(inputs.WidthText);
        CheckCanGenerate(region, SourcesFor(region, inputs, services, guids));
    }
    CheckGasTexts(inputs.Texts, regions);
    CheckRegionFolderNames(regions);
    const bool hasFolder = !inputs.Texts.MapFolder.empty();
    const bool pieces = HasRelief(inputs.Relief) || WorldUsesKit(regions);
    const std::vector<TreeEntry> tree = MapTree(regions);
    MapPlace place;
    GenerateSummary summary;
    if (hasFolder) {
        place = FindMapPlace(inputs.Texts.MapFolder, services.Files);
        // An earlier run ended between the two steps of replacing this map
        // left it without its folder: that comes first.
        summary.Recovered = RecoverMap(place, services.Files, services.StopRequested);
        if (!summary.Recovered.empty())
            place = FindMapPlace(inputs.Texts.MapFolder, services.Files);
        CheckTreePaths(place, tree, services.Files);
        CheckRequestFits(EstimateRequest(regions, pieces), place.MapsFolder, services.Files);
    } else {
        CheckRequestFits(EstimateRequest(regions, pieces), std::string(), services.Files);
    }

    std::vector<TBorder> borders;
    try {
        borders = GenerateWorld(regions, columns, inputs, services, guids, summary);
    } catch (const std::bad_alloc&) {
        // However far it got, the message is the one a region too large for
        // the memory gives, and the memory goes back at once.
        DropGenerated(regions);
        throw std::runtime_error(NoMemoryText(regions.GetRegion(0)));
    }
    if (!hasFolder)
        throw std::runtime_error("Unable to create directory");

    StoppableFiles files(services.Files, services.StopRequested);
    StagedMap staged(place, files, services.StopRequested);
    MapTexts texts = inputs.Texts;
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
    if (services.StopRequested())
        throw WriteFailure(StoppedReason);
    Placement placed = staged.PutInPlace(tree, services.Time.LocalTimeStamp());
    summary.Backup = std::move(placed.Backup);
    summary.RemovedBackups = std::move(placed.RemovedBackups);
    if (!placed.Recovered.empty())
        summary.Recovered = std::move(placed.Recovered);

    summary.Regions = regions.Count();
    for (int r = 0; r < regions.Count(); ++r)
        summary.Themes.emplace_back(regions.GetRegion(r).Name, regions.GetRegion(r).Theme);
    summary.ElapsedMilliseconds = services.Time.MonotonicMilliseconds() - start;
    return summary;
}
