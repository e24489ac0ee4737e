#include "command/generate_command.h"

#include "map/generate.h"
#include "map/whole_number.h"
#include "writer/gas_text_check.h"
#include "writer/map_files.h"
#include "writer/node_list.h"
#include "writer/object_files.h"
#include "writer/region_files.h"
#include "writer/write_log.h"

GenerateSummary RunGenerate(TMap& map, const GenerateInputs& inputs, GenerateServices& services) {
    const std::int64_t start = services.Time.MonotonicMilliseconds();
    NodeGuids guids(services.Guids);
    GenerateSources sources{services.Random, guids, *inputs.Rocks, *inputs.Trees, *inputs.Foliage};
    TRegionList& regions = map.Regions;

    // Every region gets the same size. All are checked before the first is
    // generated, so a bad size or an empty type list costs nothing.
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        region.Height = ParseWholeNumber(inputs.HeightText);
        region.Width = ParseWholeNumber(inputs.WidthText);
        CheckCanGenerate(region, sources);
    }
    CheckGasTexts(inputs.Texts, regions);

    GenerateSummary summary;
    for (int r = 0; r < regions.Count(); ++r) {
        TRegion& region = regions.GetRegion(r);
        Generate(region, sources);
        summary.Nodes += std::int64_t{region.Height} * region.Width;
        summary.Objects += static_cast<std::int64_t>(region.Objects.size());
    }

    WriteLog log;
    WriteMapFiles(inputs.Texts, regions, services.Files, log);
    for (int r = 0; r < regions.Count(); ++r) {
        const TRegion& region = regions.GetRegion(r);
        WriteRegionFiles(inputs.Texts, region, r + 1, services.Files, log);
        const std::string folder = RegionFolder(inputs.Texts, region);
        WriteObjectFiles(region, folder, services.Files, log);
        WriteNodeList(region, folder, services.Files, log);
    }
    if (!log.Ok())
        throw WriteFailure(log.Message());

    summary.Regions = regions.Count();
    summary.ElapsedMilliseconds = services.Time.MonotonicMilliseconds() - start;
    return summary;
}
