/*
 * Builds the main window and plugs the form into it. The constructor fixes the window's size and
 * font, lays the table's widgets into a margined client area, and wraps each named control in an
 * adapter for MainFormControls. It then creates TMainForm with those controls, the window as host
 * and the services, binds the settings and variations buttons, and centres the window. As FormHost
 * the window turns the form's requests into MessageBoxes calls, the wait cursor and closing,
 * converting engine text to Qt text on the way.
 */
#include "qt/main_window.h"

#include "form/error_box_text.h"
#include "form/main_form_layout.h"
#include "qt/control_adapters.h"
#include "qt/engine_text.h"
#include "qt/layout_widgets.h"
#include "qt/message_boxes.h"
#include "qt/variations_dialog.h"
#include "settings_file/settings_buttons.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

#include <utility>

namespace {

// The adapter of the named widget, owned by the widget.
template <typename Adapter> Adapter& Adapted(const WidgetsByName& widgets, const char* name) {
    // The adapter is made with new and parented to its widget, so nothing here deletes it. at()
    // throws std::out_of_range for a name missing from the table, and the static_cast assumes the
    // widget is of Adapter::Widget's kind.
    return *new Adapter(static_cast<typename Adapter::Widget*>(widgets.at(QLatin1String(name))));
}

// Each name must match a row of the layout table and the adapter type its control kind.
MainFormControls Adapt(const WidgetsByName& w) {
    return {
        .edtPath = Adapted<QtEdit>(w, "edtPath"),
        .edtMapName = Adapted<QtEdit>(w, "edtMapName"),
        .edtDisplayName = Adapted<QtEdit>(w, "edtDisplayName"),
        .edtDescription = Adapted<QtMemo>(w, "edtDescription"),
        .edtAuthor = Adapted<QtEdit>(w, "edtAuthor"),
        .edtCopyright = Adapted<QtEdit>(w, "edtCopyright"),
        .btnGenerate = Adapted<QtButton>(w, "btnGenerate"),
        .btnReset = Adapted<QtButton>(w, "btnReset"),
        .btnQuit = Adapted<QtButton>(w, "btnQuit"),
        .btnOpenSettings = Adapted<QtButton>(w, "btnOpenSettings"),
        .btnSaveSettings = Adapted<QtButton>(w, "btnSaveSettings"),
        .lstRegions = Adapted<QtReportList>(w, "lstRegions"),
        .pcSettings = Adapted<QtPageControl>(w, "pcSettings"),
        .edtRegionName = Adapted<QtEdit>(w, "edtRegionName"),
        .edtRegionWidth = Adapted<QtEdit>(w, "edtRegionWidth"),
        .edtRegionHeight = Adapted<QtEdit>(w, "edtRegionHeight"),
        .edtRegionDescription = Adapted<QtMemo>(w, "edtRegionDescription"),
        .edtWorldColumns = Adapted<QtEdit>(w, "edtWorldColumns"),
        .edtWorldRows = Adapted<QtEdit>(w, "edtWorldRows"),
        .cbRegionTheme = Adapted<QtComboBox>(w, "cbRegionTheme"),
        .imgPreview = Adapted<QtPicture>(w, "imgPreview"),
        .edtSeed = Adapted<QtEdit>(w, "edtSeed"),
        .btnNewSeed = Adapted<QtButton>(w, "btnNewSeed"),
        .edtClumping = Adapted<QtEdit>(w, "edtClumping"),
        .edtSpacing = Adapted<QtEdit>(w, "edtSpacing"),
        .edtClearing = Adapted<QtEdit>(w, "edtClearing"),
        .edtSizeVariation = Adapted<QtEdit>(w, "edtSizeVariation"),
        .edtRelief = Adapted<QtEdit>(w, "edtRelief"),
        .edtLevels = Adapted<QtEdit>(w, "edtLevels"),
        .edtRamps = Adapted<QtEdit>(w, "edtRamps"),
        .edtCliffHeight = Adapted<QtEdit>(w, "edtCliffHeight"),
        .edtTreeCoverage = Adapted<QtEdit>(w, "edtTreeCoverage"),
        .lbTreeTypes = Adapted<QtListBox>(w, "lbTreeTypes"),
        .btnTreesSelectAll = Adapted<QtButton>(w, "btnTreesSelectAll"),
        .btnTreesSelectNone = Adapted<QtButton>(w, "btnTreesSelectNone"),
        .btnTreesSelectInvert = Adapted<QtButton>(w, "btnTreesSelectInvert"),
        .edtFoliageCoverage = Adapted<QtEdit>(w, "edtFoliageCoverage"),
        .lbFoliageTypes = Adapted<QtListBox>(w, "lbFoliageTypes"),
        .btnFoilageSelectAll = Adapted<QtButton>(w, "btnFoilageSelectAll"),
        .btnFoilageSelectNone = Adapted<QtButton>(w, "btnFoilageSelectNone"),
        .btnFoilageSelectInvert = Adapted<QtButton>(w, "btnFoilageSelectInvert"),
        .edtRockCoverage = Adapted<QtEdit>(w, "edtRockCoverage"),
        .lbRockTypes = Adapted<QtListBox>(w, "lbRockTypes"),
        .btnRocksSelectAll = Adapted<QtButton>(w, "btnRocksSelectAll"),
        .btnRocksSelectNone = Adapted<QtButton>(w, "btnRocksSelectNone"),
        .btnRocksSelectInvert = Adapted<QtButton>(w, "btnRocksSelectInvert"),
    };
}

} // namespace

MainWindow::MainWindow(MainFormServices services, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent), Boxes(boxes) {
    setWindowTitle(QLatin1String(MainFormCaption));
    // No maximize button; together with setFixedSize the user cannot resize the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Set on the window, so every child widget created after inherits the smaller point size.
    QFont small = font();
    small.setPointSize(MainFormFontPoints);
    setFont(small);
    const QSize client(MainFormClientWidth, MainFormClientHeight);
    const QMargins margins(MainFormMargin, MainFormMargin, MainFormMargin, MainFormMargin);
    // For instance, a margin of 8 around a 600×400 client gives a 616×416 window.
    setFixedSize(client.grownBy(margins));
    auto* area = new QWidget(this);
    // Layout places are relative to this area, so the margin offsets every control.
    area->setGeometry(QRect(QPoint(MainFormMargin, MainFormMargin), client));

    // Widgets come first because Adapt and the button bindings look them up by name.
    const WidgetsByName widgets = MakeLayoutWidgets(area);
    FormHost& host = *this;
    // Read before the move below hands services to the form; both bindings after it still need
    // them.
    FileSystem& files = services.Files;
    GuidSource& guids = services.Guids;
    MainForm = std::make_unique<TMainForm>(Adapt(widgets), host, std::move(services));
    BindSettingsButtons(*MainForm, host, files);
    // btnVariations has no adapter; it is bound directly, with the window as parent and failures
    // shown through ShowFailure.
    BindVariationsButton(static_cast<QPushButton*>(widgets.at(QStringLiteral("btnVariations"))),
                         *MainForm, guids, this,
                         [this](const std::string& message) { ShowFailure(message); });
    // primaryScreen can be null, and then the window keeps its position. The move puts the
    // window's centre on the centre of the screen's available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Each CR becomes an LF, e.g. "a\rb" shows as two lines.
void MainWindow::ShowInfo(const std::string& text) {
    // The box breaks lines at line feeds.
    Boxes.ShowInfo(QLatin1String(ApplicationTitle),
                   FromEngineText(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void MainWindow::ShowFailure(const std::string& message) {
    // The message goes through ErrorBoxText before conversion to Qt text.
    Boxes.ShowError(QLatin1String(ApplicationTitle), FromEngineText(ErrorBoxText(message)));
}

// Generation keeps the window busy until the summary box opens.
void MainWindow::SetBusy(bool busy) {
    // Qt stacks override cursors, so each SetBusy(true) must be matched by one SetBusy(false) to
    // bring the normal cursor back.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::Close() {
    // QWidget::close sends a close event and hides the window.
    close();
}

std::string MainWindow::AskSettingsPath(SettingsDialog dialog) {
    // A cancelled dialog gives an empty QString, which becomes an empty engine path.
    return ToEngineText(Boxes.AskSettingsFileName(dialog == SettingsDialog::Save));
}
