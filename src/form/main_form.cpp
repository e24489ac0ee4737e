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
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

void FillTypeList(ListBoxControl& list, const TCatalog& catalog) {
    list.SetRows(catalog.DisplayNames());
    list.SelectAll();
}

void InvertSelection(ListBoxControl& list) {
    for (int row = 0; row < list.RowCount(); ++row)
        list.SetSelected(row, !list.IsSelected(row));
}

// The window is busy from the start of a run to its end, however it ends.
class BusyState {
public:
    explicit BusyState(FormHost& host) : Host(host) { Host.SetBusy(true); }
    ~BusyState() { Host.SetBusy(false); }
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    FormHost& Host;
};

} // namespace

TMainForm::TMainForm(const MainFormControls& controls, FormHost& host, MainFormServices services)
    : MainFormControls(controls), Host(host), Services(std::move(services)) {
    // A failure must not run on into the toolkit's event delivery, which may
    // not be left by an exception: each ends its own handler and goes to the
    // error box.
    for (const Binding& binding : Bindings())
        *binding.Event = [this, run = binding.Run] {
            try {
                (this->*run)();
            } catch (const std::exception& failure) {
                Host.ShowFailure(failure.what());
            }
        };
    FormCreate();
}

// A control that outlives the form, as a toolkit's may while it is torn
// down, must not call into it.
TMainForm::~TMainForm() {
    for (const Binding& binding : Bindings())
        *binding.Event = nullptr;
}

std::vector<TMainForm::Binding> TMainForm::Bindings() {
    return {
        {&edtMapName.OnChange, &TMainForm::edtMapNameChange},
        {&lstRegions.OnChange, &TMainForm::lstRegionsChange},
        {&edtRegionName.OnChange, &TMainForm::edtRegionNameChange},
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
    PreviewHeld = true;
    Random.State = Services.Time.UtcMillisecondsOfDay();

    CurrentMap = std::make_unique<TMap>();
    std::optional<std::string> settingsFailure;
    try {
        LoadDefaults(*CurrentMap, Services.Settings);
    } catch (const std::exception& failure) {
        settingsFailure = failure.what();
    }
    const TMap& map = *CurrentMap;

    edtMapName.SetText(map.Name);
    edtDisplayName.SetText(map.ScreenName);
    edtDescription.SetText(map.Description);
    edtAuthor.SetText(map.Author);
    SettingsAuthor = map.Author;
    edtCopyright.SetText(map.Copyright);
    // Again, for a map name that did not change: a hand-edited path goes too.
    edtPath.SetText(OutputPath());

    ShowRegionRows(0);
    // Each text runs the world's handler, the first with the other's old
    // text; the second gives the list the new map's size again.
    const std::string columns = std::to_string(map.WorldColumns);
    const std::string rows = std::to_string(map.Regions.Count() / map.WorldColumns);
    edtWorldColumns.SetText(columns);
    edtWorldRows.SetText(rows);

    FillTypeList(lbRockTypes, RockTypes());
    FillTypeList(lbFoliageTypes, FoliageTypes());
    FillTypeList(lbTreeTypes, TreeTypes());
    pcSettings.SetPage(0);

    edtSeed.SetText(std::to_string(Random.State));
    const LayoutTexts plain;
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

    if (settingsFailure)
        Host.ShowFailure(*settingsFailure);
}

std::string TMainForm::OutputPath() const {
    return DefaultMapFolder(Services.DocumentsFolder(), edtMapName.Text());
}

void TMainForm::edtMapNameChange() {
    edtPath.SetText(OutputPath());
}

void TMainForm::btnGenerateClick() {
    GenerateInputs inputs;
    inputs.Texts.MapFolder = edtPath.Text();
    // Where the path follows the map name, the name makes the map's folder.
    if (inputs.Texts.MapFolder == OutputPath())
        CheckMapFolderName(edtMapName.Text());
    inputs.Texts.Description = edtDescription.Text();
    inputs.Texts.DisplayName = edtDisplayName.Text();
    inputs.Texts.Author = edtAuthor.Text();
    inputs.HeightText = edtRegionHeight.Text();
    inputs.WidthText = edtRegionWidth.Text();
    inputs.Rocks = &lbRockTypes;
    inputs.Trees = &lbTreeTypes;
    inputs.Foliage = &lbFoliageTypes;
    // The list, the seed and the layout follow valid texts as they are
    // typed; what they could not follow fails here, before anything is
    // generated.
    CheckWorldSize(ParseWholeNumber(edtWorldColumns.Text()), ParseWholeNumber(edtWorldRows.Text()));
    Random.State = ParseSeed(edtSeed.Text());
    const std::uint32_t seed = Random.State;
    Layout = TypedLayout();
    inputs.Layout = Layout;
    Relief = TypedRelief();
    inputs.Relief = Relief;
    GenerateServices services{Random, Services.Guids, Services.Time, Services.Files,
                              Services.StopRequested};

    GenerateSummary summary;
    try {
        const BusyState busy(Host);
        summary = RunGenerate(*CurrentMap, inputs, services);
    } catch (const std::invalid_argument& failure) {
        // The text check names the field first. A user who never typed an
        // author must learn where to mend it; the fallback author, the only
        // other one a reset gives, never fails the check.
        if (inputs.Texts.Author != SettingsAuthor ||
            !std::string_view(failure.what()).starts_with("The author "))
            throw;
        throw std::invalid_argument(
            std::string(failure.what()) + " The author comes from " +
            Services.Settings.DescribeValue(EditorSaveKeyPath, EditorAuthorValue) +
            "; change it there or type another author.");
    }
    summary.Seed = seed;
    // The next run starts where this one left off; the preview shows it.
    edtSeed.SetText(std::to_string(Random.State));
    Host.ShowInfo(SummaryText(summary));
}

void TMainForm::edtSeedChange() {
    try {
        Random.State = ParseSeed(edtSeed.Text());
    } catch (const std::invalid_argument&) {
        imgPreview.SetImage({});
        return;
    }
    RefreshPreview();
}

void TMainForm::btnNewSeedClick() {
    edtSeed.SetText(std::to_string(Services.Guids.NewGuid().Data1));
}

void TMainForm::edtLayoutChange() {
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

void TMainForm::MapChange() {
    RefreshPreview();
}

void TMainForm::RefreshPreview() {
    if (PreviewHeld || !Services.LivePreview)
        return;
    try {
        imgPreview.SetImage(DrawFormPreview(*this, imgPreview.Side()).Image);
    } catch (const std::exception&) {
        imgPreview.SetImage({});
    }
}

void TMainForm::btnResetClick() {
    ResetForm();
}

void TMainForm::btnQuitClick() {
    Host.Close();
}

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
    edtRegionHeight.SetText(std::to_string(region->Height));
    edtRegionWidth.SetText(std::to_string(region->Width));
    edtRegionDescription.SetText(region->Description);
    edtRockCoverage.SetText(std::to_string(region->RockCoverage));
    edtTreeCoverage.SetText(std::to_string(region->TreeCoverage));
    edtFoliageCoverage.SetText(std::to_string(region->FoliageCoverage));
}

void TMainForm::edtRegionNameChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    region->Name = edtRegionName.Text();
    lstRegions.SetCell(lstRegions.SelectedRow(), 0, region->Name);
}

void TMainForm::ShowRegionRows(int selected) {
    const TRegionList& regions = CurrentMap->Regions;
    lstRegions.Clear();
    for (int r = 0; r < regions.Count(); ++r) {
        const TRegion& region = regions.GetRegion(r);
        lstRegions.AddRow(region.Name, region.Description);
    }
    if (regions.Count() > 0)
        lstRegions.SelectRow(std::min(selected, regions.Count() - 1));
}

void TMainForm::edtWorldSizeChange() {
    int columns = 0;
    int rows = 0;
    try {
        columns = ParseWholeNumber(edtWorldColumns.Text());
        rows = ParseWholeNumber(edtWorldRows.Text());
        CheckWorldSize(columns, rows);
    } catch (const std::exception&) {
        return;
    }
    TMap& map = *CurrentMap;
    const int count = columns * rows;
    if (map.WorldColumns == columns && map.Regions.Count() == count)
        return;
    map.WorldColumns = columns;
    map.Regions.Truncate(count);
    while (map.Regions.Count() < count) {
        const int number = map.Regions.Count() + 1;
        map.Regions.Add().Name = "region_" + std::to_string(number);
    }
    ShowRegionRows(std::max(lstRegions.SelectedRow(), 0));
    RefreshPreview();
}

void TMainForm::edtRegionDescriptionChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    region->Description = edtRegionDescription.Text();
    lstRegions.SetCell(lstRegions.SelectedRow(), 1, region->Description);
}

void TMainForm::StoreCoverage(const EditControl& edit, std::int32_t TRegion::*field) {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    region->*field = ParseWholeNumber(edit.Text());
    RefreshPreview();
}

void TMainForm::edtRockCoverageChange() {
    StoreCoverage(edtRockCoverage, &TRegion::RockCoverage);
}

void TMainForm::edtTreeCoverageChange() {
    StoreCoverage(edtTreeCoverage, &TRegion::TreeCoverage);
}

void TMainForm::edtFoliageCoverageChange() {
    StoreCoverage(edtFoliageCoverage, &TRegion::FoliageCoverage);
}

void TMainForm::btnRocksSelectAllClick() {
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
    InvertSelection(lbFoliageTypes);
    RefreshPreview();
}
