#include "elements/RulePreview.h"

#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

int pixels(int units)
{
    return std::max(1, (units + RulePreview::UnitsPerPixel / 2) / RulePreview::UnitsPerPixel);
}

// How far apart two colours look, 0 to 255.
int distance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

}  // namespace

RuleShape::RuleShape(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HRShape"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RuleShape::setLook(const QColor& color, bool shaded)
{
    color_ = color;
    shaded_ = shaded;
    update();
}

// Shaded: a raised bar, lit from above: light bands along the top and left, dark bands along
// the bottom and right, the face shading from light to dark. Flat: one solid colour.
void RuleShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (!shaded_) {
        p.fillRect(r, color_);
        return;
    }
    const QColor light = color_.value() > 200 && color_.saturation() < 40 ? QColor(Qt::white)
                                                                          : color_.lighter(165);
    const QColor dark = color_.value() < 60 ? QColor(110, 110, 110) : color_.darker(220);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, color_.lighter(125));
    face.setColorAt(1, color_.darker(125));
    p.fillRect(r, face);
    const int band = std::clamp(std::min(r.width(), r.height()) / 4, 1, 3);
    for (int i = 0; i < band; ++i) {
        const QRect edge = r.adjusted(i, i, -i, -i);
        p.setPen(light);
        p.drawLine(edge.topLeft(), edge.topRight());
        p.drawLine(edge.topLeft(), edge.bottomLeft());
        p.setPen(dark);
        p.drawLine(edge.bottomLeft(), edge.bottomRight());
        p.drawLine(edge.topRight(), edge.bottomRight());
    }
}

RulePreview::RulePreview(QWidget* parent)
    : QFrame(parent)
    , shape_(new RuleShape(this))
{
    setObjectName(QStringLiteral("HRPct"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setMinimumSize(300, 44);
    updateBackground();
}

int RulePreview::boxWidth() const
{
    return contentsRect().width() * UnitsPerPixel;
}

int RulePreview::boxHeight() const
{
    return contentsRect().height() * UnitsPerPixel;
}

void RulePreview::showRule(int thickness, int percent, RuleAlign align)
{
    dot_ = false;
    thickness_ = thickness;
    percent_ = percent;
    align_ = align;
    place();
}

void RulePreview::showDot()
{
    dot_ = true;
    place();
}

// Units are turned into pixels; a bar is never less than one pixel wide or high.
void RulePreview::place()
{
    const RuleBar bar = dot_
        ? RuleOpeningBar(boxWidth(), boxHeight())
        : RulePreviewBar(boxWidth(), boxHeight(), thickness_, percent_, align_);
    const QPoint origin = contentsRect().topLeft();
    shape_->setGeometry(origin.x() + bar.left / UnitsPerPixel, origin.y() + bar.top / UnitsPerPixel,
                        pixels(bar.width), pixels(bar.height));
}

void RulePreview::setLook(const QColor& color, bool shaded)
{
    shape_->setLook(color, shaded);
    updateBackground();
}

void RulePreview::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    place();
}

// The box has the window colour, unless the rule has nearly that colour: a white rule on a
// white box would not be seen at all.
void RulePreview::updateBackground()
{
    const QColor window = palette().color(QPalette::Base);
    QPalette pal = palette();
    pal.setColor(QPalette::Window,
                 distance(window, shape_->color()) < 40 ? window.darker(118) : window);
    setPalette(pal);
}
