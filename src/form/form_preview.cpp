#include "form/form_preview.h"

#include "form/main_form.h"
#include "map/layout.h"
#include "map/whole_number.h"
#include "preview/render_preview.h"
#include "terrain/terrain_plan.h"

#include <functional>
#include <new>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

// What a region is laid out from: its own theme's type lists.
LayoutSources SourcesFor(const TMainForm& form, RegionTheme theme, RandomSource& random) {
    const ThemeTypeLists lists = form.TypesOf(theme);
    LayoutSources sources{random, *lists.Rocks, *lists.Trees, *lists.Foliage, form.Layout};
    sources.Stop = form.StopRequested();
    return sources;
}

// The regions at the size typed in, each checked before the first is laid
// out, as Generate checks them.
std::vector<TRegion> SizedRegions(const TMainForm& form, RandomSource& random) {
    const TRegionList& regions = form.CurrentMap->Regions;
    const std::int32_t height = ParseWholeNumber(form.edtRegionHeight.Text());
    const std::int32_t width = ParseWholeNumber(form.edtRegionWidth.Text());
    std::vector<TRegion> sized;
    sized.reserve(static_cast<std::size_t>(regions.Count()));
    for (int r = 0; r < regions.Count(); ++r) {
        const TRegion& region = regions.GetRegion(r);
        TRegion& copy = sized.emplace_back();
        copy.Name = region.Name;
        copy.RockCoverage = region.RockCoverage;
        copy.TreeCoverage = region.TreeCoverage;
        copy.FoliageCoverage = region.FoliageCoverage;
        copy.Theme = region.Theme;
        copy.Height = height;
        copy.Width = width;
        CheckCanLayOut(copy, SourcesFor(form, copy.Theme, random));
    }
    return sized;
}

FormPreview Draw(const TMainForm& form, std::span<const TRegion> sized, RandomSource& random,
                 int maxSide) {
    const int columns = form.CurrentMap->WorldColumns;
    const std::int32_t width = sized.front().Width;
    const std::int32_t height = sized.front().Height;
    const std::function<bool()>& stop = form.StopRequested();
    FormPreview preview;
    // The relief is planned from the random state before any region is
    // laid out, as Generate plans it.
    preview.Relief = PlanTerrain({columns, static_cast<std::int32_t>(sized.size()), width, height,
                                  WorldUsesKit(form.CurrentMap->Regions)},
                                 form.Relief, random, stop);
    std::vector<RegionLayout> world;
    world.reserve(sized.size());
    // One landscape, as Generate lays the regions out.
    Landscape landscape{NodeCentre(preview.Relief.StartI, preview.Relief.StartJ)};
    RegionGround ground;
    for (std::size_t r = 0; r < sized.size(); ++r) {
        LayoutSources sources = SourcesFor(form, sized[r].Theme, random);
        if (!preview.Relief.Flat())
            ground = GroundOf(preview.Relief, static_cast<int>(r));
        ground.Origin = RegionOrigin(static_cast<int>(r), columns, width, height);
        ground.World = &landscape;
        sources.Ground = &ground;
        world.push_back(LayOut(sized[r], sources));
        preview.Objects += static_cast<std::int64_t>(world.back().Objects.size());
        preview.NotPlaced += world.back().NotPlaced;
    }
    preview.Image = RenderPreview(world, preview.Relief, maxSide, stop);
    return preview;
}

} // namespace

FormPreview DrawFormPreview(const TMainForm& form, int maxSide) {
    return DrawFormPreview(form, form.Random.State, maxSide);
}

FormPreview DrawFormPreview(const TMainForm& form, std::uint32_t seed, int maxSide) {
    RandomSource random(seed);
    std::vector<TRegion> sized = SizedRegions(form, random);
    try {
        return Draw(form, sized, random, maxSide);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(NoMemoryText(sized.front()));
    }
}
