/*
 * Paints a numbered button face: a light grey square with a one-pixel bevel whose light and dark
 * edges swap when the number is even, so the face looks pressed.
 */
#include "app/Bitmaps.h"

#include <QPainter>

namespace Bitmaps {

QPixmap pixmap(int number, QSize size, qreal devicePixelRatio)
{
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&pm);
    const bool pressed = number % 2 == 0;
    // Inset by one so the right and bottom lines fall on the last pixel column and row.
    const QRect r(QPoint(0, 0), size - QSize(1, 1));
    p.setPen(pressed ? QColor(0x80, 0x80, 0x80) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pressed ? Qt::white : QColor(0x80, 0x80, 0x80));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    return pm;
}

} // namespace Bitmaps
