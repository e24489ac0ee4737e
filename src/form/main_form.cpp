/*
 * Runs the main window. The constructor ties each control event to a member handler through
 * Bindings, wrapping each one so that a failure ends in the host's error box, and then resets the
 * form. Handlers keep the map's region list in step with the world size and the region panel, keep
 * every theme's type selections (the shown theme's in the list boxes, the rest in Kept), and
 * redraw the preview through RefreshPreview unless PreviewHeld is set. Many handlers work by
 * calling SetText or SelectRow on other controls, which runs those controls' handlers before
 * returning. btnGenerateClick checks the typed texts, runs the generation and shows its summary.
 */
#include "form/main_form.h"

#include "command/generate_command.h"
#include "command/output_path.h"
#include "command/summary.h"
#include "form/form_host.h"
#include "form/form_preview.h"
#include "form/relief_texts.h"
#include "map/catalog.h"
#include "map/whole_number.h"
#include "map/world.h"
#include "platform/clock.h"
#include "platform/settings_store.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Every row of the theme's catalogs selected, as a reset leaves them.
TypeSelection AllOf(const TCatalog& catalog) {
    return TypeSelection(catalog.DisplayNames());
}

// SetRows leaves no row selected, so each row's flag is set again afterwards; none of these list
// calls runs OnChange.
void ShowSelection(ListBoxControl& list, const TypeSelection& selection) {
    list.SetRows(selection.Rows);
    for (int row = 0; row < selection.RowCount(); ++row)
        list.SetSelected(row, selection.IsSelected(row));
}

// A snapshot of every row's text and flag, so the list boxes can show another theme and later show
// this one again.
TypeSelection SelectionOf(const TypeList& list) {
    TypeSelection selection;
    for (int row = 0; row < list.RowCount(); ++row) {
        selection.Rows.push_back(list.RowText(row));
        selection.Selected.push_back(list.IsSelected(row));
    }
    return selection;
}

// The theme's enum value, used as the index into Kept.
std::size_t IndexOf(RegionTheme theme) {
    return static_cast<std::size_t>(theme);
}

// Row i of the theme drop-down is AllThemes[i]; ThemeRow and cbRegionThemeChange convert between
// the two.
std::vector<std::string> ThemeRows() {
    std::vector<std::string> rows;
    for (const RegionTheme theme : AllThemes)
        rows.emplace_back(ThemeName(theme));
    return rows;
}

// SetSelected runs no OnChange, so each caller redraws the preview itself.
void InvertSelection(ListBoxControl& list) {
    for (int row = 0; row < list.RowCount(); ++row)
        list.SetSelected(row, !list.IsSelected(row));
}

// The preview waits while several controls change, and is held again after
// if it was before.
class PreviewPause {
public:
    // Restores the earlier value rather than clearing it, so a pause inside a longer hold, as
    // during ApplySettings, leaves the preview held.
    explicit PreviewPause(bool& held) : Held(held), Was(held) { Held = true; }
    ~PreviewPause() { Held = Was; }
    PreviewPause(const PreviewPause&) = delete;
    PreviewPause& operator=(const PreviewPause&) = delete;

private:
    bool& Held;
    bool Was;
};

// The window is busy from the start of a run to its end, however it ends.
class BusyState {
public:
    // SetBusy(false) runs from the destructor, so it also runs when the run throws.
    explicit BusyState(FormHost& host) : Host(host) { Host.SetBusy(true); }
    ~BusyState() { Host.SetBusy(false); }
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    FormHost& Host;
};

} // namespace

int ThemeRow(RegionTheme theme) {
    // The theme's position in AllThemes, which is its drop-down row; a theme not found there gives
    // the array's length.
    return static_cast<int>(std::ranges::find(AllThemes, theme) - std::begin(AllThemes));
}

TMainForm::TMainForm(const MainFormControls& controls, FormHost& host, MainFormServices services)
    : MainFormControls(controls), Host(host), Services(std::move(services)) {
    // A failure must not run on into the toolkit's event delivery, which may
    // not be left by an exception: each ends its own handler and goes to the
    // error box.
    for (const Binding& binding : Bindings())
        *binding.Event = [this, run = binding.Run] {
            // Each event gets its own wrapper, even where two events share a handler, as the world
            // size edits do.
            try {
                (this->*run)();
            } catch (const std::exception& failure) {
                // Only std::exception failures are caught. A host with no window may throw from
                // ShowFailure, and that failure then leaves the control's call.
                Host.ShowFailure(failure.what());
            }
        };
    // Runs after the events are bound, because the reset depends on the handlers its SetText calls
    // run, such as the world size handler that builds the region list.
    FormCreate();
}

// A control that outlives the form, as a toolkit's may while it is torn
// down, must not call into it.
TMainForm::~TMainForm() {
    // Clears the same event slots the constructor filled.
    for (const Binding& binding : Bindings())
        *binding.Event = nullptr;
}

std::vector<TMainForm::Binding> TMainForm::Bindings() {
    // Each entry pairs an event slot with the handler it runs. The constructor and the destructor
    // walk the same list, so an entry added here is both bound and cleared.
    return {
        {&edtMapName.OnChange, &TMainForm::edtMapNameChange},
        {&lstRegions.OnChange, &TMainForm::lstRegionsChange},
        {&edtRegionName.OnChange, &TMainForm::edtRegionNameChange},
        {&cbRegionTheme.OnChange, &TMainForm::cbRegionThemeChange},
        {&edtWorldColumns.OnChange, &TMainForm::edtWorldSizeChange},
        {&edtWorldRows.OnChange, &TMainForm::edtWorldSizeChange},
        {&edtRegionWidth.OnChange, &TMainForm::MapChange},
        {&edtRegionHeight.OnChange, &TMainForm::MapChange},
        {&lbRockTypes.OnChange, &TMainForm::MapChange},
        {&lbTreeTypes.OnChange, &TMainForm::MapChange},
        {&lbFoliageTypes.OnChange, &TMainForm::MapChange},
        {&edtSeed.OnChange, &TMainForm::edtSeedChange},
        {&btnNewSeed.OnClick, &TMainForm::btnNewSeedClick},
        {&edtClumping.OnChange, &TMainForm::edtLayoutChange},
        {&edtSpacing.OnChange, &TMainForm::edtLayoutChange},
        {&edtClearing.OnChange, &TMainForm::edtLayoutChange},
        {&edtSizeVariation.OnChange, &TMainForm::edtLayoutChange},
        {&edtRelief.OnChange, &TMainForm::edtReliefChange},
        {&edtLevels.OnChange, &TMainForm::edtReliefChange},
        {&edtRamps.OnChange, &TMainForm::edtReliefChange},
        {&edtCliffHeight.OnChange, &TMainForm::edtReliefChange},
        {&edtRegionDescription.OnChange, &TMainForm::edtRegionDescriptionChange},
        {&edtRockCoverage.OnChange, &TMainForm::edtRockCoverageChange},
        {&edtTreeCoverage.OnChange, &TMainForm::edtTreeCoverageChange},
        {&edtFoliageCoverage.OnChange, &TMainForm::edtFoliageCoverageChange},
        {&btnGenerate.OnClick, &TMainForm::btnGenerateClick},
        {&btnReset.OnClick, &TMainForm::btnResetClick},
        {&btnQuit.OnClick, &TMainForm::btnQuitClick},
        {&btnRocksSelectAll.OnClick, &TMainForm::btnRocksSelectAllClick},
        {&btnRocksSelectNone.OnClick, &TMainForm::btnRocksSelectNoneClick},
        {&btnRocksSelectInvert.OnClick, &TMainForm::btnRocksSelectInvertClick},
        {&btnTreesSelectAll.OnClick, &TMainForm::btnTreesSelectAllClick},
        {&btnTreesSelectNone.OnClick, &TMainForm::btnTreesSelectNoneClick},
        {&btnTreesSelectInvert.OnClick, &TMainForm::btnTreesSelectInvertClick},
        {&btnFoilageSelectAll.OnClick, &TMainForm::btnFoilageSelectAllClick},
        {&btnFoilageSelectNone.OnClick, &TMainForm::btnFoilageSelectNoneClick},
        {&btnFoilageSelectInvert.OnClick, &TMainForm::btnFoilageSelectInvertClick},
    };
}

void TMainForm::FormCreate() {
    ResetForm();
}

void TMainForm::ResetForm() {
    // Set directly so that the many SetText calls below draw nothing; it is cleared again just
    // before the single redraw at the end.
    PreviewHeld = true;
    // The new random state comes from the host clock's time of day.
    Random.State = Services.Time.UtcMillisecondsOfDay();

    CurrentMap = std::make_unique<TMap>();
    std::optional<std::string> settingsFailure;
    // A defaults failure is kept rather than thrown, so the form is still filled in; it reaches
    // the error box only at the end.
    try {
        LoadDefaults(*CurrentMap, Services.Settings);
    } catch (const std::exception& failure) {
        settingsFailure = failure.what();
    }
    const TMap& map = *CurrentMap;

    // Runs edtMapNameChange, which sets the output path from the new name.
    edtMapName.SetText(map.Name);
    edtDisplayName.SetText(map.ScreenName);
    edtDescription.SetText(map.Description);
    edtAuthor.SetText(map.Author);
    // The author a reset gives; btnGenerateClick compares against it to explain an author that the
    // text check refuses.
    SettingsAuthor = map.Author;
    edtCopyright.SetText(map.Copyright);
    // Again, for a map name that did not change: a hand-edited path goes too.
    edtPath.SetText(OutputPath());

    // Every theme's lists fully selected, Classic's shown, before the first
    // region's row shows its theme.
    for (const RegionTheme theme : AllThemes)
        for (const ObjectKindRow& kind : ObjectKinds())
            ForKind(Kept[IndexOf(theme)], kind.Kind) = AllOf(kind.Types(theme));
    // Kept now holds every theme's rows, all selected. Shown must name the theme the list boxes
    // hold, because ShowTypesOf saves the boxes into Kept under Shown.
    Shown = RegionTheme::Classic;
    for (const ObjectKindRow& kind : ObjectKinds())
        ShowSelection(PageOf(kind.Kind).Types, ForKind(Kept[IndexOf(Shown)], kind.Kind));
    // Selects the first theme row and runs no handler.
    cbRegionTheme.SetRows(ThemeRows());

    // Selecting the first row runs lstRegionsChange, which fills the region panel and shows that
    // region's theme's type lists.
    ShowRegionRows(0);
    // Each text runs the world's handler, the first with the other's old
    // text; the second gives the list the new map's size again.
    const std::string columns = std::to_string(map.WorldColumns);
    // The rows are derived from the region count: 6 regions in 3 columns give the text "2".
    // WorldColumns must be at least 1 here.
    const std::string rows = std::to_string(map.Regions.Count() / map.WorldColumns);
    edtWorldColumns.SetText(columns);
    edtWorldRows.SetText(rows);

    pcSettings.SetPage(0);

    // Runs edtSeedChange, which parses the text back into Random.State.
    edtSeed.SetText(std::to_string(Random.State));
    const LayoutTexts plain;
    // Each default text runs the layout or relief handler, which parses it into Layout or Relief
    // once all four texts are readable.
    edtClumping.SetText(plain.Clumping);
    edtSpacing.SetText(plain.Spacing);
    edtClearing.SetText(plain.Clearing);
    edtSizeVariation.SetText(plain.SizeVariation);
    const ReliefTexts flat;
    edtRelief.SetText(flat.Relief);
    edtLevels.SetText(flat.Levels);
    edtRamps.SetText(flat.Ramps);
    edtCliffHeight.SetText(flat.CliffHeight);
    PreviewHeld = false;
    RefreshPreview();

    // Shown after the form is complete, so closing the box leaves a usable form.
    if (settingsFailure)
        Host.ShowFailure(*settingsFailure);
}

std::string TMainForm::OutputPath() const {
    // The default folder, made by DefaultMapFolder from the documents folder and the typed map
    // name.
    return DefaultMapFolder(Services.DocumentsFolder(), edtMapName.Text());
}

void TMainForm::edtMapNameChange() {
    // Every change of the name replaces the path, including a path the user typed by hand.
    edtPath.SetText(OutputPath());
}

void TMainForm::btnGenerateClick() {
    GenerateInputs inputs;
    // A path typed by hand differs from OutputPath(), so the name is checked as a folder name only
    // when the default path is used.
    inputs.Texts.MapFolder = edtPath.Text();
    // Where the path follows the map name, the name makes the map's folder.
    if (inputs.Texts.MapFolder == OutputPath())
        CheckMapFolderName(edtMapName.Text());
    inputs.Texts.Description = edtDescription.Text();
    inputs.Texts.DisplayName = edtDisplayName.Text();
    inputs.Texts.Author = edtAuthor.Text();
    inputs.HeightText = edtRegionHeight.Text();
    inputs.WidthText = edtRegionWidth.Text();
    // Each theme's lists as TypesOf gives them: the list boxes for the shown theme and the kept
    // selections for the rest.
    for (const RegionTheme theme : AllThemes)
        inputs.Types[IndexOf(theme)] = TypesOf(theme);
    // The list, the seed and the layout follow valid texts as they are
    // typed; what they could not follow fails here, before anything is
    // generated.
    CheckWorldSize(ParseWholeNumber(edtWorldColumns.Text()), ParseWholeNumber(edtWorldRows.Text()));
    // Read again even though edtSeedChange keeps Random.State in step, so an unreadable seed text
    // fails here instead of going unnoticed.
    Random.State = ParseSeed(edtSeed.Text());
    // Taken before the run, which advances Random, so the summary reports the state the run
    // started from.
    const std::uint32_t seed = Random.State;
    Layout = TypedLayout();
    inputs.Layout = Layout;
    Relief = TypedRelief();
    inputs.Relief = Relief;
    GenerateServices services{Random, Services.Guids, Services.Time, Services.Files,
                              Services.StopRequested};

    GenerateSummary summary;
    try {
        // Scoped inside the try, so the window stops being busy before a failure is rethrown or
        // reworded.
        const BusyState busy(Host);
        summary = RunGenerate(*CurrentMap, inputs, services);
    } catch (const std::invalid_argument& failure) {
        // The text check names the field first. A user who never typed an
        // author must learn where to mend it; the fallback author, the only
        // other one a reset gives, never fails the check.
        if (inputs.Texts.Author != SettingsAuthor ||
            !std::string_view(failure.what()).starts_with("The author "))
            throw;
        // Reached only for the author a reset gave. Every other failure, including a check on an
        // author the user typed, was rethrown unchanged. This version adds where the settings
        // store keeps that author.
        throw std::invalid_argument(
            std::string(failure.what()) + " The author comes from " +
            Services.Settings.DescribeValue(EditorSaveKeyPath, EditorAuthorValue) +
            "; change it there or type another author.");
    }
    summary.Seed = seed;
    // The next run starts where this one left off; the preview shows it.
    edtSeed.SetText(std::to_string(Random.State));
    // Reached only when the run succeeded.
    Host.ShowInfo(SummaryText(summary));
}

void TMainForm::edtSeedChange() {
    // An unreadable seed leaves Random.State as it was and blanks the preview without an error
    // box, since the user may still be typing.
    try {
        Random.State = ParseSeed(edtSeed.Text());
    } catch (const std::invalid_argument&) {
        imgPreview.SetImage({});
        return;
    }
    RefreshPreview();
}

void TMainForm::btnNewSeedClick() {
    // Data1 of a new GUID becomes the seed text, and SetText then runs edtSeedChange. When the
    // text comes out unchanged, nothing runs.
    edtSeed.SetText(std::to_string(Services.Guids.NewGuid().Data1));
}

void TMainForm::edtLayoutChange() {
    // Layout changes only when all four texts parse; a single unreadable text blanks the preview
    // and keeps the last good settings.
    try {
        Layout = TypedLayout();
    } catch (const std::invalid_argument&) {
        imgPreview.SetImage({});
        return;
    }
    RefreshPreview();
}

LayoutSettings TMainForm::TypedLayout() const {
    return ParseLayoutTexts(
        {edtClumping.Text(), edtSpacing.Text(), edtClearing.Text(), edtSizeVariation.Text()});
}

void TMainForm::edtReliefChange() {
    // Handled like the layout edits: Relief keeps its last readable value while any of the four
    // texts cannot be read.
    try {
        Relief = TypedRelief();
    } catch (const std::invalid_argument&) {
        imgPreview.SetImage({});
        return;
    }
    RefreshPreview();
}

ReliefSettings TMainForm::TypedRelief() const {
    return ParseReliefTexts(
        {edtRelief.Text(), edtLevels.Text(), edtRamps.Text(), edtCliffHeight.Text()});
}

// Used by controls whose values the preview reads straight from the form, such as the region size
// edits and the type lists.
void TMainForm::MapChange() {
    RefreshPreview();
}

void TMainForm::RefreshPreview() {
    // With live preview off, nothing is drawn from here.
    if (PreviewHeld || !Services.LivePreview)
        return;
    try {
        imgPreview.SetImage(DrawFormPreview(*this, imgPreview.Side()).Image);
    } catch (const std::exception&) {
        // Any failure to draw, from an unreadable text to a refused setting, blanks the picture
        // instead of reaching the error box.
        imgPreview.SetImage({});
    }
}

void TMainForm::btnResetClick() {
    ResetForm();
}

void TMainForm::btnQuitClick() {
    Host.Close();
}

// Null when no region row is selected; otherwise the map's region at the list's selected row.
TRegion* TMainForm::SelectedRegion() {
    const int row = lstRegions.SelectedRow();
    if (row < 0)
        return nullptr;
    return &CurrentMap->Regions.GetRegion(row);
}

void TMainForm::lstRegionsChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    // Each text that changes runs its edit's handler, which stores the same
    // value straight back into the region.
    edtRegionName.SetText(region->Name);
    // The size edits' handler is MapChange, which stores nothing, so these only redraw, and only
    // while the preview is not held.
    edtRegionHeight.SetText(std::to_string(region->Height));
    edtRegionWidth.SetText(std::to_string(region->Width));
    edtRegionDescription.SetText(region->Description);
    for (const ObjectKindRow& kind : ObjectKinds())
        PageOf(kind.Kind).Coverage.SetText(std::to_string(CoverageOf(*region, kind.Kind)));
    // The region's own theme: the drop-down's handler stores nothing.
    cbRegionTheme.SelectRow(ThemeRow(region->Theme));
    // When SelectRow ran the drop-down's handler, this returns at once; when the row was already
    // selected, no handler ran and this call shows the theme's lists.
    ShowTypesOf(region->Theme);
}

void TMainForm::cbRegionThemeChange() {
    const int row = cbRegionTheme.SelectedRow();
    // Guards against -1 and against rows past AllThemes before indexing it.
    if (row < 0 || row >= ThemeCount)
        return;
    const RegionTheme theme = AllThemes[row];
    // The lists change on every selection, including one that matches the region's theme, as when
    // lstRegionsChange selects it.
    ShowTypesOf(theme);
    TRegion* region = SelectedRegion();
    // Only a new theme for the selected region is stored. Selecting the region's own theme again
    // leaves its coverages as they are.
    if (!region || region->Theme == theme)
        return;
    region->Theme = theme;
    // Types the theme's coverages, whose handlers store them into this same region.
    TypeThemeCoverages(theme);
    // Drawn once here, because TypeThemeCoverages held the preview while it typed.
    RefreshPreview();
}

void TMainForm::TypeThemeCoverages(RegionTheme theme) {
    // The size comes from the edits rather than the region, since the edits hold what the user
    // typed last.
    std::int32_t width = 0;
    std::int32_t height = 0;
    try {
        width = ParseWholeNumber(edtRegionWidth.Text());
        height = ParseWholeNumber(edtRegionHeight.Text());
    } catch (const std::invalid_argument&) {
        // A size text that is no whole number types nothing and shows no error.
        return;
    }
    // A size Generate would refuse is still being typed.
    if (width < 1 || height < 1)
        return;
    const ThemeCoverages coverages = CoveragesFor(theme, width, height);
    // Restores the earlier hold afterwards, so inside ApplySettings the preview stays held.
    const PreviewPause pause(PreviewHeld);
    // Each SetText runs StoreCoverage for the selected region.
    for (const ObjectKindRow& kind : ObjectKinds())
        PageOf(kind.Kind).Coverage.SetText(std::to_string(ForKind(coverages, kind.Kind)));
}

void TMainForm::ShowTypesOf(RegionTheme theme) {
    // Nothing to swap when the list boxes already show this theme.
    if (theme == Shown)
        return;
    // The outgoing theme's list state is saved into Kept before the boxes are refilled, so the
    // user's selections for it are kept.
    for (const ObjectKindRow& kind : ObjectKinds())
        ForKind(Kept[IndexOf(Shown)], kind.Kind) = SelectionOf(PageOf(kind.Kind).Types);
    for (const ObjectKindRow& kind : ObjectKinds())
        ShowSelection(PageOf(kind.Kind).Types, ForKind(Kept[IndexOf(theme)], kind.Kind));
    Shown = theme;
}

ThemeTypeLists TMainForm::TypesOf(RegionTheme theme) const {
    ThemeTypeLists lists;
    for (const ObjectKindRow& kind : ObjectKinds()) {
        const TypeList& shown = PageOf(kind.Kind).Types;
        // For the shown theme the pointers are the list boxes themselves. They therefore follow
        // later clicks, but show another theme's rows once ShowTypesOf swaps the boxes.
        ForKind(lists, kind.Kind) =
            theme == Shown ? &shown : &ForKind(Kept[IndexOf(theme)], kind.Kind);
    }
    return lists;
}

void TMainForm::SetTypeSelected(RegionTheme theme, ObjectKind kind, int row, bool selected) {
    // Rows are checked in both branches: here against the list box, and below by at(). Either
    // check fails with std::out_of_range.
    if (theme == Shown) {
        ListBoxControl& list = PageOf(kind).Types;
        if (row < 0 || row >= list.RowCount())
            throw std::out_of_range("No type row " + std::to_string(row));
        list.SetSelected(row, selected);
        return;
    }
    TypeSelection& list = ForKind(Kept[IndexOf(theme)], kind);
    list.Selected.at(static_cast<std::size_t>(row)) = selected;
}

void TMainForm::edtRegionNameChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    // Stores the name and copies it into the caption column of the selected row.
    region->Name = edtRegionName.Text();
    lstRegions.SetCell(lstRegions.SelectedRow(), 0, region->Name);
}

void TMainForm::ShowRegionRows(int selected) {
    const TRegionList& regions = CurrentMap->Regions;
    // Clear runs no handler. The SelectRow below then changes the selection from none, so it
    // always runs lstRegionsChange.
    lstRegions.Clear();
    for (int r = 0; r < regions.Count(); ++r) {
        const TRegion& region = regions.GetRegion(r);
        lstRegions.AddRow(region.Name, region.Description);
    }
    // A row past the end is clamped: with 4 regions, selected 5 selects row 3. An empty list
    // leaves nothing selected.
    if (regions.Count() > 0)
        lstRegions.SelectRow(std::min(selected, regions.Count() - 1));
}

void TMainForm::edtWorldSizeChange() {
    int columns = 0;
    int rows = 0;
    try {
        // An unreadable or refused world size is passed over quietly; btnGenerateClick reports it.
        columns = ParseWholeNumber(edtWorldColumns.Text());
        rows = ParseWholeNumber(edtWorldRows.Text());
        CheckWorldSize(columns, rows);
    } catch (const std::exception&) {
        return;
    }
    TMap& map = *CurrentMap;
    const int count = columns * rows;
    // Nothing to do when the same size comes again. A 2 x 3 world retyped as 3 x 2 keeps its 6
    // regions but still goes on, because the columns differ.
    if (map.WorldColumns == columns && map.Regions.Count() == count)
        return;
    map.WorldColumns = columns;
    // Shrinking drops regions from the end. Growing appends regions named after their position, so
    // going from 2 regions to 4 adds region_3 and region_4.
    map.Regions.Truncate(count);
    while (map.Regions.Count() < count) {
        const int number = map.Regions.Count() + 1;
        map.Regions.Add().Name = "region_" + std::to_string(number);
    }
    // The selected row is read before the list is rebuilt, so that row stays selected while it
    // still exists, and row 0 is selected when none was.
    ShowRegionRows(std::max(lstRegions.SelectedRow(), 0));
    RefreshPreview();
}

void TMainForm::edtRegionDescriptionChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    region->Description = edtRegionDescription.Text();
    // The description goes to the detail column.
    lstRegions.SetCell(lstRegions.SelectedRow(), 1, region->Description);
}

TMainForm::KindPage TMainForm::PageOf(ObjectKind kind) const {
    // Ties each kind to its coverage edit and type list box; ForKind then picks one.
    const struct {
        KindPage Rocks;
        KindPage Trees;
        KindPage Foliage;
    } pages{{edtRockCoverage, lbRockTypes},
            {edtTreeCoverage, lbTreeTypes},
            {edtFoliageCoverage, lbFoliageTypes}};
    return ForKind(pages, kind);
}

void TMainForm::StoreCoverage(ObjectKind kind) {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    // Unlike the size and seed edits, a coverage text that is no whole number throws here. The
    // binding wrapper then shows it in the error box, and the region keeps its old coverage.
    CoverageOf(*region, kind) = ParseWholeNumber(PageOf(kind).Coverage.Text());
    RefreshPreview();
}

void TMainForm::edtRockCoverageChange() {
    StoreCoverage(ObjectKind::Rock);
}

void TMainForm::edtTreeCoverageChange() {
    StoreCoverage(ObjectKind::Tree);
}

void TMainForm::edtFoliageCoverageChange() {
    StoreCoverage(ObjectKind::Foliage);
}

void TMainForm::btnRocksSelectAllClick() {
    // SelectAll runs no OnChange, so the preview is redrawn here; each select button below works
    // the same way.
    lbRockTypes.SelectAll();
    RefreshPreview();
}

void TMainForm::btnRocksSelectNoneClick() {
    lbRockTypes.SelectNone();
    RefreshPreview();
}

void TMainForm::btnRocksSelectInvertClick() {
    InvertSelection(lbRockTypes);
    RefreshPreview();
}

void TMainForm::btnTreesSelectAllClick() {
    lbTreeTypes.SelectAll();
    RefreshPreview();
}

void TMainForm::btnTreesSelectNoneClick() {
    lbTreeTypes.SelectNone();
    RefreshPreview();
}

void TMainForm::btnTreesSelectInvertClick() {
    InvertSelection(lbTreeTypes);
    RefreshPreview();
}

void TMainForm::btnFoilageSelectAllClick() {
    lbFoliageTypes.SelectAll();
    RefreshPreview();
}

void TMainForm::btnFoilageSelectNoneClick() {
    lbFoliageTypes.SelectNone();
    RefreshPreview();
}

void TMainForm::btnFoilageSelectInvertClick() {
    // Flips each row's flag one at a time, then redraws once.
    InvertSelection(lbFoliageTypes);
    RefreshPreview();
}
