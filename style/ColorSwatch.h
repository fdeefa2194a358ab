#pragma once

#include "core/ColorAnalysis.h"

#include <QColor>
#include <QFrame>

class QScrollBar;

// A sunken picture box filled with one colour; click and double-click are reported. A swatch
// given a focus policy also answers the keyboard: Space is a click, Space and Enter open it
// as a double click does.
class ColorSwatch final : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QSize size, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }
    QSize sizeHint() const override { return size_; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize size_;
    QColor color_ = Qt::white;
};

inline QColor toQColor(const ColorComponents& c)
{
    return QColor(c.red, c.green, c.blue);
}

// Every colour scroll bar: 0 to 255, large step 25, small step 1.
void DimScroll(QScrollBar* bar);
// The bar's value as two upper-case hexadecimal digits.
QString Scrolling(const QScrollBar* bar);
