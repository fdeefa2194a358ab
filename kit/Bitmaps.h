#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The program's numbered pictures. A button pair shares one symbol: the odd number is the
// raised look, the even number below it the pressed look, both drawn here from the symbol.
// Sketches (paragraph and image alignment) are single pictures shown as they are.
namespace Bitmaps {

// The symbol file behind a number (":/bitmaps/....svg"); "" for an unknown number.
QString symbolFile(int number);
// True for the raised picture of a button pair, false for the pressed one and for sketches.
bool isRaised(int number);
bool isSketch(int number);

// The picture at `size` logical pixels, drawn for the device pixel ratio.
QPixmap pixmap(int number, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace Bitmaps
