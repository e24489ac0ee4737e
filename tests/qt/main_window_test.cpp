/*
 * Drives a real, shown MainWindow with simulated clicks, keys and wheel events, with doubles for
 * the settings store, GUID source, clock and message boxes and a temporary folder standing in for
 * the documents folder. Each test builds a fresh Window fixture, finds widgets by the object names
 * of the form's layout tables, acts as a user would, then checks the widgets against those tables
 * or the form's state reached through Form(). RecordingBoxes answers every message box and file
 * dialog without opening one and records each call together with whether the busy cursor was still
 * up, so whole sequences of boxes can be compared at once. RunMainWindowTests hands the class to
 * QTest::qExec.
 */
#include "form/main_form_layout.h"
#include "map/catalog.h"
#include "map/theme.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"
#include "preview/preview_image.h"
#include "qt/engine_text.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"

#include "fixed_clock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// One recorded box or dialog; the defaulted comparison lets whole vectors of calls be checked with
// one QCOMPARE.
struct BoxCall {
    QString Kind;
    QString Caption;
    QString Text;
    bool Busy; // whether the busy cursor was still up when the box opened
    bool operator==(const BoxCall&) const = default;
};

// Never opens a window, so a test that triggers a box or dialog does not wait for a user.
class RecordingBoxes final : public MessageBoxes {
public:
    void ShowInfo(const QString& caption, const QString& text) override {
        Calls.push_back({QStringLiteral("info"), caption, text, Busy()});
    }
    void ShowError(const QString& caption, const QString& text) override {
        Calls.push_back({QStringLiteral("error"), caption, text, Busy()});
    }
    // A dialog records only its kind, with empty caption and text, and returns whatever the test
    // put in Answer.
    QString AskSettingsFileName(bool save) override {
        Calls.push_back(
            {save ? QStringLiteral("save dialog") : QStringLiteral("open dialog"), {}, {}, Busy()});
        return Answer;
    }
    QString Answer; // the file the settings dialogs choose; empty: cancelled
    std::vector<BoxCall> Calls;

private:
    // An override cursor is active between QApplication::setOverrideCursor and its restore; the
    // tests expect false, i.e. the busy cursor gone before any box opens.
    static bool Busy() { return QApplication::overrideCursor() != nullptr; }
};

// One window with doubles for everything outside it, shown and active.
struct Window {
    // Temp, Settings, Guids, Time and Boxes are declared before Main, so they are built before the
    // window and destroyed after it; the documents folder is Temp's path in the engine's text
    // form.
    Window() {
        Main = std::make_unique<MainWindow>(
            MainFormServices{Settings, Guids, Time, SystemFiles(),
                             [this] { return ToEngineText(Temp.path()); }},
            Boxes);
        Main->show();
        // Waiting until the window is active lets focus checks and key clicks reach its widgets.
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
    }

    // Looks a widget up by its objectName, the name the layout table gives; it is null when no
    // child has that name and type.
    template <typename Widget> Widget* Find(const char* name) const {
        return Main->findChild<Widget*>(QLatin1String(name));
    }
    // The first region of the current map, the one a freshly built window has selected and edits.
    TRegion& Region() { return Main->Form().CurrentMap->Regions.GetRegion(0); }

    QTemporaryDir Temp; // the documents folder, where maps are written
    MemorySettingsStore Settings;
    CountingGuidSource Guids;
    FixedClock Time;
    RecordingBoxes Boxes;
    std::unique_ptr<MainWindow> Main;
};

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces an edit's whole text the way a user does: select all, then type.
void Retype(QWidget* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void ShowPage(QTabWidget* pages, const char* name) {
    QTabBar* tabs = pages->tabBar();
    // The page is found by its object name and its tab clicked on the tab bar, so the user's way
    // of switching pages is exercised rather than setCurrentIndex.
    const int index = pages->indexOf(pages->findChild<QWidget*>(QLatin1String(name)));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(pages->currentIndex(), index);
}

void ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                      view->visualRect(view->model()->index(row, 0)).center());
}

// Gives the caption the layout table holds for a label, button or group box, and an empty string
// for any other widget, which matches entries with no caption.
QString Caption(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsFixedAndCaptioned();
    void everyControlIsMadeFromTheLayoutTable();
    void focusStartsInThePathVisitsHeightBeforeWidthAndTheLayoutLast();
    void keysInAnEditReachItsHandler();
    void anAltAcceleratorPressesItsButton();
    void clicksReachTheButtonsAndTheLists();
    void memoLineBreaksBecomeCrLf();
    void theThemeDropDownListsEveryThemeAndAPickSetsTheRegions();
    void thePreviewShowsItsImageCentredPixelForPixel();
    void generateShowsTheSummaryWithLineFeedsOnceNoLongerBusy();
    void aFailureShowsTheErrorBoxWithItsFullStop();
    void quitClosesTheWindow();
    void settingsAreSavedAndOpenedThroughTheDialogs();
};

// A fixed size is checked as minimum equal to maximum, the client area plus a margin on each side,
// with no maximize button; tabs and region columns must match their tables in order, and opening
// the window must show no box.
void MainWindowTest::theWindowIsFixedAndCaptioned() {
    Window window;
    QCOMPARE(window.Main->windowTitle(), QStringLiteral("Terrasow 1.0.0"));
    QCOMPARE(window.Main->minimumSize(), window.Main->maximumSize());
    QCOMPARE(window.Main->size(), QSize(MainFormClientWidth + 2 * MainFormMargin,
                                        MainFormClientHeight + 2 * MainFormMargin));
    QVERIFY(!(window.Main->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.Main->font().pointSize(), MainFormFontPoints);

    auto* pages = window.Find<QTabWidget>("pcSettings");
    QCOMPARE(pages->count(), static_cast<int>(SettingsPages().size()));
    for (int index = 0; index < pages->count(); ++index) {
        const PageLayout& page = SettingsPages()[static_cast<std::size_t>(index)];
        QCOMPARE(pages->widget(index)->objectName(), QLatin1String(page.Name));
        QCOMPARE(pages->tabText(index), QLatin1String(page.Caption));
        QCOMPARE(pages->tabIcon(index).isNull(), page.Icon == TabIcon::None);
    }
    auto* regions = window.Find<QTreeWidget>("lstRegions");
    for (int column = 0; column < regions->columnCount(); ++column) {
        const ColumnLayout& layout = RegionColumns()[static_cast<std::size_t>(column)];
        QCOMPARE(regions->headerItem()->text(column), QLatin1String(layout.Caption));
        QCOMPARE(regions->columnWidth(column), layout.Width);
    }
    QVERIFY(window.Boxes.Calls.empty());
}

// An empty Parent in the table skips the parent check; the geometry compared is relative to the
// parent widget, as QWidget::geometry is.
void MainWindowTest::everyControlIsMadeFromTheLayoutTable() {
    Window window;
    for (const ControlLayout& layout : MainFormLayout()) {
        const QWidget* widget = window.Find<QWidget>(layout.Name);
        QVERIFY2(widget, layout.Name);
        const QString parent = QLatin1String(layout.Parent);
        if (!parent.isEmpty())
            QCOMPARE(widget->parentWidget()->objectName(), parent);
        const ControlPlace& place = layout.Place;
        QCOMPARE(widget->geometry(), QRect(place.Left, place.Top, place.Width, place.Height));
        QCOMPARE(Caption(widget), QLatin1String(layout.Caption));
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            QCOMPARE(bool(label->alignment() & Qt::AlignRight), layout.Align == TextAlign::Right);
        if (layout.Kind == ControlKind::ComboBox) {
            const auto* box = qobject_cast<const QComboBox*>(widget);
            QVERIFY2(box && !box->isEditable(), "a drop-down list the user cannot type in");
        }
    }
}

// Each Tab is sent to whatever has the focus now, so the list is the exact visiting order; the
// last Tab must wrap round to edtPath, where focus started.
void MainWindowTest::focusStartsInThePathVisitsHeightBeforeWidthAndTheLayoutLast() {
    Window window;
    QCOMPARE(QApplication::focusWidget(), window.Find<QWidget>("edtPath"));
    const std::vector<QWidget*> order{
        window.Find<QWidget>("edtMapName"), window.Find<QWidget>("edtDisplayName"),
        window.Find<QWidget>("edtDescription"), window.Find<QWidget>("edtAuthor"),
        window.Find<QWidget>("edtCopyright"), window.Find<QWidget>("btnGenerate"),
        window.Find<QWidget>("btnReset"), window.Find<QWidget>("btnQuit"),
        window.Find<QWidget>("btnOpenSettings"), window.Find<QWidget>("btnSaveSettings"),
        window.Find<QWidget>("lstRegions"), window.Find<QTabWidget>("pcSettings")->tabBar(),
        window.Find<QWidget>("edtRegionName"), window.Find<QWidget>("edtRegionHeight"),
        window.Find<QWidget>("edtRegionWidth"), window.Find<QWidget>("edtWorldColumns"),
        window.Find<QWidget>("edtWorldRows"), window.Find<QWidget>("cbRegionTheme"),
        window.Find<QWidget>("edtRegionDescription"),
        // The hidden pages' controls are passed over on the way to the
        // layout's, which come after every region's.
        window.Find<QWidget>("edtSeed"), window.Find<QWidget>("btnNewSeed"),
        window.Find<QWidget>("btnVariations"), window.Find<QWidget>("edtClumping"),
        window.Find<QWidget>("edtSpacing"), window.Find<QWidget>("edtClearing"),
        window.Find<QWidget>("edtSizeVariation"),
        // The relief's group box, within the layout's, after its settings.
        window.Find<QWidget>("edtRelief"), window.Find<QWidget>("edtLevels"),
        window.Find<QWidget>("edtRamps"), window.Find<QWidget>("edtCliffHeight"),
        window.Find<QWidget>("edtPath")};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void MainWindowTest::keysInAnEditReachItsHandler() {
    Window window;
    auto* mapName = window.Find<QLineEdit>("edtMapName");
    auto* path = window.Find<QLineEdit>("edtPath");
    // With an empty map name the path is the maps folder under the temporary documents folder, in
    // the system's separators; each typed letter then appends to it.
    const QString maps = QDir::toNativeSeparators(
        window.Temp.path() + QStringLiteral("/Dungeon Siege/Bits/world/maps/"));
    Retype(mapName, QString());
    QCOMPARE(path->text(), maps);
    QString typed;
    for (const QChar key : QStringLiteral("forest")) {
        QTest::keyClick(mapName, key.toLatin1());
        typed += key;
        QCOMPARE(path->text(), maps + typed);
    }

    // The relief's edits sit in a group box within a group box.
    auto* levels = window.Find<QLineEdit>("edtLevels");
    // Levels is emptied and typed as 3, and Relief reaches 60 only if the second keystroke is
    // handled too; the last two relief fields must stay at 1 and 4.
    Retype(levels, QString());
    QTest::keyClick(levels, '3');
    auto* relief = window.Find<QLineEdit>("edtRelief");
    Retype(relief, QStringLiteral("6"));
    QTest::keyClick(relief, '0');
    QVERIFY(window.Main->Form().Relief == (ReliefSettings{60, 3, 1, 4}));
}

void MainWindowTest::anAltAcceleratorPressesItsButton() {
    Window window;
    auto* path = window.Find<QLineEdit>("edtPath");
    // The proposed path before the hand-typed one, which Reset must bring back.
    const QString proposed = path->text();
    Retype(path, QStringLiteral("/srv/maps/by_hand"));
    // Alt+R presses Reset as a click would, once the button's press has shown.
    QTest::keyClick(path, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(path->text(), proposed);
}

void MainWindowTest::clicksReachTheButtonsAndTheLists() {
    Window window;
    auto* pages = window.Find<QTabWidget>("pcSettings");
    auto* rocks = window.Find<QListWidget>("lbRockTypes");
    ShowPage(pages, "tsRocks");
    // Ctrl+click on row 1 deselects it, leaving one row fewer than all selected, so every rock
    // type starts selected.
    ClickRow(rocks, 1, Qt::ControlModifier);
    QVERIFY(!rocks->item(1)->isSelected());
    QCOMPARE(rocks->selectedItems().size(), rocks->count() - 1);
    Click(window.Find<QPushButton>("btnRocksSelectNone"));
    QVERIFY(rocks->selectedItems().isEmpty());

    // Clicking the empty area clears the selection; clicking the row shows
    // the region again.
    auto* regions = window.Find<QTreeWidget>("lstRegions");
    // The point is 10 px above the bottom of the list's viewport, below its only row, so the click
    // lands on no row.
    QTest::mouseClick(regions->viewport(), Qt::LeftButton, {},
                      QPoint(150, regions->viewport()->height() - 10));
    QVERIFY(regions->selectedItems().isEmpty());
    // With no region selected the typed coverage must not reach the region, whose rock coverage
    // stays 60 and shows again once its row is clicked.
    Retype(window.Find<QLineEdit>("edtRockCoverage"), QStringLiteral("5"));
    QCOMPARE(window.Region().RockCoverage, 60);
    ClickRow(regions, 0);
    QCOMPARE(window.Find<QLineEdit>("edtRockCoverage")->text(), QStringLiteral("60"));
}

void MainWindowTest::memoLineBreaksBecomeCrLf() {
    Window window;
    auto* memo = window.Find<QPlainTextEdit>("edtRegionDescription");
    Retype(memo, QStringLiteral("Hills"));
    // A typed Return must reach the region as CR LF, while the regions list's second column shows
    // a bare LF.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("and dales"));
    QCOMPARE(window.Region().Description, std::string("Hills\r\nand dales"));
    QCOMPARE(window.Find<QTreeWidget>("lstRegions")->topLevelItem(0)->text(1),
             QStringLiteral("Hills\nand dales"));

    // Going the other way, the program's CR LF text shows in the widget as a single line break.
    window.Main->Form().edtDescription.SetText("First\r\nSecond");
    QCOMPARE(window.Find<QPlainTextEdit>("edtDescription")->toPlainText(),
             QStringLiteral("First\nSecond"));
}

void MainWindowTest::theThemeDropDownListsEveryThemeAndAPickSetsTheRegions() {
    Window window;
    auto* box = window.Find<QComboBox>("cbRegionTheme");
    QCOMPARE(box->count(), ThemeCount);
    for (int row = 0; row < ThemeCount; ++row)
        QCOMPARE(box->itemText(row), QLatin1String(ThemeName(AllThemes[row])));
    QCOMPARE(box->currentIndex(), 0);

    // Picked from the list as it drops down, every row in sight.
    const int snow = 3;
    QCOMPARE(AllThemes[snow], RegionTheme::Snow);
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    // The first row's top and the last row's bottom lie within the viewport, so every theme shows
    // without scrolling.
    QVERIFY(list->visualRect(list->model()->index(0, 0)).top() >= 0);
    QVERIFY(list->visualRect(list->model()->index(ThemeCount - 1, 0)).bottom() <
            list->viewport()->height());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(snow, 0)).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), snow);
    QCOMPARE(window.Region().Theme, RegionTheme::Snow);
    // Picking a theme also resets the tree coverage to the theme's default for a 32 x 32 region
    // and refills the tree list with the theme's tree types.
    QCOMPARE(window.Find<QLineEdit>("edtTreeCoverage")->text(),
             QString::number(CoveragesFor(RegionTheme::Snow, 32, 32).Trees));
    auto* trees = window.Find<QListWidget>("lbTreeTypes");
    QCOMPARE(trees->count(), static_cast<int>(TreeTypes(RegionTheme::Snow).DisplayNames().size()));

    // A key on the closed box picks too.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(window.Region().Theme, AllThemes[snow + 1]);

    // The wheel turns it only while it has the focus.
    const auto wheel = [box] {
        const QPointF at = QRectF(box->rect()).center();
        QWheelEvent down(at, box->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &down);
    };
    wheel();
    QCOMPARE(window.Region().Theme, AllThemes[snow + 2]);
    window.Find<QWidget>("edtRegionName")->setFocus();
    wheel();
    QCOMPARE(window.Region().Theme, AllThemes[snow + 2]);
    QVERIFY(!box->hasFocus());
}

void MainWindowTest::thePreviewShowsItsImageCentredPixelForPixel() {
    Window window;
    auto* label = window.Find<QLabel>("imgPreview");
    PictureControl& picture = window.Main->Form().imgPreview;
    // The picture's side is the label's shorter side.
    QCOMPARE(picture.Side(), std::min(label->width(), label->height()));

    const Rgba red{255, 0, 0, 255};
    const Rgba blue{0, 0, 255, 255};
    // Even sides, so that centring leaves no odd pixel to round.
    PreviewImage image{2, 2, std::vector<std::uint8_t>(16)};
    image.Set(0, 0, red);
    image.Set(1, 0, blue);
    picture.SetImage(image);
    // The pixmap stays 2 x 2, so the image is shown unscaled.
    QCOMPARE(label->pixmap().size(), QSize(2, 2));
    const QPoint origin((label->width() - 2) / 2, (label->height() - 2) / 2);
    const QColor ground = label->palette().color(QPalette::Window);
    QImage shown = label->grab().toImage();
    QCOMPARE(shown.pixelColor(origin), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(origin + QPoint(1, 0)), QColor(Qt::blue));
    // The label's corner lies outside the centred image and shows the window's background colour.
    QCOMPARE(shown.pixelColor(0, 0), ground);

    // An empty image clears the pixmap, and the centre then shows only the background.
    picture.SetImage({});
    QVERIFY(label->pixmap().isNull());
    shown = label->grab().toImage();
    QCOMPARE(shown.pixelColor(origin), ground);
}

void MainWindowTest::generateShowsTheSummaryWithLineFeedsOnceNoLongerBusy() {
    Window window;
    Click(window.Find<QPushButton>("btnGenerate"));
    // The fixed clock makes the time 0 ms and the seed the clock's Utc value; 1024 nodes are the
    // one 32 x 32 region; the box must open once the busy cursor is gone, and no override cursor
    // may remain afterwards.
    const std::vector<BoxCall> summary{
        {"info", "Terrasow",
         "Map Created Successfully!\n\nBelow is a summary of your map:\n\n"
         "Time to generate: 0ms\nRegions: 1\nNodes: 1024\nObjects: 170\nSeed: " +
             QString::number(window.Time.Utc) + "\n",
         false}};
    QCOMPARE(window.Boxes.Calls, summary);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainWindowTest::aFailureShowsTheErrorBoxWithItsFullStop() {
    Window window;
    ShowPage(window.Find<QTabWidget>("pcSettings"), "tsTrees");
    // Typing "x" fails the integer check at once, giving exactly one error box, whose text ends
    // with a full stop, opened without the busy cursor.
    Retype(window.Find<QLineEdit>("edtTreeCoverage"), QStringLiteral("x"));
    const std::vector<BoxCall> failure{
        {"error", "Terrasow", "'x' is not a valid integer value.", false}};
    QCOMPARE(window.Boxes.Calls, failure);
}

void MainWindowTest::quitClosesTheWindow() {
    Window window;
    Click(window.Find<QPushButton>("btnQuit"));
    // Quit only needs to hide the window for this test to pass.
    QVERIFY(!window.Main->isVisible());
}

int RunMainWindowTests(int argc, char** argv) {
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

void MainWindowTest::settingsAreSavedAndOpenedThroughTheDialogs() {
    Window window;
    const QString file = window.Temp.filePath(QStringLiteral("kept.toml"));
    // The save and open dialogs both answer with this file in the temporary folder.
    window.Boxes.Answer = file;
    auto* name = window.Find<QLineEdit>("edtMapName");
    Retype(name, QStringLiteral("kept_map"));
    Click(window.Find<QPushButton>("btnSaveSettings"));
    QVERIFY(QFile::exists(file));
    // Reset restores the default map name, so the later open is seen to bring the saved name back
    // from the file.
    Click(window.Find<QPushButton>("btnReset"));
    QCOMPARE(name->text(), QStringLiteral("my_map"));
    Click(window.Find<QPushButton>("btnOpenSettings"));
    QCOMPARE(name->text(), QStringLiteral("kept_map"));
    // An empty answer stands for a cancelled dialog, which must leave the form as it is.
    window.Boxes.Answer.clear();
    Click(window.Find<QPushButton>("btnOpenSettings")); // cancelled
    QCOMPARE(name->text(), QStringLiteral("kept_map"));
    const BoxCall save{QStringLiteral("save dialog"), {}, {}, false};
    const BoxCall open{QStringLiteral("open dialog"), {}, {}, false};
    // One save and two open dialogs were asked for, none of them with the busy cursor up.
    QCOMPARE(window.Boxes.Calls, (std::vector<BoxCall>{save, open, open}));
}

#include "main_window_test.moc"
