/*
 * Decides where windows go at start-up: FirstPlace sizes a new main window and centres it, while
 * OnScreens keeps a saved rectangle if its top edge can still be grabbed and otherwise shrinks and
 * clamps it onto one screen. That screen is the one the rectangle overlaps most, or else the one
 * whose centre is nearest.
 */
#include "app/WindowPlace.h"

#include <algorithm>
#include <limits>

namespace WindowPlace {
namespace {

qint64 area(const QRect& r)
{
    return r.isValid() ? qint64(r.width()) * r.height() : 0;
}

// Squared distance between the centres, in 64 bits: saved places may be far off.
qint64 distance(const QRect& a, const QRect& b)
{
    // Doubled centres (2x + width) stay exact in integers: x 0 width 100 gives 100 and x 300 width
    // 100 gives 700, so dx is 600 for centres 300 apart; only comparisons use the result.
    const qint64 dx = (qint64(a.x()) * 2 + a.width()) - (qint64(b.x()) * 2 + b.width());
    const qint64 dy = (qint64(a.y()) * 2 + a.height()) - (qint64(b.y()) * 2 + b.height());
    return dx * dx + dy * dy;
}

// The screen the window belongs on: the one it overlaps most, otherwise the nearest.
QRect screenFor(const QRect& window, const QList<QRect>& screens)
{
    // Needs a non-empty list; the strict comparisons keep the earlier screen on a tie, so the
    // primary wins.
    QRect best = screens.constFirst();
    qint64 bestOverlap = 0;
    for (const QRect& s : screens) {
        const qint64 overlap = area(s.intersected(window));
        if (overlap > bestOverlap) {
            best = s;
            bestOverlap = overlap;
        }
    }
    if (bestOverlap > 0)
        return best;
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const QRect& s : screens) {
        if (distance(s, window) < nearest) {
            best = s;
            nearest = distance(s, window);
        }
    }
    return best;
}

// Whether the top edge has a grip's width on the screen, below the screen's top.
bool topEdgeReachable(const QRect& window, const QRect& screen)
{
    if (window.top() < screen.top() || window.top() > screen.bottom())
        return false;
    const int left = std::max(window.left(), screen.left());
    const int right = std::min(window.right(), screen.right());
    return right - left + 1 >= std::min(GripWidth, window.width());
}

}  // namespace

QRect FirstPlace(const QRect& available, const QSize& least)
{
    QSize size(available.width() * 4 / 5, available.height() * 4 / 5);
    size = size.expandedTo(least).boundedTo(available.size());
    QRect place(QPoint(0, 0), size);
    place.moveCenter(available.center());
    return place;
}

QRect OnScreens(const QRect& saved, const QList<QRect>& screens)
{
    if (screens.isEmpty() || saved.width() <= 0 || saved.height() <= 0)
        return saved;
    const QRect screen = screenFor(saved, screens);
    if (topEdgeReachable(saved, screen))
        return saved;
    // Shrinking first keeps the bounds of std::clamp ordered; e.g. an 800-wide window at left 2500
    // on a screen spanning 0 to 1919 moves to 1120.
    QRect place(saved.topLeft(), saved.size().boundedTo(screen.size()));
    place.moveLeft(std::clamp(place.left(), screen.left(), screen.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() - place.height() + 1));
    return place;
}

}  // namespace WindowPlace
