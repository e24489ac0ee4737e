/*
 * Tests that the adapters wrapping a line edit, a plain-text memo, a two-column tree, an
 * extended-selection list and a drop-down run OnChange only on the changes each control's contract
 * names. Each test builds the Qt widget on the stack, passes it to a new adapter, counts OnChange
 * calls in a lambda, then drives a table of steps through the program's setters or simulated user
 * input and checks the count and the selection after each step. The steps are cumulative, so each
 * step's expected count includes every earlier one. RunControlAdaptersTests is the entry point
 * that hands the class to QTest::qExec.
 */
#include "qt/control_adapters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

// The adapters keep the events' contract of the form's controls although Qt
// reports every text the program sets as a change.
class ControlAdaptersTest : public QObject {
    Q_OBJECT

private slots:
    void aChangedTextRunsOnChangeOnceAndTheSameTextNothing_data();
    void aChangedTextRunsOnChangeOnceAndTheSameTextNothing();
    void onlyAChangedRowSelectionRunsOnChange();
    void onlyTheUsersTypeSelectionRunsOnChange();
    void everyChangeOfTheDropDownsRowRunsOnChangeOnce();
};

// Each row runs the same test for one kind of edit: memo picks the QtMemo over a QPlainTextEdit,
// engineText is what SetText receives, and shown is what the widget itself must hold, e.g.
// "Hills\r\nand dales" shows as "Hills\nand dales".
void ControlAdaptersTest::aChangedTextRunsOnChangeOnceAndTheSameTextNothing_data() {
    QTest::addColumn<bool>("memo");
    QTest::addColumn<QString>("engineText");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an edit shows the text as it is") << false << "north"
                                                     << "north";
    QTest::newRow("a memo shows CR LF as a line break") << true << "Hills\r\nand dales"
                                                        << "Hills\nand dales";
}

void ControlAdaptersTest::aChangedTextRunsOnChangeOnceAndTheSameTextNothing() {
    QFETCH(bool, memo);
    QFETCH(QString, engineText);
    QFETCH(QString, shown);
    QLineEdit edit;
    QPlainTextEdit plain;
    // Both adapters are bound through their common EditControl base so the rest of the test is the
    // same for either row.
    EditControl& control = memo ? static_cast<EditControl&>(*new QtMemo(&plain))
                                : static_cast<EditControl&>(*new QtEdit(&edit));
    // Reads the widget directly, not through the adapter, so the check below sees the text the
    // user sees rather than the adapter's own conversion.
    const std::function<QString()> widgetText = [&] {
        return memo ? plain.toPlainText() : edit.text();
    };
    int changes = 0;
    std::string seen;
    // Capturing Text() inside the handler proves the new text is already in place when OnChange
    // runs; for the memo it must come back with its CR LF although the widget holds a bare LF.
    control.OnChange = [&] {
        ++changes;
        seen = control.Text();
    };
    const std::string text = engineText.toStdString();

    control.SetText(text);
    QCOMPARE(changes, 1);
    QCOMPARE(seen, text);
    QCOMPARE(widgetText(), shown);
    // Setting the text it already has must stay silent, while the empty string is a real change
    // and counts as the second.
    control.SetText(text);
    QCOMPARE(changes, 1);
    control.SetText("");
    QCOMPARE(changes, 2);
}

void ControlAdaptersTest::onlyAChangedRowSelectionRunsOnChange() {
    QTreeWidget tree;
    tree.setColumnCount(2);
    auto* list = new QtReportList(&tree);
    int changes = 0;
    list->OnChange = [&] { ++changes; };
    list->AddRow("one", "first\r\nlines");
    list->AddRow("two", "second");
    // The second cell's CR LF is shown as a single line break, as in the memo.
    QCOMPARE(tree.topLevelItem(0)->text(1), QStringLiteral("first\nlines"));

    struct Step {
        const char* Why;
        int Row;
        int Changes;
    };
    // A new row counts, the same row again does not, and -1 (no row) is a change too, after which
    // SelectedRow reports -1.
    for (const Step& step : {Step{"a row", 1, 1}, Step{"the same row", 1, 1},
                             Step{"another row", 0, 2}, Step{"no row", -1, 3}}) {
        list->SelectRow(step.Row);
        QVERIFY2(changes == step.Changes, step.Why);
        QVERIFY2(list->SelectedRow() == step.Row, step.Why);
    }
    // Selecting row 0 is the fourth change; SetCell and Clear must then add none, although Clear
    // drops the selection and every row.
    list->SelectRow(0);
    list->SetCell(0, 0, "renamed");
    list->Clear();
    QCOMPARE(changes, 4);
    QCOMPARE(list->SelectedRow(), -1);
    QCOMPARE(tree.topLevelItemCount(), 0);
}

void ControlAdaptersTest::onlyTheUsersTypeSelectionRunsOnChange() {
    QListWidget widget;
    // Extended selection is needed for the Ctrl and Shift clicks below to add to the selection
    // instead of replacing it.
    widget.setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* list = new QtListBox(&widget);
    int changes = 0;
    list->OnChange = [&] { ++changes; };
    list->SetRows({"oak", "pine", "birch", "yew"});
    widget.show();
    // The view must be laid out and shown before visualItemRect gives a usable place to click.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const auto click = [&](int row, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, keys,
                          widget.visualItemRect(widget.item(row)).center());
    };

    struct Step {
        const char* Why;
        std::function<void()> Act;
        int Changes;
        int Selected;
    };
    // Only user input counts: the Shift+click selects from the anchor left by the Ctrl+click (row
    // 2) up to row 0, three rows, and the Down key collapses to one row; every program call after
    // it leaves the count at 4.
    const Step steps[] = {
        {"a click selects one row", [&] { click(1); }, 1, 1},
        {"Ctrl+click adds a row", [&] { click(2, Qt::ControlModifier); }, 2, 2},
        {"Shift+click selects up to the row", [&] { click(0, Qt::ShiftModifier); }, 3, 3},
        {"a key moves the selection", [&] { QTest::keyClick(&widget, Qt::Key_Down); }, 4, 1},
        {"the program's SetSelected", [&] { list->SetSelected(3, true); }, 4, 2},
        {"the program's SelectAll", [&] { list->SelectAll(); }, 4, 4},
        {"the program's SelectNone", [&] { list->SelectNone(); }, 4, 0},
        {"the program's SetRows over a selection",
         [&] {
             list->SelectAll();
             list->SetRows({"ash"});
         },
         4, 0},
    };
    for (const Step& step : steps) {
        step.Act();
        QVERIFY2(changes == step.Changes, step.Why);
        QVERIFY2(widget.selectedItems().size() == step.Selected, step.Why);
    }
}

void ControlAdaptersTest::everyChangeOfTheDropDownsRowRunsOnChangeOnce() {
    QComboBox widget;
    auto* box = new QtComboBox(&widget);
    int changes = 0;
    box->OnChange = [&] { ++changes; };
    QCOMPARE(box->SelectedRow(), -1);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    struct Step {
        const char* Why;
        std::function<void()> Act;
        int Changes;
        int Selected;
    };
    // Unlike the list box, the program's SelectRow does count here, but SetRows quietly selects
    // row 0; the second Up at the top row does nothing, so two presses add one change, and
    // SelectRow(1) is the fourth before SetRows resets to row 0.
    const Step steps[] = {
        {"new rows select the first, quietly",
         [&] {
             box->SetRows({"Classic", "Snow", "Dry grass"});
         },
         0, 0},
        {"the program selects another row", [&] { box->SelectRow(2); }, 1, 2},
        {"the program selects the same row", [&] { box->SelectRow(2); }, 1, 2},
        {"the user's key picks the row above", [&] { QTest::keyClick(&widget, Qt::Key_Up); }, 2, 1},
        {"the user's key at the top picks nothing",
         [&] {
             QTest::keyClick(&widget, Qt::Key_Up);
             QTest::keyClick(&widget, Qt::Key_Up);
         },
         3, 0},
        {"new rows over a selection",
         [&] {
             box->SelectRow(1);
             box->SetRows({"Forest", "Swamp"});
         },
         4, 0},
    };
    for (const Step& step : steps) {
        step.Act();
        QVERIFY2(changes == step.Changes, step.Why);
        QVERIFY2(box->SelectedRow() == step.Selected, step.Why);
        QVERIFY2(widget.currentIndex() == step.Selected, step.Why);
    }
    QCOMPARE(widget.itemText(1), QStringLiteral("Swamp"));
    // With two rows left, row 2 and -1 are out of range and throw std::out_of_range without
    // running OnChange, so the count stays 4.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, box->SelectRow(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, box->SelectRow(-1));
    QCOMPARE(changes, 4);
}

// Declared outside the class so a shared test main can run this suite; the result is
// QTest::qExec's, nonzero when any test failed.
int RunControlAdaptersTests(int argc, char** argv) {
    ControlAdaptersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "control_adapters_test.moc"
