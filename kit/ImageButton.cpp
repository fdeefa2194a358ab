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
    // Drawn when first shown: a button on a hidden strip, or never pressed, costs no drawing
    // at start-up.
    pressed_ = QPixmap();
    raised_ = QPixmap();
    update();
}

const QPixmap& ImageButton::picture(bool pressed)
{
    QPixmap& picture = pressed ? pressed_ : raised_;
    const qreal dpr = devicePixelRatioF();
    if (picture.isNull() || !qFuzzyCompare(picture.devicePixelRatio(), dpr))
        picture = Bitmaps::pixmap(pressed ? pressedBitmap_ : raisedBitmap_, size_, dpr);
    return picture;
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
    QPainter p(this);
    const QPixmap& front = picture(pressedInFront_);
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
