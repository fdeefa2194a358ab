#include "style/ColorSwatch.h"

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
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorSwatch::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    {
        QPainter p(this);
        p.fillRect(contentsRect(), color_);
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
