/*
 * Builds the main window's controls at fixed pixel positions, names each one after the TMainForm
 * field that holds it, and sets the Tab order. BuildControls fills the form's pointer fields. Make
 * and its wrappers create a control with its parent, object name and geometry in one step.
 * MakeTypePage lays out the three identical type pages (trees, foliage, rocks) from a table of
 * names. Every control hangs under a client widget inset by the margin, or under a tab page, so Qt
 * deletes them all with the window.
 */
#include "main/main_form.h"
#include "main/tab_icons.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr int Margin = 8;
// The window is fixed at this size plus Margin on every side: 657 + 16 = 673 wide and 497 + 16 =
// 513 high.
constexpr QSize ClientSize(657, 497);

// Creates the control as a child of parent, so the parent owns and deletes it. The object name
// lets findChild look it up by its field's name.
template <typename Control> Control* Make(QWidget* parent, const char* name, QRect place) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, QRect place,
                  Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = Make<QLabel>(parent, name, place);
    label->setText(QLatin1String(caption));
    // Vertical centring is always added, so a 21-pixel caption lines up with the 21-pixel edit
    // beside it.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, QRect place) {
    auto* memo = Make<QPlainTextEdit>(parent, name, place);
    // Tab moves on to the next control, as in the window's other edits.
    memo->setTabChangesFocus(true);
    return memo;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* button = Make<QPushButton>(parent, name, place);
    button->setText(QLatin1String(caption));
    button->setAutoDefault(false);
    return button;
}

// Links each control to the next: for {a, b, c} it calls setTabOrder(a, b), then setTabOrder(b,
// c). A list of zero or one control sets nothing.
void ChainFocus(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// The controls of a page of object types, which all share one layout.
struct TypePage {
    QLabel* CoverageLabel;
    QLineEdit* Coverage;
    QLabel* Unit;
    QListWidget* Types;
    QPushButton* SelectAll;
    QPushButton* SelectNone;
    QPushButton* SelectInvert;
};

// The field order here is the order of the positional initialisers at the three call sites, so
// reordering fields silently swaps names there.
struct TypePageNames {
    const char* CoverageLabel;
    const char* CoverageCaption;
    const char* Coverage;
    const char* Unit;
    const char* Types;
    const char* SelectAll;
    const char* SelectNone;
    const char* SelectInvert;
};

// Coordinates are relative to the page. The list ends at 8 + 137 = 145 and the buttons start at
// 152, one button step of 32 pixels below the last.
TypePage MakeTypePage(QWidget* page, const TypePageNames& names) {
    TypePage controls{};
    // The edit and its "%" sit 8 pixels further right than in the classic
    // layout, so that "Foliage Coverage:" fits before it.
    controls.CoverageLabel =
        MakeLabel(page, names.CoverageLabel, names.CoverageCaption, {8, 8, 100, 21});
    controls.Coverage = Make<QLineEdit>(page, names.Coverage, {112, 8, 41, 21});
    controls.Unit = MakeLabel(page, names.Unit, "%", {160, 8, 16, 21});
    controls.Types = Make<QListWidget>(page, names.Types, {8, 40, 137, 209});
    // Extended selection lets Ctrl and Shift pick several types at once.
    controls.Types->setSelectionMode(QAbstractItemView::ExtendedSelection);
    controls.SelectAll = MakeButton(page, names.SelectAll, "Select All", {152, 40, 75, 25});
    controls.SelectNone = MakeButton(page, names.SelectNone, "Select None", {152, 72, 75, 25});
    controls.SelectInvert =
        MakeButton(page, names.SelectInvert, "Invert Select", {152, 104, 75, 25});
    // Within a page, Tab goes from the coverage edit to the list, then down the three buttons.
    ChainFocus({controls.Coverage, controls.Types, controls.SelectAll, controls.SelectNone,
                controls.SelectInvert});
    return controls;
}

// Tighter tab padding than the style's, so that the four tabs fit in one
// row: Qt cannot wrap tabs onto a second row, and scroll buttons would hide
// the pages the user needs.
class CompactTabs final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // PM_TabBarTabHSpace is the padding added to each tab's text width; only this metric is
        // changed, and every other one falls through to the base style.
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

// The geometry is hand-set for an 8-point font, so a longer caption or a larger font may need the
// neighbouring rectangles moved too.
void TMainForm::BuildControls() {
    setWindowTitle(QStringLiteral("Terrasow 1.0.0"));
    // The window has a title, system menu, minimise and close buttons, but no maximise button,
    // which suits its fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The classic 8 point size, whatever the desktop's own size is; the
    // layout below is made for it.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // A fixed size means the user cannot resize the window, so the absolute positions below always
    // hold.
    setFixedSize(ClientSize.grownBy({Margin, Margin, Margin, Margin}));
    auto* client = new QWidget(this);
    // Every control below is placed relative to this client widget, whose top-left corner sits at
    // (8, 8).
    client->setGeometry(QRect(QPoint(Margin, Margin), ClientSize));

    // Labels end a few pixels before the edit they name and share its row.
    // The left column is wider than the classic 68 pixels, for "Display
    // Name:" in today's wider fonts; its edits give up those pixels on the left.
    Label5 = MakeLabel(client, "Label5", "Output Path:", {0, 0, 82, 21}, Qt::AlignRight);
    edtPath = Make<QLineEdit>(client, "edtPath", {88, 0, 561, 21});
    Label1 = MakeLabel(client, "Label1", "Map Name:", {0, 32, 82, 21}, Qt::AlignRight);
    edtMapName = Make<QLineEdit>(client, "edtMapName", {88, 32, 241, 21});
    Label2 = MakeLabel(client, "Label2", "Display Name:", {0, 64, 82, 21}, Qt::AlignRight);
    edtDisplayName = Make<QLineEdit>(client, "edtDisplayName", {88, 64, 241, 21});
    Label3 = MakeLabel(client, "Label3", "Description:", {0, 96, 82, 21}, Qt::AlignRight);
    edtDescription = MakeMemo(client, "edtDescription", {88, 96, 241, 65});
    // The right column's labels run from 334 to 394. Its edits run from 400 to 649, the same right
    // edge as edtPath (88 + 561 = 649).
    Label4 = MakeLabel(client, "Label4", "Author:", {334, 32, 60, 21}, Qt::AlignRight);
    edtAuthor = Make<QLineEdit>(client, "edtAuthor", {400, 32, 249, 21});
    Label14 = MakeLabel(client, "Label14", "Copyright:", {334, 64, 60, 21}, Qt::AlignRight);
    edtCopyright = Make<QLineEdit>(client, "edtCopyright", {400, 64, 249, 21});
    btnGenerate = MakeButton(client, "btnGenerate", "&Generate", {416, 136, 75, 25});
    btnReset = MakeButton(client, "btnReset", "&Reset", {496, 136, 75, 25});
    btnQuit = MakeButton(client, "btnQuit", "&Quit", {576, 136, 75, 25});

    // The group box spans the client's full width and runs from y 168 down to 497, the client's
    // bottom edge.
    GroupBox2 = Make<QGroupBox>(client, "GroupBox2", {0, 168, 657, 329});
    GroupBox2->setTitle(QStringLiteral("Regions"));

    lstRegions = Make<QTreeWidget>(GroupBox2, "lstRegions", {16, 24, 305, 289});
    lstRegions->setColumnCount(2);
    lstRegions->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Description")});
    // The two columns stay at 100 and 200 pixels without stretching. Together they make 300, just
    // inside the 305-pixel list.
    lstRegions->header()->setStretchLastSection(false);
    lstRegions->setColumnWidth(0, 100);
    lstRegions->setColumnWidth(1, 200);
    // The list is flat, one row is selected at a time, and in-place editing is off; a region's
    // name changes through the General Settings page instead.
    lstRegions->setRootIsDecorated(false);
    lstRegions->setItemsExpandable(false);
    lstRegions->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRegions->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstRegions->setEditTriggers(QAbstractItemView::NoEditTriggers);

    pcSettings = Make<QTabWidget>(GroupBox2, "pcSettings", {336, 24, 305, 289});
    pcSettings->setIconSize({16, 16});
    // setStyle does not take ownership of the style, so parenting it to the tab widget makes sure
    // it is deleted along with the tabs.
    auto* tabStyle = new CompactTabs;
    tabStyle->setParent(pcSettings);
    pcSettings->tabBar()->setStyle(tabStyle);
    // The pages start without a parent; addTab reparents each one into the tab widget.
    tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    tsTrees = new QWidget;
    tsTrees->setObjectName(QStringLiteral("tsTrees"));
    tsFoilage = new QWidget;
    tsFoilage->setObjectName(QStringLiteral("tsFoilage"));
    tsRocks = new QWidget;
    tsRocks->setObjectName(QStringLiteral("tsRocks"));
    // The tab order fixes the page indices: General is 0, then Trees, Foliage and Rocks. Only the
    // three type pages carry an icon.
    pcSettings->addTab(tsGeneral, QStringLiteral("General Settings"));
    pcSettings->addTab(tsTrees, TreeIcon(), QStringLiteral("Trees"));
    pcSettings->addTab(tsFoilage, GrassIcon(), QStringLiteral("Foliage"));
    pcSettings->addTab(tsRocks, RockIcon(), QStringLiteral("Rocks"));

    Label8 = MakeLabel(tsGeneral, "Label8", "Name:", {0, 8, 50, 21}, Qt::AlignRight);
    edtRegionName = Make<QLineEdit>(tsGeneral, "edtRegionName", {56, 8, 121, 21});
    Label10 = MakeLabel(tsGeneral, "Label10", "Width:", {0, 40, 50, 21}, Qt::AlignRight);
    edtRegionWidth = Make<QLineEdit>(tsGeneral, "edtRegionWidth", {56, 40, 121, 21});
    Label9 = MakeLabel(tsGeneral, "Label9", "Height:", {0, 72, 50, 21}, Qt::AlignRight);
    edtRegionHeight = Make<QLineEdit>(tsGeneral, "edtRegionHeight", {56, 72, 121, 21});
    // This caption sits left-aligned above its memo, unlike the right-aligned captions beside the
    // one-line edits.
    Label16 = MakeLabel(tsGeneral, "Label16", "Description:", {8, 104, 160, 17});
    edtRegionDescription = MakeMemo(tsGeneral, "edtRegionDescription", {8, 128, 281, 121});

    // The names fill TypePageNames in its field order: caption label, caption text, coverage edit,
    // "%" label, list, and then the three buttons.
    const TypePage trees = MakeTypePage(tsTrees, {"Label6", "Tree Coverage:", "edtTreeCoverage",
                                                  "Label7", "lbTreeTypes", "btnTreesSelectAll",
                                                  "btnTreesSelectNone", "btnTreesSelectInvert"});
    // The page's pointers are copied into the form's fields, which the rest of the form uses by
    // name.
    Label6 = trees.CoverageLabel;
    edtTreeCoverage = trees.Coverage;
    Label7 = trees.Unit;
    lbTreeTypes = trees.Types;
    btnTreesSelectAll = trees.SelectAll;
    btnTreesSelectNone = trees.SelectNone;
    btnTreesSelectInvert = trees.SelectInvert;

    const TypePage foliage =
        MakeTypePage(tsFoilage, {"Label11", "Foliage Coverage:", "edtFoliageCoverage", "Label13",
                                 "lbFoliageTypes", "btnFoilageSelectAll", "btnFoilageSelectNone",
                                 "btnFoilageSelectInvert"});
    Label11 = foliage.CoverageLabel;
    edtFoliageCoverage = foliage.Coverage;
    Label13 = foliage.Unit;
    lbFoliageTypes = foliage.Types;
    btnFoilageSelectAll = foliage.SelectAll;
    btnFoilageSelectNone = foliage.SelectNone;
    btnFoilageSelectInvert = foliage.SelectInvert;

    const TypePage rocks = MakeTypePage(tsRocks, {"Label15", "Rock Coverage:", "edtRockCoverage",
                                                  "Label12", "lbRockTypes", "btnRocksSelectAll",
                                                  "btnRocksSelectNone", "btnRocksSelectInvert"});
    Label15 = rocks.CoverageLabel;
    edtRockCoverage = rocks.Coverage;
    Label12 = rocks.Unit;
    lbRockTypes = rocks.Types;
    btnRocksSelectAll = rocks.SelectAll;
    btnRocksSelectNone = rocks.SelectNone;
    btnRocksSelectInvert = rocks.SelectInvert;

    // Height comes before Width in the focus order although it sits below it.
    ChainFocus({edtPath, edtMapName, edtDisplayName, edtDescription, edtAuthor, edtCopyright,
                btnGenerate, btnReset, btnQuit, lstRegions, pcSettings});
    // The region page gets its own chain, separate from the window chain above. Neither chain is
    // linked to the other's controls.
    ChainFocus({edtRegionName, edtRegionHeight, edtRegionWidth, edtRegionDescription});
}
