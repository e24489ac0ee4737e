/*
 * Controls that keep their state in members: edits, list boxes, combo boxes and report lists hold
 * their texts and selections, and setters raise the change event only when the value really
 * differs. A list box's SetSelected raises nothing; UserSelect adds the event a click would raise.
 * Controls() hands the set to the form under the window's names.
 */
#include "form/memory_controls.h"

#include <cstddef>
#include <stdexcept>

namespace {

// A negative row becomes a huge index, so the at() calls below throw std::out_of_range for it too.
std::size_t Index(int row) {
    return static_cast<std::size_t>(row);
}

} // namespace

void MemoryEdit::SetText(const std::string& text) {
    // Typing the same text again raises no change, so handlers do not run for it.
    if (text == Value)
        return;
    Value = text;
    RaiseChange();
}

void MemoryListBox::SetRows(const std::vector<std::string>& rows) {
    // New rows start with none selected.
    Items = TypeSelection(rows, false);
}

void MemoryListBox::SelectAll() {
    Items.Selected.assign(Items.Selected.size(), true);
}

void MemoryListBox::SelectNone() {
    Items.Selected.assign(Items.Selected.size(), false);
}

void MemoryListBox::SetSelected(int row, bool selected) {
    Items.Selected.at(Index(row)) = selected;
}

void MemoryListBox::UserSelect(int row, bool selected) {
    SetSelected(row, selected);
    RaiseChange();
}

void MemoryComboBox::SetRows(const std::vector<std::string>& rows) {
    Items = rows;
    // An empty list has no row selected (-1); otherwise the first row is selected.
    Selected = Items.empty() ? -1 : 0;
}

void MemoryComboBox::SelectRow(int row) {
    if (row < 0 || row >= static_cast<int>(Items.size()))
        throw std::out_of_range("No row " + std::to_string(row) + " to select");
    if (row == Selected)
        return;
    Selected = row;
    RaiseChange();
}

void MemoryReportList::Clear() {
    Rows.clear();
    Selected = -1;
}

void MemoryReportList::AddRow(const std::string& caption, const std::string& detail) {
    Rows.push_back({caption, detail});
}

void MemoryReportList::SetCell(int row, int column, const std::string& text) {
    Rows.at(Index(row)).at(Index(column)) = text;
}

void MemoryReportList::SelectRow(int row) {
    // -1 is allowed and clears the selection.
    if (row < -1 || row >= RowCount())
        throw std::out_of_range("No row " + std::to_string(row) + " to select");
    if (row == Selected)
        return;
    Selected = row;
    RaiseChange();
}

const std::string& MemoryReportList::Cell(int row, int column) const {
    return Rows.at(Index(row)).at(Index(column));
}

MainFormControls MemoryFormControls::Controls() {
    return ControlsOf(*this);
}
