#include "qt/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void Show(QMessageBox::Icon icon, const QString& caption, const QString& text) {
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
