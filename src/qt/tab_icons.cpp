/*
 * Paints the tab icons at run time instead of loading images. Picture gives each drawing lambda a
 * transparent, antialiased 16-pixel pixmap and wraps the result in a QIcon. Blade builds the
 * curved, tapered shapes the grass icon layers from dark back blades to light front ones.
 */
#include "qt/tab_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace {

// Matches the 16×16 icon size the tab widget is given.
constexpr int Size = 16;

template <typename Draw> QIcon Picture(Draw draw) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // The painter must finish before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

// A tapered blade rooted at the bottom edge, bending towards its tip.
QPainterPath Blade(qreal root, qreal bendX, qreal tipX, qreal tipY) {
    QPainterPath blade;
    // The root is 2.4 pixels wide on the bottom edge; both curves bend through control points
    // halfway up, e.g. a tip at y 4 puts them at y 10.
    blade.moveTo(root - 1.2, Size);
    blade.quadTo(bendX - 0.6, (Size + tipY) / 2, tipX, tipY);
    blade.quadTo(bendX + 0.6, (Size + tipY) / 2, root + 1.2, Size);
    blade.closeSubpath();
    return blade;
}

} // namespace

QIcon RockIcon() {
    return Picture([](QPainter& p) {
        // Points are in pixel units inside the 16×16 square.
        const QPolygonF outline{{1.0, 14.5}, {1.5, 9.5},  {4.0, 5.5},  {8.0, 3.5},
                                {12.0, 4.5}, {14.5, 8.0}, {15.0, 14.5}};
        // Runs from light at the upper left to dark at the lower right.
        QLinearGradient shade(3, 4, 13, 15);
        shade.setColorAt(0, QColor(205, 205, 200));
        shade.setColorAt(1, QColor(105, 105, 100));
        p.setPen(QPen(QColor(70, 70, 68), 1));
        p.setBrush(shade);
        p.drawPolygon(outline);
        // A light highlight along the upper face, then a dark crack lower down.
        p.setPen(QPen(QColor(235, 235, 230), 1));
        p.drawLine(QPointF(4.5, 7.0), QPointF(8.0, 5.0));
        p.setPen(QPen(QColor(90, 90, 86), 1));
        p.drawLine(QPointF(9.0, 9.0), QPointF(11.5, 12.5));
    });
}

QIcon TreeIcon() {
    return Picture([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 72, 32));
        p.drawRect(QRectF(6.5, 9.5, 3.0, 6.5));
        // Centred at the upper left so the crown is lit from there.
        QRadialGradient leaves(QPointF(6, 4), 9);
        leaves.setColorAt(0, QColor(120, 200, 80));
        leaves.setColorAt(1, QColor(30, 110, 30));
        p.setPen(QPen(QColor(20, 80, 20), 0.8));
        p.setBrush(leaves);
        QPainterPath crown;
        crown.addEllipse(QPointF(8.0, 5.0), 4.5, 4.2);
        crown.addEllipse(QPointF(4.5, 8.5), 3.5, 3.0);
        crown.addEllipse(QPointF(11.5, 8.5), 3.5, 3.0);
        // simplified merges the three overlapping ellipses into one outline, so the pen draws no
        // edges inside the crown.
        p.drawPath(crown.simplified());
    });
}

QIcon GrassIcon() {
    return Picture([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 30));
        // The darkest outer blades are drawn first so the lighter inner ones overlap them.
        p.drawPath(Blade(3.0, 2.0, 0.5, 4.0));
        p.drawPath(Blade(11.0, 12.5, 15.0, 3.0));
        p.setBrush(QColor(70, 160, 45));
        p.drawPath(Blade(6.0, 5.0, 4.5, 1.0));
        p.drawPath(Blade(9.0, 10.5, 11.0, 0.5));
        p.setBrush(QColor(100, 190, 60));
        p.drawPath(Blade(7.5, 8.0, 8.0, 2.5));
    });
}
