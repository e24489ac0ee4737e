#pragma once

#include "form/controls.h"
#include "win32/notified_control.h"

#include <windows.h>

#include <string>
#include <vector>

// The form's controls over the system's controls. Texts pass as they are:
// the controls are driven through the 8-bit ("A") messages, in the system's
// code page as the engine's texts are, and a multi-line edit breaks its lines
// with CR LF as the engine does.
//
// The system reports some changes the program makes and not others: an edit
// sends EN_CHANGE when its text is set, a multi-line one does not, and a
// list view sends LVN_ITEMCHANGED once for the row it unselects and once for
// the row it selects. So the adapters keep the events' contract themselves:
// while the program changes a control, the control's own notifications are
// not passed on, and a call that changed something raises the change once.

class Win32Edit final : public EditControl, public NotifiedControl {
public:
    explicit Win32Edit(HWND edit) : NotifiedControl(edit) {}
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void Command(WORD code) override;

private:
    bool Quiet = false; // the program is setting the text
};

class Win32Button final : public ButtonControl, public NotifiedControl {
public:
    explicit Win32Button(HWND button) : NotifiedControl(button) {}
    void Command(WORD code) override;
};

class Win32ListBox final : public ListBoxControl, public NotifiedControl {
public:
    explicit Win32ListBox(HWND list) : NotifiedControl(list) {}
    int RowCount() const override;
    bool IsSelected(int row) const override;
    std::string RowText(int row) const override;
    void SetRows(const std::vector<std::string>& rows) override;
    void SelectAll() override;
    void SelectNone() override;
    void SetSelected(int row, bool selected) override;
    void Command(WORD code) override;

private:
    bool Quiet = false; // the program is changing the rows or the selection
};

// The user's picks are reported (CBN_SELCHANGE), the program's CB_SETCURSEL
// is not, so SelectRow raises its change itself. The adapter keeps the row
// the form last heard of and raises a change only for another: a list
// dropped down reports each row its arrow keys pass, and one closed with
// Escape may put back the row it opened on. A row that is not there is
// refused (std::out_of_range).
class Win32ComboBox final : public ComboBoxControl, public NotifiedControl {
public:
    explicit Win32ComboBox(HWND box) : NotifiedControl(box) {}
    void SetRows(const std::vector<std::string>& rows) override;
    int SelectedRow() const override;
    void SelectRow(int row) override;
    void Command(WORD code) override;

private:
    bool Quiet = false; // the program is changing the rows or the selection
    int Heard = -1;     // the selected row as the form last heard of it
};

// The user cannot act on a picture, so it hears nothing.
class Win32Picture final : public PictureControl {
public:
    explicit Win32Picture(HWND picture) : Window(picture) {}
    void SetImage(const PreviewImage& image) override;
    int Side() const override;

private:
    HWND Window;
};

class Win32ReportList final : public ReportListControl, public NotifiedControl {
public:
    explicit Win32ReportList(HWND list) : NotifiedControl(list) {}
    void Clear() override;
    void AddRow(const std::string& caption, const std::string& detail) override;
    void SetCell(int row, int column, const std::string& text) override;
    int SelectedRow() const override;
    void SelectRow(int row) override;
    void Notify(const NMHDR& header) override;

    int RowCount() const;

private:
    bool Quiet = false; // the program is changing the rows or the selection
};

// A tab control whose pages are windows of their own: the page of the
// selected tab shows, the others hide.
class Win32PageControl final : public PageControl, public NotifiedControl {
public:
    Win32PageControl(HWND tabs, std::vector<HWND> pages);
    int Page() const override;
    void SetPage(int page) override;
    void Notify(const NMHDR& header) override;

private:
    void ShowSelectedPage() const;

    std::vector<HWND> Pages;
};
