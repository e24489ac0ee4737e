/*
 * Wraps each Qt widget of the main window in an adapter that implements the form's control
 * interface. Texts pass through the engine_text conversions, and each widget's change or click
 * signal is forwarded to the control's RaiseChange or Click. Each adapter's QObject parent is its
 * widget, so Qt deletes it with the widget. Edit and memo setters write only texts that differ,
 * and list and combo box fills and selections run under a QSignalBlocker. The combo box's
 * SelectRow raises its single change itself; the report list's SelectRow is not silenced.
 */
#include "qt/control_adapters.h"

#include "qt/engine_text.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <stdexcept>
#include <string>

QtEdit::QtEdit(QLineEdit* edit) : QObject(edit), Edit(edit) {
    // The connection's context is the adapter, so it ends when the adapter is destroyed.
    // textChanged fires for the program's setText as well as for typing.
    connect(edit, &QLineEdit::textChanged, this, [this] { RaiseChange(); });
}

std::string QtEdit::Text() const {
    return ToEngineText(Edit->text());
}

void QtEdit::SetText(const std::string& text) {
    // Compared in Qt's form after conversion, so writing the text the edit already shows raises no
    // change.
    const QString shown = FromEngineText(text);
    if (Edit->text() != shown)
        Edit->setText(shown);
}

QtMemo::QtMemo(QPlainTextEdit* memo) : QObject(memo), Memo(memo) {
    connect(memo, &QPlainTextEdit::textChanged, this, [this] { RaiseChange(); });
}

std::string QtMemo::Text() const {
    // Each LF the memo holds becomes CR LF, e.g. "a\nb" is returned as "a\r\nb".
    return MemoToEngineText(Memo->toPlainText());
}

void QtMemo::SetText(const std::string& text) {
    // Engine CR LF pairs become LF before comparing, so an engine "a\r\nb" matches a memo showing
    // "a\nb" and the memo is not rewritten.
    const QString shown = EngineToMemoText(text);
    if (Memo->toPlainText() != shown)
        Memo->setPlainText(shown);
}

QtButton::QtButton(QPushButton* button) : QObject(button) {
    // Only Click is forwarded; a button raises no change event.
    connect(button, &QPushButton::clicked, this, [this] { Click(); });
}

QtListBox::QtListBox(QListWidget* list) : QObject(list), List(list) {
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { RaiseChange(); });
}

int QtListBox::RowCount() const {
    return List->count();
}

bool QtListBox::IsSelected(int row) const {
    // Precondition: row lies in 0..RowCount()-1; the row is not checked here.
    return List->item(row)->isSelected();
}

std::string QtListBox::RowText(int row) const {
    return ToEngineText(List->item(row)->text());
}

void QtListBox::SetRows(const std::vector<std::string>& rows) {
    // The blocker restores the list's signals when it leaves scope, so clearing and refilling
    // reach the form as no selection change.
    const QSignalBlocker quiet(List);
    List->clear();
    for (const std::string& row : rows)
        List->addItem(FromEngineText(row));
}

void QtListBox::SelectAll() {
    // Program selections are silenced like the fill, so the caller decides whether a change is
    // raised.
    const QSignalBlocker quiet(List);
    List->selectAll();
}

void QtListBox::SelectNone() {
    const QSignalBlocker quiet(List);
    List->clearSelection();
}

void QtListBox::SetSelected(int row, bool selected) {
    const QSignalBlocker quiet(List);
    List->item(row)->setSelected(selected);
}

QtComboBox::QtComboBox(QComboBox* box) : QObject(box), Box(box) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { RaiseChange(); });
}

void QtComboBox::SetRows(const std::vector<std::string>& rows) {
    const QSignalBlocker quiet(Box);
    Box->clear();
    for (const std::string& row : rows)
        Box->addItem(FromEngineText(row));
    // With three rows the first is current (0); with none, -1 marks that no row is chosen.
    Box->setCurrentIndex(rows.empty() ? -1 : 0);
}

int QtComboBox::SelectedRow() const {
    // -1 while the box is empty.
    return Box->currentIndex();
}

void QtComboBox::SelectRow(int row) {
    // Valid rows are 0..count-1; with three rows, SelectRow(3) or SelectRow(-1) throws.
    if (row < 0 || row >= Box->count())
        throw std::out_of_range("No row " + std::to_string(row) + " to select");
    // Reselecting the current row raises nothing.
    if (row == Box->currentIndex())
        return;
    {
        // Qt's currentIndexChanged is blocked inside this scope, and the single RaiseChange
        // follows once the blocker is gone.
        const QSignalBlocker quiet(Box);
        Box->setCurrentIndex(row);
    }
    RaiseChange();
}

QtPicture::QtPicture(QLabel* label) : QObject(label), Label(label) {}

void QtPicture::SetImage(const PreviewImage& image) {
    // A zero or negative side clears the label rather than building an empty image.
    if (image.Width <= 0 || image.Height <= 0) {
        Label->clear();
        return;
    }
    // A copy, since the form's bytes go with its image.
    const QImage bytes(image.Bytes.data(), image.Width, image.Height, image.Width * 4,
                       QImage::Format_RGBA8888);
    // Each row of Bytes is Width*4 bytes of RGBA; a 64-pixel-wide image has 256-byte rows.
    QPixmap pixmap = QPixmap::fromImage(bytes.copy());
    // At a ratio of 2, a 200-pixel image fills 100 logical pixels, so each image pixel lands on
    // one device pixel.
    pixmap.setDevicePixelRatio(Label->devicePixelRatioF());
    Label->setPixmap(pixmap);
}

int QtPicture::Side() const {
    // Measured in device pixels: a 150×120 label at ratio 1.5 gives 120*1.5 = 180.
    return static_cast<int>(std::min(Label->width(), Label->height()) * Label->devicePixelRatioF());
}

QtReportList::QtReportList(QTreeWidget* list) : QObject(list), List(list) {
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { RaiseChange(); });
}

void QtReportList::Clear() {
    // Removing the rows is no change the form hears of.
    const QSignalBlocker quiet(List);
    List->clear();
}

void QtReportList::AddRow(const std::string& caption, const std::string& detail) {
    // The item is created with the tree as its parent, which owns it; captions and details show CR
    // LF as LF.
    new QTreeWidgetItem(List, {EngineToMemoText(caption), EngineToMemoText(detail)});
}

void QtReportList::SetCell(int row, int column, const std::string& text) {
    // Precondition: row is an existing top-level row; column 0 or 1 match the two texts AddRow
    // sets.
    List->topLevelItem(row)->setText(column, EngineToMemoText(text));
}

int QtReportList::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = List->selectedItems();
    // The tree's single-selection mode gives at most one item; -1 when nothing is selected.
    return selected.isEmpty() ? -1 : List->indexOfTopLevelItem(selected.front());
}

void QtReportList::SelectRow(int row) {
    // A negative row clears the selection. Neither branch is silenced, so the resulting
    // itemSelectionChanged reaches the form through RaiseChange.
    if (row < 0)
        List->clearSelection();
    else
        List->setCurrentItem(List->topLevelItem(row));
}

QtPageControl::QtPageControl(QTabWidget* pages) : QObject(pages), Pages(pages) {}

int QtPageControl::Page() const {
    return Pages->currentIndex();
}

void QtPageControl::SetPage(int page) {
    Pages->setCurrentIndex(page);
}
