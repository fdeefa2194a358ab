#pragma once

#include <QPixmap>
#include <QSize>

// The program's numbered pictures. Each button pair shares one symbol: the odd number is the
// raised look, the even number below it the pressed look.
namespace Bitmaps {
QPixmap pixmap(int number, QSize size, qreal devicePixelRatio = 1.0);
} // namespace Bitmaps
