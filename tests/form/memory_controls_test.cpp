/*
 * Checks the in-memory form controls: an edit and a report list run OnChange only when their text
 * or selection really changes, and only after the new value is stored. A handler that throws still
 * leaves the new text set, and a list box whose rows are replaced keeps no selection. Each table
 * test drives one control through steps and checks a running count after each.
 */
#include "form/memory_controls.h"

#include "failure_of.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// How often a control's event ran, and what the control held when it did.
struct Events {
    // Count only ever grows across a test's steps, so each step's expected Count is the total so
    // far rather than the runs of that step alone.
    int Count = 0;
    std::string Seen;
};

TEST(MemoryEdit, ASetTextThatChangesTheTextRunsOnChangeInsideTheCall) {
    MemoryEdit edit;
    Events events;
    edit.OnChange = [&] {
        ++events.Count;
        events.Seen = edit.Text();
    };
    struct Step {
        const char* Why;
        std::string Text;
        int Count;
    };
    // Setting "a\r\nb" twice gives counts 1 then still 1, and "" twice gives 2 then still 2, so a
    // text equal to the current one never runs the handler.
    for (const Step& step :
         {Step{"a new text", "a\r\nb", 1}, Step{"the same text again", "a\r\nb", 1},
          Step{"back to empty", "", 2}, Step{"still empty", "", 2}}) {
        edit.SetText(step.Text);
        EXPECT_EQ(events.Count, step.Count) << step.Why;
        // Seen is read inside the handler, so matching the step's text shows SetText stores the
        // text before it calls OnChange; on the unchanged steps Seen keeps the earlier equal
        // value.
        EXPECT_EQ(events.Seen, step.Text) << step.Why << ": the text is in place first";
    }
}

TEST(MemoryEdit, AFailingHandlerLeavesTheCallWithTheTextSet) {
    MemoryEdit edit;
    edit.OnChange = [] { throw std::runtime_error("refused"); };
    // The handler's exception reaches the caller of SetText, and the next check shows the text was
    // already stored when it was thrown.
    EXPECT_EQ(FailureOf([&] { edit.SetText("x"); }), "refused");
    EXPECT_EQ(edit.Text(), "x");
}

TEST(MemoryReportList, OnlyAChangedSelectionRunsOnChange) {
    MemoryReportList list;
    Events events;
    list.OnChange = [&] {
        ++events.Count;
        events.Seen = std::to_string(list.SelectedRow());
    };
    list.AddRow("one", "first");
    list.AddRow("two", "second");
    struct Step {
        const char* Why;
        int Row;
        int Count;
    };
    // Rows 1, 1, 0 and -1 give counts 1, 1, 2 and 3, so selecting the same row again runs nothing,
    // while -1 clears the selection and counts as a change.
    for (const Step& step : {Step{"a row", 1, 1}, Step{"the same row", 1, 1},
                             Step{"another row", 0, 2}, Step{"no row", -1, 3}}) {
        list.SelectRow(step.Row);
        EXPECT_EQ(events.Count, step.Count) << step.Why;
        EXPECT_EQ(list.SelectedRow(), step.Row) << step.Why;
    }
    EXPECT_EQ(events.Seen, "-1");

    // Selecting row 0 is the fourth change; SetCell and Clear then add none, even though Clear
    // leaves the selection at -1.
    list.SelectRow(0);
    list.SetCell(0, 1, "renamed");
    list.Clear();
    EXPECT_EQ(events.Count, 4) << "neither a cell nor the clearing is a selection change";
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_NE(FailureOf([&] { list.SelectRow(0); }), "") << "no row to select";
}

TEST(MemoryListBox, NewRowsStartUnselected) {
    MemoryListBox list;
    list.SetRows({"a", "b", "c"});
    // All three old rows are selected before SetRows, so row 0 being unselected afterwards shows
    // the selection is not carried over to new rows.
    list.SelectAll();
    list.SetRows({"d", "e"});
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.RowText(1), "e");
    EXPECT_FALSE(list.IsSelected(0));
    list.SetSelected(1, true);
    EXPECT_TRUE(list.IsSelected(1));
    list.SelectNone();
    EXPECT_FALSE(list.IsSelected(1));
}

} // namespace
