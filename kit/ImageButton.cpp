#include "kit/ImageButton.h"

#include "kit/Bitmaps.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

bool ImageButton::PointerInside = false;

ImageButton::ImageButton(int pressedBitmap, int raisedBitmap, QSize size, QWidget* parent)
    : QWidget(parent)
    , pressedBitmap_(pressedBitmap)
    , raisedBitmap_(raisedBitmap)
    , size_(size)
{
    setFixedSize(size);
    setMouseTracking(true);  // moves without a button held are hit-tested too
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    reloadPictures();
}

bool ImageButton::HitTest(QPoint pos, QSize size)
{
    return pos.x() > 0 && pos.x() <= size.width() && pos.y() >= 0 && pos.y() <= size.height();
}

void ImageButton::setBitmaps(int pressedBitmap, int raisedBitmap)
{
    pressedBitmap_ = pressedBitmap;
    raisedBitmap_ = raisedBitmap;
    reloadPictures();
}

void ImageButton::setImageSize(QSize size)
{
    if (size == size_)
        return;
    size_ = size;
    setFixedSize(size);
    reloadPictures();
}

void ImageButton::reloadPictures()
{
    const qreal dpr = devicePixelRatioF();
    pressed_ = Bitmaps::pixmap(pressedBitmap_, size_, dpr);
    raised_ = Bitmaps::pixmap(raisedBitmap_, size_, dpr);
    update();
}

void ImageButton::click()
{
    // The raised picture is back in front before the action runs (it may open a modal
    // dialog or a popup menu).
    if (pressedInFront_) {
        pressedInFront_ = false;
        if (isVisible())
            repaint();
    }
    Q_EMIT clicked();
}

void ImageButton::paintEvent(QPaintEvent*)
{
    if (!qFuzzyCompare(raised_.devicePixelRatio(), devicePixelRatioF()))
        reloadPictures();
    QPainter p(this);
    const QPixmap& front = pressedInFront_ ? pressed_ : raised_;
    if (isEnabled()) {
        p.drawPixmap(rect(), front);
    } else {
        // The style's own greyed look, as for any disabled icon.
        QStyleOption option;
        option.initFrom(this);
        p.drawPixmap(rect(), style()->generatedIconPixmap(QIcon::Disabled, front, &option));
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    // A press on a button that still looks pressed (a release that did not count and no move
    // since) is simply a new press.
    pressedInFront_ = true;
    update();
    // The press point is where the pointer is: hit-test it as a move would, so a press made
    // without any move before it (a window opened under the pointer) still counts.
    hitTest(event->position().toPoint());
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    hitTest(event->position().toPoint());
}

void ImageButton::hitTest(QPoint pos)
{
    if (HitTest(pos, size())) {
        PointerInside = true;
    } else {
        PointerInside = false;
        if (pressedInFront_) {
            pressedInFront_ = false;
            update();
        }
    }
}

void ImageButton::mouseReleaseEvent(QMouseEvent*)
{
    if (!PointerInside)
        return;
    click();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void ImageButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
