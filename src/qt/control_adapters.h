#pragma once

#include "form/controls.h"

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The form's controls over Qt's widgets. Each adapter is made a child of its
// widget and so lives exactly as long; it converts texts between the widget
// and the engine, and turns the widget's signal into the control's event.
// Qt reports a text set by the program as a change, so the adapters keep the
// events' contract by setting only texts that differ.

class QtEdit final : public QObject, public EditControl {
public:
    using Widget = QLineEdit;
    explicit QtEdit(QLineEdit* edit);
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    QLineEdit* Edit;
};

// Qt breaks a memo's lines with a bare LF, the engine with CR LF.
class QtMemo final : public QObject, public EditControl {
public:
    using Widget = QPlainTextEdit;
    explicit QtMemo(QPlainTextEdit* memo);
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    QPlainTextEdit* Memo;
};

class QtButton final : public QObject, public ButtonControl {
public:
    using Widget = QPushButton;
    explicit QtButton(QPushButton* button);
};

// Qt reports the program's selection changes as it does the user's; the
// adapter silences the list while it changes the selection itself.
class QtListBox final : public QObject, public ListBoxControl {
public:
    using Widget = QListWidget;
    explicit QtListBox(QListWidget* list);
    int RowCount() const override;
    bool IsSelected(int row) const override;
    std::string RowText(int row) const override;
    void SetRows(const std::vector<std::string>& rows) override;
    void SelectAll() override;
    void SelectNone() override;
    void SetSelected(int row, bool selected) override;

private:
    QListWidget* List;
};

// Qt reports a row the program selects as it does the user's pick; the
// adapter silences the box while it fills it, and raises the change of a
// SelectRow itself. A row that is not there is refused (std::out_of_range).
class QtComboBox final : public QObject, public ComboBoxControl {
public:
    using Widget = QComboBox;
    explicit QtComboBox(QComboBox* box);
    void SetRows(const std::vector<std::string>& rows) override;
    int SelectedRow() const override;
    void SelectRow(int row) override;

private:
    QComboBox* Box;
};

// Shows each image at one image pixel a screen pixel, whatever the screen's
// scale, so that Side() tells the form how large to draw.
class QtPicture final : public QObject, public PictureControl {
public:
    using Widget = QLabel;
    explicit QtPicture(QLabel* label);
    void SetImage(const PreviewImage& image) override;
    int Side() const override;

private:
    QLabel* Label;
};

// Cells show line breaks as the memos do.
class QtReportList final : public QObject, public ReportListControl {
public:
    using Widget = QTreeWidget;
    explicit QtReportList(QTreeWidget* list);
    void Clear() override;
    void AddRow(const std::string& caption, const std::string& detail) override;
    void SetCell(int row, int column, const std::string& text) override;
    int SelectedRow() const override;
    void SelectRow(int row) override;

private:
    QTreeWidget* List;
};

class QtPageControl final : public QObject, public PageControl {
public:
    using Widget = QTabWidget;
    explicit QtPageControl(QTabWidget* pages);
    int Page() const override;
    void SetPage(int page) override;

private:
    QTabWidget* Pages;
};
