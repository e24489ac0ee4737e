#include "form/form_preview.h"

#include "form/main_form.h"
#include "map/layout.h"
#include "map/whole_number.h"
#include "preview/render_preview.h"
#include "terrain/terrain_plan.h"

#include <vector>

FormPreview DrawFormPreview(const TMainForm& form, int maxSide) {
    return DrawFormPreview(form, form.Random.State, maxSide);
}

FormPreview DrawFormPreview(const TMainForm& form, std::uint32_t seed, int maxSide) {
    const TRegionList& regions = form.CurrentMap->Regions;
    const std::int32_t height = ParseWholeNumber(form.edtRegionHeight.Text());
    const std::int32_t width = ParseWholeNumber(form.edtRegionWidth.Text());
    RandomSource random(seed);
    // Each region is laid out with its own theme's type lists.
    const auto sourcesFor = [&](RegionTheme theme) {
        const ThemeTypeLists lists = form.TypesOf(theme);
        return LayoutSources{random, *lists.Rocks, *lists.Trees, *lists.Foliage, form.Layout};
    };
    // Every region is checked before the first is laid out, as Generate does.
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
        CheckCanLayOut(copy, sourcesFor(copy.Theme));
    }
    FormPreview preview;
    // The relief is planned from the random state before any region is
    // laid out, as Generate plans it.
    preview.Relief = PlanTerrain(
        {form.CurrentMap->WorldColumns, regions.Count(), width, height, WorldUsesKit(regions)},
        form.Relief, random);
    std::vector<RegionLayout> world;
    world.reserve(sized.size());
    // One landscape, as Generate lays the regions out.
    Landscape landscape{NodeCentre(preview.Relief.StartI, preview.Relief.StartJ)};
    RegionGround ground;
    for (std::size_t r = 0; r < sized.size(); ++r) {
        LayoutSources sources = sourcesFor(sized[r].Theme);
        if (!preview.Relief.Flat())
            ground = GroundOf(preview.Relief, static_cast<int>(r));
        ground.Origin =
            RegionOrigin(static_cast<int>(r), form.CurrentMap->WorldColumns, width, height);
        ground.World = &landscape;
        sources.Ground = &ground;
        world.push_back(LayOut(sized[r], sources));
        preview.Objects += static_cast<std::int64_t>(world.back().Objects.size());
        preview.NotPlaced += world.back().NotPlaced;
    }
    preview.Image = RenderPreview(world, preview.Relief, maxSide);
    return preview;
}
