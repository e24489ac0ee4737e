/*
 * Implements MessageBoxes with QMessageBox and QFileDialog; each box is modal and owned by the
 * window active when it opens.
 */
#include "qt/message_boxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

void Show(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // With no active window the box has no parent. exec blocks until OK or close.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void QtMessageBoxes::ShowInfo(const QString& caption, const QString& text) {
    Show(QMessageBox::NoIcon, caption, text);
}

void QtMessageBoxes::ShowError(const QString& caption, const QString& text) {
    Show(QMessageBox::Critical, caption, text);
}

QString QtMessageBoxes::AskSettingsFileName(bool save) {
    QWidget* owner = QApplication::activeWindow();
    // ";;" separates two filters; the first, TOML files, is preselected.
    const QString files = QStringLiteral("Terrasow settings (*.toml);;All files (*)");
    // An empty directory lets the dialog choose where it starts.
    return save ? QFileDialog::getSaveFileName(owner, QStringLiteral("Save settings"), QString(),
                                               files)
                : QFileDialog::getOpenFileName(owner, QStringLiteral("Open settings"), QString(),
                                               files);
}
