/*
 * Drives the main window through real mouse clicks and key presses with Qt Test, and checks the
 * widgets, the region model and the files written. Settings, GUIDs, time, the file system and
 * message boxes are all replaced by doubles. Each test builds a Window: an optional callback fills
 * the in-memory settings before the form is constructed, then the form is shown and awaited as
 * active so that input events reach it. Helpers such as Retype, ShowPage and ClickRow act as a
 * user would, so every edit passes through the form's own change handlers. RecordingBoxes keeps
 * each message the form shows; tests read its errors and clear Calls between phases.
 */
#include "map/catalog.h"
#include "platform/clock.h"
#include "platform/guid.h"
#include "main/main_form.h"
#include "map/map.h"
#include "main/message_boxes.h"
#include "platform/settings_store.h"
#include "faulty_file_system.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One recorded message box. The defaulted equality lets a test compare the whole call list against
// an expected vector with QCOMPARE.
struct BoxCall {
    QString Kind;
    QString Caption;
    QString Text;
    bool operator==(const BoxCall&) const = default;
};

// Records each message instead of showing it, so no modal box can block a test.
class RecordingBoxes final : public MessageBoxes {
public:
    void ShowInfo(const QString& caption, const QString& text) override {
        Calls.push_back({QStringLiteral("info"), caption, text});
    }
    void ShowError(const QString& caption, const QString& text) override {
        Calls.push_back({QStringLiteral("error"), caption, text});
    }
    // Keeps only the texts of error boxes under the application's caption, in the order they were
    // shown. Info boxes and error boxes with other captions are left out.
    QStringList Errors() const {
        QStringList errors;
        for (const BoxCall& call : Calls)
            if (call.Kind == QLatin1String("error") && call.Caption == QLatin1String("Terrasow"))
                errors << call.Text;
        return errors;
    }
    std::vector<BoxCall> Calls;
};

// Both readings are constant. Any interval measured on the monotonic clock is therefore 5000 −
// 5000 = 0, which matches the summary's "0ms". The time of day is the value VerifyDefaultState
// expects as the random state after start-up or reset.
class FixedClock final : public Clock {
public:
    std::int64_t MonotonicMilliseconds() override { return 5000; }
    std::uint32_t UtcMillisecondsOfDay() override { return 45'296'789; } // 12:34:56.789
};

// The documents folder handed to the form through its services; PathFor builds every expected
// default path from it.
const QString Documents = QStringLiteral("/home/ann/Documents");

// Expected map path for a name under that documents folder. An empty name gives a path ending in
// "maps/", which the map-name test checks.
QString PathFor(const QString& mapName) {
    return Documents + QStringLiteral("/Dungeon Siege/Bits/world/maps/") + mapName;
}

// One window with test doubles for everything outside it, shown and active.
struct Window {
    // prepare runs before the form exists, because the form reads the author settings as it is
    // built. The start-up tests depend on this order. The form is shown and awaited as active so
    // that focus and clicks reach it.
    explicit Window(const std::function<void(MemorySettingsStore&)>& prepare = {}) {
        if (prepare)
            prepare(Settings);
        Form = std::make_unique<TMainForm>(
            MainFormServices{Settings, Guids, Time, Files, Boxes,
                             [] { return Documents.toStdString(); }});
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    // Region 0 of the current map: the one region the default map has.
    TRegion& Region() { return Form->CurrentMap->Regions.GetRegion(0); }

    // The services are declared before Form. Members are destroyed in reverse order, so the form
    // is destroyed first and never outlives the objects it was given.
    MemorySettingsStore Settings;
    CountingGuidSource Guids;
    FixedClock Time;
    FaultyFileSystem Files;
    RecordingBoxes Boxes;
    QTemporaryDir Temp; // where the tests that generate write their map
    std::unique_ptr<TMainForm> Form;
};

// A real mouse press and release, so the button emits clicked as it would for a user.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces an edit's whole text the way a user does: select all, then type.
void Retype(QWidget* edit, const QString& text) {
    // The click gives the edit focus; Ctrl+A then selects all its text.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would leave the selection in place, so Backspace deletes it instead.
    // Otherwise each character arrives as its own edit, and change handlers run once per
    // keystroke. The coverage test counts on this.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Points the window's path at a map folder in its temporary folder.
QString WriteIntoTemporaryFolder(Window& window) {
    // The map folder itself is not created here. Tests that refuse to generate check that it still
    // does not exist afterwards.
    const QString folder = window.Temp.path() + QStringLiteral("/my_map");
    Retype(window.Form->edtPath, folder);
    return folder;
}

// Return between the lines gives the text a line break. The region test later expects it stored as
// "\r\n" and shown as "\n".
void TypeLines(QPlainTextEdit* memo, const QString& first, const QString& second) {
    Retype(memo, first);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, second);
}

// Clicks the centre of the page's tab; the comparison confirms the switch. Widgets on a hidden
// page cannot be clicked, which is why tests call this first.
void ShowPage(TMainForm& form, QWidget* page) {
    QTabBar* tabs = form.pcSettings->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {},
                      tabs->tabRect(form.pcSettings->indexOf(page)).center());
    QCOMPARE(form.pcSettings->currentWidget(), page);
}

// Clicks the centre of the row's rectangle inside the viewport. With ControlModifier the click
// toggles one row within a multi-selection.
void ClickRow(QAbstractItemView* view, const QModelIndex& row, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, view->visualRect(row).center());
}

// Row indexes in ascending order, so the result compares directly with AllRows.
QList<int> SelectedRows(const QListWidget* list) {
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows << row;
    return rows;
}

// The rows 0 to count − 1; a count of 0 gives an empty list.
QList<int> AllRows(int count) {
    QList<int> rows;
    for (int row = 0; row < count; ++row)
        rows << row;
    return rows;
}

// The state of a window fresh from a reset with the default map.
void VerifyDefaultState(Window& window) {
    TMainForm& form = *window.Form;
    QCOMPARE(form.edtMapName->text(), QStringLiteral("my_map"));
    QCOMPARE(form.edtDisplayName->text(), QStringLiteral("My Map"));
    QCOMPARE(form.edtDescription->toPlainText(), QStringLiteral("This is my map."));
    QCOMPARE(form.edtPath->text(), PathFor(QStringLiteral("my_map")));
    // The seed is the fixed clock's time of day. A reset must restore it even after a test sets it
    // to 0.
    QCOMPARE(form.Random.State, 45'296'789u);

    // One region row, selected, so the panel below shows that region's values.
    QCOMPARE(form.lstRegions->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = form.lstRegions->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("region_1"));
    QCOMPARE(row->text(1), QStringLiteral("This is my region."));
    QVERIFY(row->isSelected());

    const std::vector<std::pair<QWidget*, QString>> panel{
        {form.edtRegionName, QStringLiteral("region_1")},
        {form.edtRegionWidth, QStringLiteral("32")},
        {form.edtRegionHeight, QStringLiteral("32")},
        {form.edtTreeCoverage, QStringLiteral("40")},
        {form.edtFoliageCoverage, QStringLiteral("70")},
        {form.edtRockCoverage, QStringLiteral("60")},
    };
    // Every entry in the panel list is a line edit, so the cast holds.
    for (const auto& [edit, text] : panel)
        QCOMPARE(static_cast<QLineEdit*>(edit)->text(), text);
    QCOMPARE(form.edtRegionDescription->toPlainText(), QStringLiteral("This is my region."));
    const TRegion& region = window.Region();
    QCOMPARE(region.Name, std::string("region_1"));
    QCOMPARE(region.RockCoverage, 60);
    QCOMPARE(region.TreeCoverage, 40);
    QCOMPARE(region.FoliageCoverage, 70);

    // By default every rock, tree and foliage type is selected.
    QCOMPARE(SelectedRows(form.lbRockTypes), AllRows(RockTypes().Count()));
    QCOMPARE(SelectedRows(form.lbTreeTypes), AllRows(TreeTypes().Count()));
    QCOMPARE(SelectedRows(form.lbFoliageTypes), AllRows(FoliageTypes().Count()));
    QCOMPARE(form.lbRockTypes->item(0)->text(), QString::fromStdString(RockTypes().DisplayName(0)));
    // The General page is the one showing.
    QCOMPARE(form.pcSettings->currentWidget(), form.tsGeneral);
}

// Counts regular files at any depth; folders are not counted.
int FilesUnder(const QString& folder) {
    int files = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();
         it.next())
        ++files;
    return files;
}

} // namespace

// QTEST_MAIN runs each private slot as a test. A slot with a _data partner runs once per row that
// partner adds.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheDefaultMap();
    void startUpTextsComeFromTheEditorKey_data();
    void startUpTextsComeFromTheEditorKey();
    void focusStartsInThePathAndVisitsHeightBeforeWidth();
    void typingAMapNameRewritesThePath();
    void resetReturnsEverythingToItsDefault();
    void resetReplacesAHandEditedPathForTheSameMapName();
    void coverageEditsStoreWholeNumbersOnly_data();
    void coverageEditsStoreWholeNumbersOnly();
    void generateWithoutRockTypesFailsAndWritesNothing();
    void generateWritesTheTreeAndShowsTheSummary();
    void failedWriteShowsTheErrorBoxNotTheSummary();
    void textsThatBreakAFileAndTooManyObjectsAreRefused();
    void regionPanelWritesIntoTheSelectedRegionOnly();
    void selectionButtonsWorkOnTheirOwnList_data();
    void selectionButtonsWorkOnTheirOwnList();
    void brokenAuthorSettingIsReportedAndTheWindowStillWorks();
    void quitClosesTheWindow();
};

void MainFormTest::startUpShowsTheDefaultMap() {
    Window window;
    TMainForm& form = *window.Form;
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form.windowTitle(), QStringLiteral("Terrasow 1.0.0"));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.pcSettings->tabText(0), QStringLiteral("General Settings"));
    QCOMPARE(form.pcSettings->widget(1), form.tsTrees);
    QCOMPARE(form.pcSettings->widget(2), form.tsFoilage);
    QCOMPARE(form.pcSettings->widget(3), form.tsRocks);
    // Pages 1 to 3 each carry a tab icon.
    for (int page = 1; page < 4; ++page)
        QVERIFY(!form.pcSettings->tabIcon(page).isNull());
    VerifyDefaultState(window);
    // Start-up with default settings shows no message.
    QVERIFY(window.Boxes.Calls.empty());
}

// Rows: a writable store holding saved values; a store that can neither be read nor written, which
// gives the fallback texts; and a writable but empty store, which gives empty texts.
void MainFormTest::startUpTextsComeFromTheEditorKey_data() {
    QTest::addColumn<bool>("storeWritable");
    QTest::addColumn<QString>("storedAuthor");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("copyright");
    QTest::newRow("saved values are taken as they are") << true << "Ann Example"
                                                        << "Ann Example"
                                                        << "(c) Ann";
    QTest::newRow("a key that can be neither read nor made gives the fallbacks")
        << false << ""
        << "Your Name"
        << "Copyright 2002";
    QTest::newRow("a new empty key gives empty texts") << true << ""
                                                       << ""
                                                       << "";
}

void MainFormTest::startUpTextsComeFromTheEditorKey() {
    QFETCH(bool, storeWritable);
    QFETCH(QString, storedAuthor);
    QFETCH(QString, author);
    QFETCH(QString, copyright);
    Window window([&](MemorySettingsStore& settings) {
        settings.Writable = storeWritable;
        if (!storedAuthor.isEmpty()) {
            settings.SetText(EditorSaveKeyPath, "Author", storedAuthor.toStdString());
            settings.SetText(EditorSaveKeyPath, "Copyright", copyright.toStdString());
        }
    });
    QCOMPARE(window.Form->edtAuthor->text(), author);
    QCOMPARE(window.Form->edtCopyright->text(), copyright);
}

void MainFormTest::focusStartsInThePathAndVisitsHeightBeforeWidth() {
    Window window;
    TMainForm& form = *window.Form;
    // Focus starts in the path edit. Each Tab must then move it to the next widget in the list,
    // with the region height edit ahead of the width.
    QCOMPARE(QApplication::focusWidget(), form.edtPath);
    const QList<QWidget*> order{
        form.edtMapName,     form.edtDisplayName,       form.edtDescription, form.edtAuthor,
        form.edtCopyright,   form.btnGenerate,          form.btnReset,       form.btnQuit,
        form.lstRegions,     form.pcSettings->tabBar(), form.edtRegionName,  form.edtRegionHeight,
        form.edtRegionWidth, form.edtRegionDescription};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void MainFormTest::typingAMapNameRewritesThePath() {
    Window window;
    TMainForm& form = *window.Form;
    // Emptying the map name already rewrites the path, and so does each letter typed afterwards.
    Retype(form.edtMapName, QString());
    QCOMPARE(form.edtPath->text(), PathFor(QString()));
    QString typed;
    for (const QChar key : QStringLiteral("forest")) {
        QTest::keyClick(form.edtMapName, key.toLatin1());
        typed += key;
        QCOMPARE(form.edtPath->text(), PathFor(typed));
    }

    // Editing the path by hand, then the display name, keeps the hand-typed path. A new keystroke
    // in the map name ("forest" becomes "forest2") rewrites it again.
    Retype(form.edtPath, QStringLiteral("/srv/maps/by_hand"));
    Retype(form.edtDisplayName, QStringLiteral("Forest"));
    QCOMPARE(form.edtPath->text(), QStringLiteral("/srv/maps/by_hand"));
    QTest::keyClick(form.edtMapName, '2');
    QCOMPARE(form.edtPath->text(), PathFor(QStringLiteral("forest2")));
}

void MainFormTest::resetReturnsEverythingToItsDefault() {
    Window window;
    TMainForm& form = *window.Form;
    Retype(form.edtMapName, QStringLiteral("changed"));
    Retype(form.edtDisplayName, QStringLiteral("Changed"));
    Retype(form.edtDescription, QStringLiteral("Changed."));
    Retype(form.edtRegionName, QStringLiteral("north"));
    Retype(form.edtRegionWidth, QStringLiteral("8"));
    TypeLines(form.edtRegionDescription, QStringLiteral("Two"), QStringLiteral("lines"));
    ShowPage(form, form.tsTrees);
    ClickRow(form.lbTreeTypes, form.lbTreeTypes->model()->index(0, 0), Qt::ControlModifier);
    ShowPage(form, form.tsRocks);
    Retype(form.edtRockCoverage, QStringLiteral("5"));
    Click(form.btnRocksSelectNone);
    // Zeroing the seed shows that Reset sets it again rather than leaving it as it was.
    form.Random.State = 0;

    Click(form.btnReset);
    VerifyDefaultState(window);
    QVERIFY(window.Boxes.Calls.empty());
}

void MainFormTest::resetReplacesAHandEditedPathForTheSameMapName() {
    Window window;
    TMainForm& form = *window.Form;
    Retype(form.edtPath, QStringLiteral("/srv/maps/by_hand"));
    // Alt+R presses Reset as a click would, once the button's press has shown.
    QTest::keyClick(form.edtPath, Qt::Key_R, Qt::AltModifier);
    // QTRY_COMPARE polls until the path changes, because the shortcut's click does not land at
    // once.
    QTRY_COMPARE(form.edtPath->text(), PathFor(QStringLiteral("my_map")));
}

void MainFormTest::coverageEditsStoreWholeNumbersOnly_data() {
    // Each row gives the tab index and the object name of that page's coverage edit.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");
    QTest::newRow("trees") << 1 << "edtTreeCoverage";
    QTest::newRow("foliage") << 2 << "edtFoliageCoverage";
    QTest::newRow("rocks") << 3 << "edtRockCoverage";
}

void MainFormTest::coverageEditsStoreWholeNumbersOnly() {
    QFETCH(int, page);
    QFETCH(QString, edit);
    Window window;
    TMainForm& form = *window.Form;
    auto* coverage = form.findChild<QLineEdit*>(edit);
    // Reads whichever region field belongs to the page under test.
    const auto field = [&] {
        const TRegion& region = window.Region();
        return page == 1   ? region.TreeCoverage
               : page == 2 ? region.FoliageCoverage
                           : region.RockCoverage;
    };
    ShowPage(form, form.pcSettings->widget(page));

    // Every keystroke tries again; a text that is not a number stores nothing.
    Retype(coverage, QStringLiteral("7O"));
    // Only one error appears: "7" was accepted as 7 before "7O" was refused, so the field keeps 7.
    QCOMPARE(window.Boxes.Errors(), QStringList{"'7O' is not a valid integer value."});
    QCOMPARE(coverage->text(), QStringLiteral("7O"));
    QCOMPARE(field(), 7);

    // Clearing the edit to type a new number complains once about the empty text.
    window.Boxes.Calls.clear();
    Retype(coverage, QString());
    QCOMPARE(window.Boxes.Errors(), QStringList{"'' is not a valid integer value."});
    QCOMPARE(field(), 7);
    // "$" is refused, giving the second error. "$1" and then "$1F" are accepted, and "$1F" is read
    // as hexadecimal 31.
    QTest::keyClicks(coverage, QStringLiteral("$1F"));
    QCOMPARE(window.Boxes.Errors(), (QStringList{"'' is not a valid integer value.",
                                                 "'$' is not a valid integer value."}));
    QCOMPARE(field(), 31);
}

void MainFormTest::generateWithoutRockTypesFailsAndWritesNothing() {
    Window window;
    TMainForm& form = *window.Form;
    const QString mapFolder = WriteIntoTemporaryFolder(window);
    ShowPage(form, form.tsRocks);
    // Select None leaves the rock list empty, which generation must refuse.
    Click(form.btnRocksSelectNone);
    QVERIFY(form.lbRockTypes->selectedItems().isEmpty());

    Click(form.btnGenerate);
    QCOMPARE(window.Boxes.Errors(), QStringList{"Select at least one rock type."});
    // The refusal is the only box shown, and the map folder is never created.
    QCOMPARE(window.Boxes.Calls.size(), 1u);
    QVERIFY(!QFileInfo::exists(mapFolder));
}

void MainFormTest::generateWritesTheTreeAndShowsTheSummary() {
    Window window;
    TMainForm& form = *window.Form;
    const QString mapFolder = WriteIntoTemporaryFolder(window);
    TypeLines(form.edtDescription, QStringLiteral("First line"), QStringLiteral("second line"));

    Click(form.btnGenerate);
    const std::vector<BoxCall> summary{
        {"info", "Terrasow",
         "Map Created Successfully!\n\nBelow is a summary of your map:\n\n"
         "Time to generate: 0ms\nRegions: 1\nNodes: 1024\nObjects: 170\n"}};
    // The exact summary is the only box shown. Its time is 0ms because of FixedClock.
    QCOMPARE(window.Boxes.Calls, summary);
    // 4 map files, 10 region files, 13 object files and the node list.
    QCOMPARE(FilesUnder(mapFolder), 28);
    QFile main(mapFolder + QStringLiteral("/main.gas"));
    QVERIFY(main.open(QIODevice::ReadOnly));
    // The two description lines are joined by "\r\n" inside quotes in main.gas.
    QVERIFY(main.readAll().contains("\"First line\r\nsecond line\""));
}

// A disk that fills up part-way through a run must not end in the summary box.
void MainFormTest::failedWriteShowsTheErrorBoxNotTheSummary() {
    Window window;
    TMainForm& form = *window.Form;
    const QString mapFolder = WriteIntoTemporaryFolder(window);
    // Any write to a path containing "nodes.gas" fails, with the given reason.
    window.Files.FailOn = FaultyFileSystem::Operation::Write;
    window.Files.PathPart = "nodes.gas";
    window.Files.Reason = "No space left on device";

    Click(form.btnGenerate);
    const QString failed = mapFolder + QStringLiteral("/regions/region_1/terrain_nodes/nodes.gas");
    // The message counts one failure out of the same 28 files a full run writes.
    QCOMPARE(window.Boxes.Errors(),
             QStringList{QStringLiteral("1 of 28 files could not be written. First failure: ") +
                         failed +
                         QStringLiteral(": No space left on device.")});
    QCOMPARE(window.Boxes.Calls.size(), 1u);
    QVERIFY(!QFileInfo::exists(failed));

    // With writes working again, a second run into the same folder succeeds and writes the file
    // that failed before.
    window.Files.FailOn = FaultyFileSystem::Operation::None;
    window.Boxes.Calls.clear();
    Click(form.btnGenerate);
    QCOMPARE(window.Boxes.Errors(), QStringList{});
    QVERIFY(QFileInfo::exists(failed));
}

void MainFormTest::textsThatBreakAFileAndTooManyObjectsAreRefused() {
    Window window;
    TMainForm& form = *window.Form;
    const QString mapFolder = WriteIntoTemporaryFolder(window);
    Retype(form.edtAuthor, QStringLiteral("Jane // Doe"));
    // The author containing "//" is refused at the first Generate.
    Click(form.btnGenerate);
    Retype(form.edtAuthor, QStringLiteral("Jane"));
    ShowPage(form, form.tsTrees);
    // At the second Generate, 1048577 trees plus the default 70 foliage and 60 rocks add up to
    // 1048707, above the 1048576 limit. Both refusals appear in order, and no folder is written.
    Retype(form.edtTreeCoverage, QStringLiteral("1048577"));
    Click(form.btnGenerate);
    QCOMPARE(window.Boxes.Errors(),
             (QStringList{"The author cannot contain the characters //: the game would misread "
                          "the map's files.",
                          "A region can hold at most 1048576 objects, and the coverages of "
                          "region 'region_1' add up to 1048707: lower the tree coverage."}));
    QVERIFY(!QFileInfo::exists(mapFolder));
}

void MainFormTest::regionPanelWritesIntoTheSelectedRegionOnly() {
    Window window;
    TMainForm& form = *window.Form;
    QTreeWidgetItem* row = form.lstRegions->topLevelItem(0);
    // The region's row text follows the name edit on every keystroke, including the empty name.
    Retype(form.edtRegionName, QString());
    QCOMPARE(row->text(0), QString());
    QString typed;
    for (const QChar key : QStringLiteral("north")) {
        QTest::keyClick(form.edtRegionName, key.toLatin1());
        typed += key;
        QCOMPARE(row->text(0), typed);
    }
    QCOMPARE(window.Region().Name, std::string("north"));
    TypeLines(form.edtRegionDescription, QStringLiteral("Hills"), QStringLiteral("and dales"));
    QCOMPARE(window.Region().Description, std::string("Hills\r\nand dales"));
    QCOMPARE(row->text(1), QStringLiteral("Hills\nand dales"));
    Retype(form.edtRegionWidth, QStringLiteral("8"));
    // Typing 8 in the width edit leaves the region's width at 32.
    QCOMPARE(window.Region().Width, 32);

    // With no row selected the panel can be edited, but nothing is stored.
    QTest::mouseClick(form.lstRegions->viewport(), Qt::LeftButton, {},
                      QPoint(150, form.lstRegions->viewport()->height() - 10));
    QVERIFY(form.lstRegions->selectedItems().isEmpty());
    Retype(form.edtRegionName, QStringLiteral("south"));
    ShowPage(form, form.tsRocks);
    // Even the non-number "lots" raises no box while no row is selected.
    Retype(form.edtRockCoverage, QStringLiteral("lots"));
    QCOMPARE(window.Region().Name, std::string("north"));
    QCOMPARE(window.Region().RockCoverage, 60);
    QCOMPARE(row->text(0), QStringLiteral("north"));
    QVERIFY(window.Boxes.Calls.empty());

    // Selecting the row again shows what the region holds.
    ClickRow(form.lstRegions, form.lstRegions->model()->index(0, 0));
    QCOMPARE(form.edtRegionName->text(), QStringLiteral("north"));
    QCOMPARE(form.edtRockCoverage->text(), QStringLiteral("60"));
    QCOMPARE(form.edtRegionWidth->text(), QStringLiteral("32"));
    QCOMPARE(window.Region().Description, std::string("Hills\r\nand dales"));
    QVERIFY(window.Boxes.Calls.empty());
}

void MainFormTest::selectionButtonsWorkOnTheirOwnList_data() {
    // Each row gives the page index, the object-name prefix of that page's three buttons, and the
    // list's object name.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("list");
    QTest::newRow("trees") << 1 << "btnTrees"
                           << "lbTreeTypes";
    QTest::newRow("foliage") << 2 << "btnFoilage"
                             << "lbFoliageTypes";
    QTest::newRow("rocks") << 3 << "btnRocks"
                           << "lbRockTypes";
}

void MainFormTest::selectionButtonsWorkOnTheirOwnList() {
    QFETCH(int, page);
    QFETCH(QString, prefix);
    QFETCH(QString, list);
    Window window;
    TMainForm& form = *window.Form;
    auto* types = form.findChild<QListWidget*>(list);
    const auto button = [&](const char* name) {
        return form.findChild<QPushButton*>(prefix + QLatin1String(name));
    };
    const QList<int> all = AllRows(types->count());
    ShowPage(form, form.pcSettings->widget(page));

    // Every row starts selected, so a Ctrl-click on row 1 deselects only that row. Inverting twice
    // then returns to the same selection.
    ClickRow(types, types->model()->index(1, 0), Qt::ControlModifier);
    QList<int> allButOne = all;
    allButOne.removeOne(1);
    QCOMPARE(SelectedRows(types), allButOne);
    Click(button("SelectInvert"));
    QCOMPARE(SelectedRows(types), QList<int>{1});
    Click(button("SelectInvert"));
    QCOMPARE(SelectedRows(types), allButOne);
    Click(button("SelectNone"));
    QCOMPARE(SelectedRows(types), QList<int>{});
    Click(button("SelectAll"));
    QCOMPARE(SelectedRows(types), all);

    // The other pages' lists are left alone.
    for (QListWidget* other : {form.lbTreeTypes, form.lbFoliageTypes, form.lbRockTypes})
        if (other != types)
            QCOMPARE(SelectedRows(other), AllRows(other->count()));
}

void MainFormTest::brokenAuthorSettingIsReportedAndTheWindowStillWorks() {
    Window window([](MemorySettingsStore& settings) {
        // Stores a 4-byte DWord where the author text is read from.
        settings.SetRaw(EditorSaveKeyPath, "Author", SettingsType::DWord, std::string(4, '\x2a'));
    });
    TMainForm& form = *window.Form;
    // The message ends in a quote mark, which sorts before the full stop: no
    // full stop is added.
    QCOMPARE(window.Boxes.Errors(), QStringList{"Invalid data type for 'Author'"});
    // The window still builds the default region despite the error.
    QCOMPARE(form.lstRegions->topLevelItemCount(), 1);
    QCOMPARE(form.edtRegionName->text(), QStringLiteral("region_1"));

    window.Boxes.Calls.clear();
    WriteIntoTemporaryFolder(window);
    Click(form.btnGenerate);
    // Once the error is cleared, generating shows just the summary box.
    QCOMPARE(window.Boxes.Calls.size(), 1u);
    QCOMPARE(window.Boxes.Calls.front().Kind, QStringLiteral("info"));
}

void MainFormTest::quitClosesTheWindow() {
    Window window;
    Click(window.Form->btnQuit);
    QVERIFY(!window.Form->isVisible());
}

// The moc output is included because MainFormTest is declared with Q_OBJECT in this source file.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
