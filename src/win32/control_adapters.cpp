/*
 * Turns the form's control calls into window messages, and the windows' notifications into
 * RaiseChange or Click. Each adapter whose window may echo the program's own change keeps a Quiet
 * flag. QuietWhile sets that flag for the span of the adapter's messages, and Command and Notify
 * drop notifications while it is set. SetText and both SelectRow methods then raise the change
 * once, after the flag is cleared. Rows are checked by CheckRow, which throws std::out_of_range.
 */
#include "win32/control_adapters.h"

#include "win32/drop_down.h"
#include "win32/picture_window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

std::string WindowText(HWND window) {
    // The extra char is room for the terminating null; the resize keeps only the count
    // GetWindowTextA reports it copied.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Set while the program changes a control; cleared however the change ends.
class QuietWhile {
public:
    explicit QuietWhile(bool& flag) : Flag(flag) { Flag = true; }
    ~QuietWhile() { Flag = false; }
    QuietWhile(const QuietWhile&) = delete;
    QuietWhile& operator=(const QuietWhile&) = delete;

private:
    bool& Flag;
};

void CheckRow(int row, int count, const char* what) {
    // For example, row 3 of 3 rows throws "No row 3 to select".
    if (row < 0 || row >= count)
        throw std::out_of_range(std::string("No row ") + std::to_string(row) + " to " + what);
}

} // namespace

std::string Win32Edit::Text() const {
    return WindowText(Window);
}

void Win32Edit::SetText(const std::string& text) {
    // Unchanged text raises nothing.
    if (Text() == text)
        return;
    {
        // The scope closes before RaiseChange, so the form's handlers run with Quiet cleared.
        const QuietWhile quiet(Quiet);
        SetWindowTextA(Window, text.c_str());
    }
    RaiseChange();
}

void Win32Edit::Command(WORD code) {
    // The EN_CHANGE that SetWindowTextA sends from SetText arrives while Quiet is set, so the
    // change is not raised twice.
    if (code == EN_CHANGE && !Quiet)
        RaiseChange();
}

void Win32Button::Command(WORD code) {
    if (code == BN_CLICKED)
        Click();
}

int Win32ListBox::RowCount() const {
    return static_cast<int>(SendMessageA(Window, LB_GETCOUNT, 0, 0));
}

bool Win32ListBox::IsSelected(int row) const {
    return SendMessageA(Window, LB_GETSEL, static_cast<WPARAM>(row), 0) > 0;
}

std::string Win32ListBox::RowText(int row) const {
    const LRESULT length = SendMessageA(Window, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    // LB_ERR comes for a row that is not there, and CheckRow then throws.
    if (length == LB_ERR)
        CheckRow(row, RowCount(), "read");
    // The extra char is room for the null that LB_GETTEXT writes; the resize drops it.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(Window, LB_GETTEXT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void Win32ListBox::SetRows(const std::vector<std::string>& rows) {
    const QuietWhile quiet(Quiet);
    // No change is raised for new rows.
    SendMessageA(Window, LB_RESETCONTENT, 0, 0);
    for (const std::string& row : rows)
        SendMessageA(Window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
}

// Row -1 stands for every row.
void Win32ListBox::SelectAll() {
    const QuietWhile quiet(Quiet);
    SendMessageA(Window, LB_SETSEL, TRUE, -1);
}

void Win32ListBox::SelectNone() {
    const QuietWhile quiet(Quiet);
    SendMessageA(Window, LB_SETSEL, FALSE, -1);
}

void Win32ListBox::SetSelected(int row, bool selected) {
    CheckRow(row, RowCount(), "select");
    const QuietWhile quiet(Quiet);
    SendMessageA(Window, LB_SETSEL, selected ? TRUE : FALSE, row);
}

// The list box reports the user's clicks and keys, even one that leaves the
// selection as it was, which costs the form no more than a redraw.
void Win32ListBox::Command(WORD code) {
    if (code == LBN_SELCHANGE && !Quiet)
        RaiseChange();
}

void Win32ComboBox::SetRows(const std::vector<std::string>& rows) {
    {
        const QuietWhile quiet(Quiet);
        SendMessageA(Window, CB_RESETCONTENT, 0, 0);
        for (const std::string& row : rows)
            SendMessageA(Window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        // Selects the first row when there is one, and none otherwise.
        SendMessageA(Window, CB_SETCURSEL, rows.empty() ? static_cast<WPARAM>(-1) : 0, 0);
    }
    // Read after the quiet scope, so a later user notification naming this row is not taken as a
    // change; SetRows itself raises none.
    Heard = SelectedRow();
    FitDropDownToRows(Window);
}

// CB_ERR, -1, while no row is selected.
int Win32ComboBox::SelectedRow() const {
    return static_cast<int>(SendMessageA(Window, CB_GETCURSEL, 0, 0));
}

void Win32ComboBox::SelectRow(int row) {
    CheckRow(row, static_cast<int>(SendMessageA(Window, CB_GETCOUNT, 0, 0)), "select");
    if (row == SelectedRow())
        return;
    {
        const QuietWhile quiet(Quiet);
        SendMessageA(Window, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    // Set before raising, so a later notification naming this row raises nothing.
    Heard = row;
    RaiseChange();
}

void Win32ComboBox::Command(WORD code) {
    // Example: the user's arrow keys move the open list from row 0 to row 2, raising for rows 1
    // and 2. Escape then puts back row 0, which differs from Heard (2), so row 0 is raised too.
    if (Quiet || (code != CBN_SELCHANGE && code != CBN_SELENDCANCEL && code != CBN_CLOSEUP))
        return;
    const int row = SelectedRow();
    if (row == Heard)
        return;
    Heard = row;
    RaiseChange();
}

void Win32Picture::SetImage(const PreviewImage& image) {
    ShowPicture(Window, image);
}

int Win32Picture::Side() const {
    RECT client;
    GetClientRect(Window, &client);
    // The client rectangle starts at 0,0, so right and bottom are the width and height; the
    // smaller of the two is the side.
    return static_cast<int>(std::min(client.right, client.bottom));
}

int Win32ReportList::RowCount() const {
    return static_cast<int>(SendMessageA(Window, LVM_GETITEMCOUNT, 0, 0));
}

void Win32ReportList::Clear() {
    const QuietWhile quiet(Quiet);
    SendMessageA(Window, LVM_DELETEALLITEMS, 0, 0);
}

void Win32ReportList::AddRow(const std::string& caption, const std::string& detail) {
    const QuietWhile quiet(Quiet);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    // The new row goes at the end.
    item.iItem = RowCount();
    item.pszText = const_cast<char*>(caption.c_str());
    // This is the inserted row's index; the detail goes into column 1 of that row.
    const auto row = static_cast<WPARAM>(
        SendMessageA(Window, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    item.iSubItem = 1;
    item.pszText = const_cast<char*>(detail.c_str());
    SendMessageA(Window, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

void Win32ReportList::SetCell(int row, int column, const std::string& text) {
    CheckRow(row, RowCount(), "write");
    const QuietWhile quiet(Quiet);
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(Window, LVM_SETITEMTEXTA, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
}

int Win32ReportList::SelectedRow() const {
    // Searching from -1 finds the first selected row, or -1 when none is selected.
    return static_cast<int>(
        SendMessageA(Window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Win32ReportList::SelectRow(int row) {
    if (row != -1)
        CheckRow(row, RowCount(), "select");
    if (row == SelectedRow())
        return;
    {
        // Row -1 stands for every row: the selection is cleared. A list of
        // single selection unselects the old row when it selects the new.
        const QuietWhile quiet(Quiet);
        LVITEMA item{};
        // For -1 the state stays 0, so the selected bit is cleared on every row; a real row is
        // both selected and focused.
        item.stateMask = LVIS_SELECTED;
        if (row != -1) {
            item.stateMask |= LVIS_FOCUSED;
            item.state = LVIS_SELECTED | LVIS_FOCUSED;
        }
        SendMessageA(Window, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        if (row != -1)
            SendMessageA(Window, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    }
    // One change is raised for the whole call, though the list sends an LVN_ITEMCHANGED for each
    // row it touches.
    RaiseChange();
}

void Win32ReportList::Notify(const NMHDR& header) {
    if (header.code != LVN_ITEMCHANGED || Quiet)
        return;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // Only a flip of the selected bit counts; focus and text changes are ignored.
    if ((change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED))
        RaiseChange();
}

// Pages[i] is the page of tab i.
Win32PageControl::Win32PageControl(HWND tabs, std::vector<HWND> pages)
    : NotifiedControl(tabs), Pages(std::move(pages)) {}

int Win32PageControl::Page() const {
    return static_cast<int>(SendMessageA(Window, TCM_GETCURSEL, 0, 0));
}

void Win32PageControl::SetPage(int page) {
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the pages are switched here, and no change is
    // raised.
    SendMessageA(Window, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    ShowSelectedPage();
}

void Win32PageControl::Notify(const NMHDR& header) {
    if (header.code == TCN_SELCHANGE)
        ShowSelectedPage();
}

// The new page shows before the old one hides, so nothing behind them shows
// through. The focus does not stay behind in a hidden page: it goes to the
// tabs.
void Win32PageControl::ShowSelectedPage() const {
    const int selected = Page();
    // With no tab selected, or an index past the pages, no page shows and every page hides.
    if (selected >= 0 && static_cast<std::size_t>(selected) < Pages.size())
        ShowWindow(Pages[static_cast<std::size_t>(selected)], SW_SHOWNA);
    const HWND focus = GetFocus();
    for (std::size_t page = 0; page < Pages.size(); ++page) {
        if (static_cast<int>(page) == selected)
            continue;
        // The focus moves to the tabs before its page hides.
        if (focus && IsChild(Pages[page], focus))
            SetFocus(Window);
        ShowWindow(Pages[page], SW_HIDE);
    }
}
