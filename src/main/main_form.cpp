/*
 * The generator's main window shows a map's texts, regions and type lists, keeps the selected
 * region in step with its edits, and runs generation. The constructor builds the controls, binds
 * every handler through one wrapper that sends std::exception failures to the error box, and then
 * resets. CurrentMap owns the map, and region edits write straight into the region that the tree's
 * selection points at. Generation reads the edits and list selections at the click, runs
 * RunGenerate under a busy cursor and shows the summary.
 */
#include "main/main_form.h"

#include "map/catalog.h"
#include "platform/clock.h"
#include "main/engine_text.h"
#include "command/generate_command.h"
#include "main/list_box_types.h"
#include "main/message_boxes.h"
#include "command/output_path.h"
#include "map/whole_number.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

#include <exception>
#include <optional>

namespace {

// A memo's text set by the program. QPlainTextEdit reports a change even when
// the text stays the same; the window's handlers must run only on real ones.
void SetMemoText(QPlainTextEdit& memo, const QString& text) {
    if (memo.toPlainText() != text)
        memo.setPlainText(text);
}

void FillTypeList(QListWidget& list, const TCatalog& catalog) {
    // One item per catalog row, in catalog order, all selected, so every type is chosen until the
    // user narrows the selection.
    list.clear();
    for (int row = 0; row < catalog.Count(); ++row)
        list.addItem(FromEngineText(catalog.DisplayName(row)));
    list.selectAll();
}

void InvertSelection(QListWidget& list) {
    // Each item flips on its own, so selected items become unselected and the rest become
    // selected.
    for (int row = 0; row < list.count(); ++row)
        list.item(row)->setSelected(!list.item(row)->isSelected());
}

// The summary ends its lines with carriage returns; the box breaks lines at
// line feeds.
QString SummaryBoxText(const GenerateSummary& summary) {
    return FromEngineText(SummaryText(summary)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Generation keeps the window busy until the summary box opens.
class BusyCursor {
public:
    // Override cursors stack in Qt; each object sets one cursor and its destructor restores that
    // one, also when generation throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QWidget(parent), Services(std::move(services)) {
    BuildControls();
    // Handlers are bound before the reset, so the reset's setText and setCurrentItem calls drive
    // the same handlers as the user's edits.
    BindHandlers();
    FormCreate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    edtPath->setFocus();
}

TMainForm::~TMainForm() = default;

void TMainForm::BindHandlers() {
    // Handlers run inside Qt's signal delivery, which must not be left by an
    // exception: each failure ends its own handler and goes to the error box.
    const auto bind = [this](auto* sender, auto signal, void (TMainForm::*handler)()) {
        // The form is the connection's context object, so Qt drops the connection when the form is
        // destroyed.
        connect(sender, signal, this, [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& failure) {
                ShowFailure(failure.what());
            }
        });
    };
    bind(edtMapName, &QLineEdit::textChanged, &TMainForm::edtMapNameChange);
    bind(lstRegions, &QTreeWidget::itemSelectionChanged, &TMainForm::lstRegionsChange);
    bind(edtRegionName, &QLineEdit::textChanged, &TMainForm::edtRegionNameChange);
    bind(edtRegionDescription, &QPlainTextEdit::textChanged,
         &TMainForm::edtRegionDescriptionChange);
    bind(edtRockCoverage, &QLineEdit::textChanged, &TMainForm::edtRockCoverageChange);
    bind(edtTreeCoverage, &QLineEdit::textChanged, &TMainForm::edtTreeCoverageChange);
    bind(edtFoliageCoverage, &QLineEdit::textChanged, &TMainForm::edtFoliageCoverageChange);
    bind(btnGenerate, &QPushButton::clicked, &TMainForm::btnGenerateClick);
    bind(btnReset, &QPushButton::clicked, &TMainForm::btnResetClick);
    bind(btnQuit, &QPushButton::clicked, &TMainForm::btnQuitClick);
    bind(btnRocksSelectAll, &QPushButton::clicked, &TMainForm::btnRocksSelectAllClick);
    bind(btnRocksSelectNone, &QPushButton::clicked, &TMainForm::btnRocksSelectNoneClick);
    bind(btnRocksSelectInvert, &QPushButton::clicked, &TMainForm::btnRocksSelectInvertClick);
    bind(btnTreesSelectAll, &QPushButton::clicked, &TMainForm::btnTreesSelectAllClick);
    bind(btnTreesSelectNone, &QPushButton::clicked, &TMainForm::btnTreesSelectNoneClick);
    bind(btnTreesSelectInvert, &QPushButton::clicked, &TMainForm::btnTreesSelectInvertClick);
    bind(btnFoilageSelectAll, &QPushButton::clicked, &TMainForm::btnFoilageSelectAllClick);
    bind(btnFoilageSelectNone, &QPushButton::clicked, &TMainForm::btnFoilageSelectNoneClick);
    bind(btnFoilageSelectInvert, &QPushButton::clicked, &TMainForm::btnFoilageSelectInvertClick);
}

void TMainForm::ShowFailure(const std::string& message) {
    Services.Boxes.ShowError(QLatin1String(ApplicationTitle),
                             FromEngineText(ErrorBoxText(message)));
}

void TMainForm::FormCreate() {
    ResetForm();
}

void TMainForm::ResetForm() {
    // Milliseconds into the UTC day seed the generator, so each reset starts a new sequence unless
    // two resets fall in the same millisecond.
    Random.State = Services.Time.UtcMillisecondsOfDay();

    // A broken setting costs only the texts it stopped: the map still has its
    // region, so the reset goes on and reports the failure once it is done.
    CurrentMap = std::make_unique<TMap>();
    // Holds the settings failure until the window is filled, so the error box shows over the reset
    // form.
    std::optional<std::string> settingsFailure;
    try {
        LoadDefaults(*CurrentMap, Services.Settings);
    } catch (const std::exception& failure) {
        settingsFailure = failure.what();
    }
    const TMap& map = *CurrentMap;

    edtMapName->setText(FromEngineText(map.Name));
    edtDisplayName->setText(FromEngineText(map.ScreenName));
    SetMemoText(*edtDescription, EngineToMemoText(map.Description));
    edtAuthor->setText(FromEngineText(map.Author));
    edtCopyright->setText(FromEngineText(map.Copyright));
    // Set directly as well, so the path follows the reset's name whether or not the name edit's
    // handler ran.
    edtPath->setText(OutputPath());

    lstRegions->clear();
    // Regions go in in order, one top-level item each, so an item's top-level index is its
    // region's index, as SelectedRegion needs; column 0 holds the name and column 1 the
    // description.
    for (int r = 0; r < map.Regions.Count(); ++r) {
        const TRegion& region = map.Regions.GetRegion(r);
        new QTreeWidgetItem(lstRegions,
                            {FromEngineText(region.Name), EngineToMemoText(region.Description)});
    }
    // Selects the first region, whose selection change fills the region edits.
    if (lstRegions->topLevelItemCount() > 0)
        lstRegions->setCurrentItem(lstRegions->topLevelItem(0));

    FillTypeList(*lbRockTypes, RockTypes());
    FillTypeList(*lbFoliageTypes, FoliageTypes());
    FillTypeList(*lbTreeTypes, TreeTypes());
    pcSettings->setCurrentIndex(0);

    if (settingsFailure)
        ShowFailure(*settingsFailure);
}

// Recomputed at each call from the documents folder and the name edit's current text.
QString TMainForm::OutputPath() const {
    return FromEngineText(
        DefaultMapFolder(Services.DocumentsFolder(), ToEngineText(edtMapName->text())));
}

void TMainForm::edtMapNameChange() {
    edtPath->setText(OutputPath());
}

void TMainForm::btnGenerateClick() {
    // These read their widgets lazily, at the moment generation asks, so they must live until
    // RunGenerate returns; inputs keeps only pointers to them.
    const ListBoxTypes rocks(*lbRockTypes);
    const ListBoxTypes trees(*lbTreeTypes);
    const ListBoxTypes foliage(*lbFoliageTypes);
    GenerateInputs inputs;
    inputs.Texts.MapFolder = ToEngineText(edtPath->text());
    inputs.Texts.Description = MemoToEngineText(edtDescription->toPlainText());
    inputs.Texts.DisplayName = ToEngineText(edtDisplayName->text());
    inputs.Texts.Author = ToEngineText(edtAuthor->text());
    // Height and width have no bound handler, so their edits never reach the region; their text
    // goes to generation only here.
    inputs.HeightText = ToEngineText(edtRegionHeight->text());
    inputs.WidthText = ToEngineText(edtRegionWidth->text());
    inputs.Rocks = &rocks;
    inputs.Trees = &trees;
    inputs.Foliage = &foliage;
    GenerateServices services{Random, Services.Guids, Services.Time, Services.Files};

    GenerateSummary summary;
    {
        const BusyCursor busy;
        summary = RunGenerate(*CurrentMap, inputs, services);
    }
    Services.Boxes.ShowInfo(QLatin1String(ApplicationTitle), SummaryBoxText(summary));
}

void TMainForm::btnResetClick() {
    ResetForm();
}

void TMainForm::btnQuitClick() {
    close();
}

// The selection's top-level index picks the region in CurrentMap; the pointer points into that
// map, so it must not outlive a reset, which replaces the map.
TRegion* TMainForm::SelectedRegion() {
    const QList<QTreeWidgetItem*> selected = lstRegions->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    return &CurrentMap->Regions.GetRegion(lstRegions->indexOfTopLevelItem(selected.front()));
}

void TMainForm::lstRegionsChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    // Each text that changes runs its edit's handler, which stores the same
    // value straight back into the region.
    edtRegionName->setText(FromEngineText(region->Name));
    edtRegionHeight->setText(QString::number(region->Height));
    edtRegionWidth->setText(QString::number(region->Width));
    SetMemoText(*edtRegionDescription, EngineToMemoText(region->Description));
    edtRockCoverage->setText(QString::number(region->RockCoverage));
    edtTreeCoverage->setText(QString::number(region->TreeCoverage));
    edtFoliageCoverage->setText(QString::number(region->FoliageCoverage));
}

void TMainForm::edtRegionNameChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    region->Name = ToEngineText(edtRegionName->text());
    // SelectedRegion found a selection, so front() exists; column 0 keeps the tree's label in step
    // with the name.
    lstRegions->selectedItems().front()->setText(0, FromEngineText(region->Name));
}

void TMainForm::edtRegionDescriptionChange() {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    region->Description = MemoToEngineText(edtRegionDescription->toPlainText());
    lstRegions->selectedItems().front()->setText(1, EngineToMemoText(region->Description));
}

void TMainForm::StoreCoverage(const QLineEdit& edit, std::int32_t TRegion::*field) {
    TRegion* region = SelectedRegion();
    if (!region)
        return;
    // The member pointer picks which of the three coverages gets the parsed number; each keystroke
    // stores the edit's current text.
    region->*field = ParseWholeNumber(ToEngineText(edit.text()));
}

void TMainForm::edtRockCoverageChange() {
    StoreCoverage(*edtRockCoverage, &TRegion::RockCoverage);
}

void TMainForm::edtTreeCoverageChange() {
    StoreCoverage(*edtTreeCoverage, &TRegion::TreeCoverage);
}

void TMainForm::edtFoliageCoverageChange() {
    StoreCoverage(*edtFoliageCoverage, &TRegion::FoliageCoverage);
}

// These select all, none or the inverse of the rock list; the tree and foliage buttons below do
// the same for their own lists.
void TMainForm::btnRocksSelectAllClick() {
    lbRockTypes->selectAll();
}

void TMainForm::btnRocksSelectNoneClick() {
    lbRockTypes->clearSelection();
}

void TMainForm::btnRocksSelectInvertClick() {
    InvertSelection(*lbRockTypes);
}

void TMainForm::btnTreesSelectAllClick() {
    lbTreeTypes->selectAll();
}

void TMainForm::btnTreesSelectNoneClick() {
    lbTreeTypes->clearSelection();
}

void TMainForm::btnTreesSelectInvertClick() {
    InvertSelection(*lbTreeTypes);
}

void TMainForm::btnFoilageSelectAllClick() {
    lbFoliageTypes->selectAll();
}

void TMainForm::btnFoilageSelectNoneClick() {
    lbFoliageTypes->clearSelection();
}

void TMainForm::btnFoilageSelectInvertClick() {
    InvertSelection(*lbFoliageTypes);
}
