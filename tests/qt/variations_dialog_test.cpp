/*
 * Drives the main window's Variations dialog through Qt. One test opens the dialog, reads the nine
 * seed buttons, presses More, clicks a picture and checks which seed lands in the form. The other
 * makes the form unusable and checks that only an error box comes up. Each test builds its own
 * MainWindow over in-memory settings, with NoBoxes in place of real message boxes so that errors
 * are collected rather than shown.
 */
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/settings_store.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"

#include "fixed_clock.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Message boxes that never block: errors are kept in Errors for the tests to count, info is
// dropped, and a request for a settings file name gets an empty answer.
class NoBoxes final : public MessageBoxes {
public:
    void ShowInfo(const QString&, const QString&) override {}
    void ShowError(const QString&, const QString& text) override { Errors.push_back(text); }
    QString AskSettingsFileName(bool) override { return {}; }
    QStringList Errors;
};

// Nine consecutive seeds as text, the way the dialog is expected to label them: Numbers(1) is 1 to
// 9, and Numbers(10) is 10 to 18.
QStringList Numbers(int first) {
    QStringList numbers;
    for (int k = 0; k < 9; ++k)
        numbers << QString::number(first + k);
    return numbers;
}

// Reads the labels of the buttons named variation0 to variation8, in that order.
QStringList SeedsShown(const QWidget* dialog) {
    QStringList seeds;
    for (int k = 0; k < 9; ++k)
        seeds << dialog->findChild<QToolButton*>(QStringLiteral("variation%1").arg(k))->text();
    return seeds;
}

} // namespace

// Only what Qt shows: the nine pictures with their seeds, More, and a click
// that takes a seed into the form; what the seeds and pictures are is tested
// in tests/form.
class VariationsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void ninePicturesMoreAndAClickThatTakesTheSeed();
    void aFailureToDrawThemOpensNothing();
};

void VariationsDialogTest::ninePicturesMoreAndAClickThatTakesTheSeed() {
    MemorySettingsStore settings;
    CountingGuidSource guids;
    FixedClock time;
    NoBoxes boxes;
    MainWindow window(MainFormServices{settings, guids, time, SystemFiles(), [] { return ""; }},
                      boxes);
    window.show();
    // The window must be shown and active before clicks are sent to it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList first;
    QStringList more;
    QSize picture;
    // The dialog is modal, so the click below does not return until the dialog closes. This queued
    // call runs inside the dialog's own event loop, does the reading and clicking there, and ends
    // the dialog by choosing a picture.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        first = SeedsShown(dialog);
        picture = dialog->findChild<QToolButton*>(QStringLiteral("variation0"))->iconSize();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnMore")),
                          Qt::LeftButton);
        more = SeedsShown(dialog);
        // variation4 is the fifth picture of the second page, whose seeds start at 10, so the seed
        // taken is 10 + 4 = 14.
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("variation4")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVariations")),
                      Qt::LeftButton);
    QCOMPARE(first, Numbers(1));
    QCOMPARE(more, Numbers(10));
    QCOMPARE(picture, QSize(200, 200));
    QVERIFY(!QApplication::activeModalWidget());
    // The chosen seed must reach both the seed edit and the form's random state.
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("edtSeed"))->text(), QStringLiteral("14"));
    QCOMPARE(window.Form().Random.State, 14u);
    QVERIFY(boxes.Errors.isEmpty());
}

void VariationsDialogTest::aFailureToDrawThemOpensNothing() {
    MemorySettingsStore settings;
    CountingGuidSource guids;
    FixedClock time;
    NoBoxes boxes;
    MainWindow window(MainFormServices{settings, guids, time, SystemFiles(), [] { return ""; }},
                      boxes);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A width that is not a number makes the Variations click fail. No timer is queued here, so a
    // dialog that did open would have nothing to close it.
    window.Form().edtRegionWidth.SetText("wide");
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVariations")),
                      Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(boxes.Errors.size(), 1);
}

// Returns the number of failed test functions as qExec reports it; the shared main adds these
// counts across files.
int RunVariationsDialogTests(int argc, char** argv) {
    VariationsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "variations_dialog_test.moc"
