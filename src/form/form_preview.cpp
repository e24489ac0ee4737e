/*
 * Plans and draws the map the next Generate would write, reading the form but never changing it.
 * SizedRegions copies each region with the typed width and height. RequestOf gathers the world
 * columns, every theme's type lists, the layout, the relief and the stop check into a MapRequest.
 * DrawFormPreview plans that request with a local random source and renders the plan at the
 * requested side. Running out of memory in either step is reported as a runtime_error worded for
 * the first region.
 */
#include "form/form_preview.h"

#include "form/main_form.h"
#include "map/object_kind.h"
#include "map/whole_number.h"
#include "preview/render_preview.h"

#include <new>
#include <stdexcept>

namespace {

// The regions at the size typed in: copies of the form's, whose own sizes
// change only when Generate runs.
TRegionList SizedRegions(const TMainForm& form) {
    const TRegionList& regions = form.CurrentMap->Regions;
    // Both texts are parsed before any region is copied, so a size that is no whole number fails
    // at once.
    const std::int32_t height = ParseWholeNumber(form.edtRegionHeight.Text());
    const std::int32_t width = ParseWholeNumber(form.edtRegionWidth.Text());
    TRegionList sized;
    for (int r = 0; r < regions.Count(); ++r) {
        const TRegion& region = regions.GetRegion(r);
        TRegion& copy = sized.Add();
        copy.Name = region.Name;
        for (const ObjectKindRow& kind : ObjectKinds())
            CoverageOf(copy, kind.Kind) = CoverageOf(region, kind.Kind);
        copy.Theme = region.Theme;
        // Every copy gets the same typed size, whatever its original still holds.
        copy.Height = height;
        copy.Width = width;
    }
    return sized;
}

// What Generate would plan the map from, the sized regions in place of the
// form's.
MapRequest RequestOf(const TMainForm& form, const TRegionList& sized) {
    ThemeTypes types;
    for (const RegionTheme theme : AllThemes)
        types[static_cast<std::size_t>(theme)] = form.TypesOf(theme);
    return {.Regions = sized,
            .Columns = form.CurrentMap->WorldColumns,
            .Types = types,
            .Layout = form.Layout,
            .Relief = form.Relief,
            .Stop = form.StopRequested()};
}

} // namespace

FormPreview DrawFormPreview(const TMainForm& form, int maxSide) {
    // The form's current random state, so the preview matches the state the next Generate starts
    // from.
    return DrawFormPreview(form, form.Random.State, maxSide);
}

FormPreview DrawFormPreview(const TMainForm& form, std::uint32_t seed, int maxSide) {
    const TRegionList sized = SizedRegions(form);
    // A local source: the plan's draws advance it and leave the form's Random as it was.
    RandomSource random(seed);
    try {
        FormPreview preview;
        preview.Plan = PlanMap(RequestOf(form, sized), random);
        preview.Image = RenderPreview(preview.Plan.Layouts, preview.Plan.Terrain, maxSide,
                                      form.StopRequested());
        return preview;
    } catch (const std::bad_alloc&) {
        // Every copy has the same size, so region 0's size stands for the whole world in the
        // message.
        throw std::runtime_error(NoMemoryText(sized.GetRegion(0)));
    }
}
