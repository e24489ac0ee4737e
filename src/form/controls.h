#pragma once

#include "map/type_list.h"
#include "preview/preview_image.h"

#include <functional>
#include <string>
#include <vector>

// The controls of the main window as the form sees them, whatever toolkit
// draws them. Texts here are the engine's 8-bit texts; a memo's lines are
// joined by CR LF. Each toolkit converts its own texts once, in its adapter.
//
// Events: a control carries the callback the form sets for its event
// (OnChange, OnClick), and the toolkit calls it when the user acts. Changes
// made by the program count as the user's:
// - a SetText that changes the text runs OnChange before it returns; setting
//   the same text again runs nothing;
// - a SelectRow of the report list that changes its selection runs OnChange
//   before it returns.
// Nothing else a program call does runs an event. A callback may throw; the
// failure then leaves the call that ran it.

// A single-line edit or a multi-line memo.
class EditControl {
public:
    virtual ~EditControl() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    std::function<void()> OnChange; // every change of the text, typed or set

protected:
    void RaiseChange() const {
        if (OnChange)
            OnChange();
    }
};

// A push button; the form only hears its clicks.
class ButtonControl {
public:
    // What the toolkit calls for a click by mouse, key or Alt accelerator.
    void Click() const {
        if (OnClick)
            OnClick();
    }

    std::function<void()> OnClick;
};

// A list box of object types with extended selection: what generation reads
// (TypeList), and what the form does to it. OnChange runs for every change
// of the selection the user makes (click, Ctrl+click, Shift+click, keys);
// the calls below run nothing.
class ListBoxControl : public TypeList {
public:
    // The rows replace every row there was; none is selected.
    virtual void SetRows(const std::vector<std::string>& rows) = 0;
    virtual void SelectAll() = 0;
    virtual void SelectNone() = 0;
    virtual void SetSelected(int row, bool selected) = 0;

    std::function<void()> OnChange;

protected:
    void RaiseChange() const {
        if (OnChange)
            OnChange();
    }
};

// A drop-down list of fixed rows, one of which is always selected once it
// has rows. OnChange runs for every change of the selection, picked by the
// user or set by SelectRow; SetRows runs nothing.
class ComboBoxControl {
public:
    virtual ~ComboBoxControl() = default;
    // The rows replace every row there was; the first is selected.
    virtual void SetRows(const std::vector<std::string>& rows) = 0;
    // The selected row, or -1 while there are no rows.
    virtual int SelectedRow() const = 0;
    virtual void SelectRow(int row) = 0;

    std::function<void()> OnChange;

protected:
    void RaiseChange() const {
        if (OnChange)
            OnChange();
    }
};

// A picture the form draws: the preview. It shows the image pixel for pixel,
// centred on the window's colour; an empty image shows nothing but that
// colour. The user cannot act on it.
class PictureControl {
public:
    virtual ~PictureControl() = default;
    virtual void SetImage(const PreviewImage& image) = 0;
    // The longest side an image may have to be shown whole: the control's
    // smaller side, in the screen's pixels.
    virtual int Side() const = 0;
};

// A list in report style with two columns, a caption and one detail, where
// at most one whole row is selected.
class ReportListControl {
public:
    virtual ~ReportListControl() = default;
    // Removes every row, and with them the selection.
    virtual void Clear() = 0;
    virtual void AddRow(const std::string& caption, const std::string& detail) = 0;
    // Column 0 is the caption, 1 the detail; texts may hold CR LF line breaks.
    virtual void SetCell(int row, int column, const std::string& text) = 0;
    // The selected row, or -1 when none is.
    virtual int SelectedRow() const = 0;
    // Selects row, or clears the selection for -1.
    virtual void SelectRow(int row) = 0;

    std::function<void()> OnChange; // every change of the selection

protected:
    void RaiseChange() const {
        if (OnChange)
            OnChange();
    }
};

// A tabbed page control; pages count from 0 in their tabs' order.
class PageControl {
public:
    virtual ~PageControl() = default;
    virtual int Page() const = 0;
    virtual void SetPage(int page) = 0;
};
