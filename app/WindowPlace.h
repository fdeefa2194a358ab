#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where the windows go at start. Rectangles are window areas without the frame, in the
// desktop's coordinates; screens are given by their available areas (without panels).
namespace WindowPlace {

// The first place of the main window: about four fifths of the screen, at least `least` where
// the screen has room for it, centred.
QRect FirstPlace(const QRect& available, const QSize& least);

// A place kept from an earlier run, on the screens there are now (the primary first). It stays
// as it was while its top edge can still be reached on a screen: at least GripWidth pixels of it
// on the screen it overlaps most. Otherwise it moves onto that screen (onto the nearest one when
// it overlaps none), shrunk to the screen when larger.
QRect OnScreens(const QRect& saved, const QList<QRect>& screens);

constexpr int GripWidth = 64;

}  // namespace WindowPlace
