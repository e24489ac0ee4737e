/*
 * Shows a VariationPicker's pictures in a modal Qt window and sends the clicks back to it. The
 * constructor builds a grid of VariationCount tool buttons. Clicking one takes that index into the
 * picker and accepts the dialog. "More" asks the picker for others and redraws. Show copies the
 * picker's current pictures and seeds onto the buttons. BindVariationsButton makes a new dialog on
 * the stack for each click, so a failure while it is built reaches fail and no window opens.
 */
#include "qt/variations_dialog.h"

#include "form/form_host.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace {

QPixmap PixmapOf(const PreviewImage& image) {
    // The QImage only wraps Bytes as RGBA rows of Width * 4 bytes, and copy() gives the pixmap
    // pixels of its own, so the pixmap does not depend on Bytes afterwards.
    const QImage bytes(image.Bytes.data(), image.Width, image.Height, image.Width * 4,
                       QImage::Format_RGBA8888);
    return QPixmap::fromImage(bytes.copy());
}

} // namespace

VariationsDialog::VariationsDialog(TMainForm& form, GuidSource& guids,
                                   std::function<void(const std::string&)> fail, QWidget* parent)
    : QDialog(parent), Picker(form, guids, VariationPictureSide), Fail(std::move(fail)) {
    setWindowTitle(QStringLiteral("Variations - %1").arg(QLatin1String(ApplicationTitle)));
    auto* grid = new QGridLayout;
    for (int k = 0; k < VariationCount; ++k) {
        auto* picture = new QToolButton(this);
        picture->setObjectName(QStringLiteral("variation%1").arg(k));
        picture->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        picture->setIconSize(QSize(VariationPictureSide, VariationPictureSide));
        picture->setAutoRaise(true);
        // k is captured by value, so each button takes its own index, and accept() ends exec() in
        // BindVariationsButton.
        connect(picture, &QToolButton::clicked, this, [this, k] {
            Picker.Take(static_cast<std::size_t>(k));
            accept();
        });
        // Buttons fill row by row: with VariationColumns 3, k = 5 lands at row 1, column 2.
        grid->addWidget(picture, k / VariationColumns, k % VariationColumns);
        Pictures[k] = picture;
    }
    auto* more = new QPushButton(QStringLiteral("&More"), this);
    more->setObjectName(QStringLiteral("btnMore"));
    connect(more, &QPushButton::clicked, this, [this] {
        try {
            Picker.More();
        } catch (const std::exception& e) {
            Fail(e.what());
        }
        // Show runs even after a failure, so the buttons show whatever the picker still holds.
        Show();
    });
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(more);
    buttons->addWidget(close);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addLayout(buttons);
    Show();
}

void VariationsDialog::Show() {
    const std::vector<Variation>& shown = Picker.Shown();
    // The bound keeps a longer list within Pictures; buttons past the end of a shorter list keep
    // their previous picture and seed.
    for (std::size_t k = 0; k < shown.size() && k < VariationCount; ++k) {
        Pictures[k]->setIcon(QIcon(PixmapOf(shown[k].Image)));
        Pictures[k]->setText(QString::number(shown[k].Seed));
    }
}

void BindVariationsButton(QPushButton* button, TMainForm& form, GuidSource& guids, QWidget* parent,
                          std::function<void(const std::string&)> fail) {
    QObject::connect(button, &QPushButton::clicked, parent,
                     [&form, &guids, parent, fail = std::move(fail)] {
                         try {
                             // The dialog is built inside the try, so a throw from the picker's
                             // first draw goes to fail before anything is shown; the dialog is
                             // destroyed when exec() returns.
                             VariationsDialog dialog(form, guids, fail, parent);
                             dialog.exec();
                         } catch (const std::exception& e) {
                             fail(e.what());
                         }
                     });
}
