/*
 * Moves the values that decide the map from the form into a FormSettings and back again.
 * CollectSettings reads the edits and parses their numbers and the world size with the same
 * parsers Generate uses. It takes each region's name, description, theme and coverages from the
 * map's region list, and every theme's selected type names through TypesOf. ApplySettings types
 * each value into its control instead, so the form's own handlers run and update the map as the
 * user's typing would, with the preview held until one redraw at the end.
 */
#include "form/form_settings.h"

#include "form/main_form.h"
#include "form/relief_texts.h"
#include "map/whole_number.h"
#include "map/world.h"

#include <algorithm>

namespace {

// The texts of the selected rows, in the list's order; an empty vector when none is selected.
std::vector<std::string> SelectedRows(const TypeList& list) {
    std::vector<std::string> names;
    for (int row = 0; row < list.RowCount(); ++row)
        if (list.IsSelected(row))
            names.push_back(list.RowText(row));
    return names;
}

// Selects each row whose text is among the names and clears every other row, so the old selection
// does not survive. Names that no row shows are ignored. Each change goes through SetTypeSelected,
// which writes to the list box for the shown theme and to the kept selection for the others.
void SelectRows(TMainForm& form, RegionTheme theme, const ThemeTypeNames& names) {
    const ThemeTypeLists lists = form.TypesOf(theme);
    for (const ObjectKindRow& kind : ObjectKinds()) {
        const TypeList& list = *ForKind(lists, kind.Kind);
        const std::vector<std::string>& selected = ForKind(names, kind.Kind);
        for (int row = 0; row < list.RowCount(); ++row)
            form.SetTypeSelected(theme, kind.Kind, row,
                                 std::ranges::find(selected, list.RowText(row)) != selected.end());
    }
}

// The preview waits while the settings go in, whatever happens meanwhile.
class HeldPreview {
public:
    // Unlike the form's PreviewPause, this sets the flag back to false on exit, whatever it was
    // before.
    explicit HeldPreview(bool& held) : Held(held) { Held = true; }
    ~HeldPreview() { Held = false; }
    HeldPreview(const HeldPreview&) = delete;
    HeldPreview& operator=(const HeldPreview&) = delete;

private:
    bool& Held;
};

} // namespace

// The size is left out because every region shares the one size held in FormSettings.
RegionSettings SettingsOf(const TRegion& region) {
    RegionSettings settings;
    settings.Name = region.Name;
    settings.Description = region.Description;
    settings.Theme = region.Theme;
    for (const ObjectKindRow& kind : ObjectKinds())
        CoverageOf(settings, kind.Kind) = CoverageOf(region, kind.Kind);
    return settings;
}

FormSettings CollectSettings(const TMainForm& form) {
    FormSettings settings;
    settings.MapName = form.edtMapName.Text();
    settings.DisplayName = form.edtDisplayName.Text();
    settings.Description = form.edtDescription.Text();
    settings.Author = form.edtAuthor.Text();
    settings.Copyright = form.edtCopyright.Text();

    // The world size is parsed and checked before the region size, so a bad world size is the
    // failure reported when both are bad.
    settings.WorldColumns = ParseWholeNumber(form.edtWorldColumns.Text());
    settings.WorldRows = ParseWholeNumber(form.edtWorldRows.Text());
    CheckWorldSize(settings.WorldColumns, settings.WorldRows);
    settings.RegionWidth = ParseWholeNumber(form.edtRegionWidth.Text());
    settings.RegionHeight = ParseWholeNumber(form.edtRegionHeight.Text());
    // What Generate reads: a coverage text that cannot be read never
    // reached its region.
    const TRegionList& regions = form.CurrentMap->Regions;
    // Regions come from the map's list rather than the panel edits, which show only the selected
    // region.
    for (int r = 0; r < regions.Count(); ++r)
        settings.Regions.push_back(SettingsOf(regions.GetRegion(r)));

    for (const RegionTheme theme : AllThemes) {
        // For the shown theme these are the list boxes themselves; for every other theme they are
        // the form's kept selections.
        const ThemeTypeLists lists = form.TypesOf(theme);
        for (const ObjectKindRow& kind : ObjectKinds())
            ForKind(settings.TypesOf(theme), kind.Kind) = SelectedRows(*ForKind(lists, kind.Kind));
    }

    settings.Seed = ParseSeed(form.edtSeed.Text());
    settings.Layout = ParseLayoutTexts({form.edtClumping.Text(), form.edtSpacing.Text(),
                                        form.edtClearing.Text(), form.edtSizeVariation.Text()});
    settings.Relief = ParseReliefTexts({form.edtRelief.Text(), form.edtLevels.Text(),
                                        form.edtRamps.Text(), form.edtCliffHeight.Text()});
    return settings;
}

void ApplySettings(TMainForm& form, const FormSettings& settings) {
    {
        // Every SetText below runs its handler, and each handler's RefreshPreview returns at once
        // while the hold lasts.
        const HeldPreview held(form.PreviewHeld);
        // Runs the map name handler, which sets the output path from the new name.
        form.edtMapName.SetText(settings.MapName);
        form.edtDisplayName.SetText(settings.DisplayName);
        form.edtDescription.SetText(settings.Description);
        form.edtAuthor.SetText(settings.Author);
        form.edtCopyright.SetText(settings.Copyright);

        // The list follows the two texts to the new size.
        form.edtWorldColumns.SetText(std::to_string(settings.WorldColumns));
        // The columns text runs the world size handler with the old rows text, which that handler
        // may refuse and pass over. The rows text then runs it with both new texts, resizing the
        // region list to columns x rows and listing the rows again.
        form.edtWorldRows.SetText(std::to_string(settings.WorldRows));
        TRegionList& regions = form.CurrentMap->Regions;
        // Regions past the end of settings.Regions get only the shared size.
        const int listed = std::min(regions.Count(), static_cast<int>(settings.Regions.size()));
        for (int r = 0; r < regions.Count(); ++r) {
            // Selecting a row shows its region's size in the size edits.
            TRegion& region = regions.GetRegion(r);
            // Written straight into the region, so no handler runs. Because it comes before
            // SelectRow, the panel's size edits then show the new size, and a theme change types
            // coverages for that size.
            region.Width = settings.RegionWidth;
            region.Height = settings.RegionHeight;
            if (r >= listed)
                continue;
            const RegionSettings& typed = settings.Regions[static_cast<std::size_t>(r)];
            // Selecting the row first makes every panel handler below store into region r, since
            // they all write to the selected region.
            form.lstRegions.SelectRow(r);
            form.edtRegionName.SetText(typed.Name);
            form.edtRegionDescription.SetText(typed.Description);
            // The theme first: choosing one types its coverages, which the
            // region's own then replace.
            form.cbRegionTheme.SelectRow(ThemeRow(typed.Theme));
            // Each coverage text runs StoreCoverage, replacing what the theme change typed with
            // the region's own value.
            for (const ObjectKindRow& kind : ObjectKinds())
                form.PageOf(kind.Kind).Coverage.SetText(
                    std::to_string(CoverageOf(typed, kind.Kind)));
        }
        // Leaves the first region selected, with its panel and its theme's type lists shown.
        form.lstRegions.SelectRow(0);
        // The region already holds this size; these edits' handler only redraws, and the redraw is
        // held.
        form.edtRegionWidth.SetText(std::to_string(settings.RegionWidth));
        form.edtRegionHeight.SetText(std::to_string(settings.RegionHeight));

        // Done after the last row change, so each selection reaches the list boxes or the kept
        // selections according to the theme shown by then.
        for (const RegionTheme theme : AllThemes)
            SelectRows(form, theme, settings.TypesOf(theme));

        // The seed handler parses this text back into the form's random state.
        form.edtSeed.SetText(std::to_string(settings.Seed));
        const LayoutSettings& layout = settings.Layout;
        form.edtClumping.SetText(std::to_string(layout.Clumping));
        // Spacing and clearing are typed back through MetresText, which makes them the same kind
        // of text the form parses.
        form.edtSpacing.SetText(MetresText(layout.Spacing));
        form.edtClearing.SetText(MetresText(layout.Clearing));
        form.edtSizeVariation.SetText(std::to_string(layout.SizeVariation));
        const ReliefSettings& relief = settings.Relief;
        form.edtRelief.SetText(std::to_string(relief.Relief));
        form.edtLevels.SetText(std::to_string(relief.Levels));
        form.edtRamps.SetText(std::to_string(relief.Ramps));
        form.edtCliffHeight.SetText(std::to_string(relief.CliffHeight));
    }
    // The hold has ended, so this single redraw happens, unless live preview is off.
    form.RefreshPreview();
}
