/*
 * A fixed-size picture button that shows its pressed bitmap while the mouse is down on it and its
 * raised bitmap otherwise. It emits clicked on a release after the pointer was last seen inside,
 * or on Space, Return or Enter. The pictures are drawn again whenever the device pixel ratio
 * changes.
 */
#include "app/ImageButton.h"

#include "app/Bitmaps.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Shared by every ImageButton: it holds whatever the last mouse move over any button found.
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
    // Column 0 counts as outside and row 0 as inside; the right and bottom edges at width and
    // height count as inside.
    return pos.x() > 0 && pos.x() <= size.width() && pos.y() >= 0 && pos.y() <= size.height();
}

void ImageButton::setBitmaps(int pressedBitmap, int raisedBitmap)
{
    pressedBitmap_ = pressedBitmap;
    raisedBitmap_ = raisedBitmap;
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
    pressedInFront_ = false;
    update();
    Q_EMIT clicked();
}

void ImageButton::paintEvent(QPaintEvent*)
{
    if (!qFuzzyCompare(raised_.devicePixelRatio(), devicePixelRatioF()))
        reloadPictures();
    QPainter p(this);
    const QPixmap& front = pressedInFront_ ? pressed_ : raised_;
    p.drawPixmap(rect(), front);
    if (!isEnabled()) {
        // A translucent light wash over the face shows the disabled state.
        p.fillRect(rect(), QColor(240, 240, 240, 150));
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // Inset so the dotted focus line sits inside the bevel.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ImageButton::mousePressEvent(QMouseEvent*)
{
    // A press on a button that still looks pressed is simply a new press.
    pressedInFront_ = true;
    update();
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    if (HitTest(event->position().toPoint(), size())) {
        PointerInside = true;
    } else {
        // Dragging off the button drops the pressed look, so a release outside does not click.
        pressedInFront_ = false;
        PointerInside = false;
        update();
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

