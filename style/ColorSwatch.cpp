/*
 * Draws a fixed-size sunken box filled with one colour. Left-button presses, double clicks, Space
 * and Enter are turned into clicked and doubleClicked signals. The file also holds the range setup
 * shared by the colour scroll bars and their two-digit reading.
 */
#include "style/ColorSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

ColorSwatch::ColorSwatch(QSize size, QWidget* parent)
    : QFrame(parent)
    , size_(size)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setMinimumSize(size);
    // The fixed policy keeps the swatch at sizeHint, the size given here, in any layout.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorSwatch::setColor(const QColor& color)
{
    // An equal colour skips the repaint.
    if (color == color_)
        return;
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    {
        // The painter lives in its own scope so it is gone before QFrame paints the sunken border
        // over the fill.
        QPainter p(this);
        p.fillRect(contentsRect(), color_);
        if (hasFocus()) {
            // A dotted line in the colour's opposite shows where the keyboard is.
            QPen pen(color_.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine);
            p.setPen(pen);
            p.drawRect(contentsRect().adjusted(1, 1, -2, -2));
        }
    }
    QFrame::paintEvent(event);
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void ColorSwatch::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        Q_EMIT clicked();
        // Space emits both signals, the click first.
        Q_EMIT doubleClicked();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT doubleClicked();
        break;
    default:
        // Other keys go to QFrame, so keys such as Tab keep their usual handling.
        QFrame::keyPressEvent(event);
    }
}

void DimScroll(QScrollBar* bar)
{
    bar->setMinimum(0);
    bar->setMaximum(255);
    bar->setPageStep(25);
    bar->setSingleStep(1);
}

QString Scrolling(const QScrollBar* bar)
{
    return Scrolling(bar->value());
}
