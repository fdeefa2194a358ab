#pragma once

#include "elements/RuleMarkup.h"

#include <QColor>
#include <QFrame>

// The preview of the rule dialog: a box in the window colour (HRPct) with the rule drawn in
// it (HRShape). Positions are kept in preview units, three to a pixel, so that one step of
// thickness (6 units) is two pixels high.
class RuleShape final : public QWidget {
    Q_OBJECT
public:
    explicit RuleShape(QWidget* parent = nullptr);
    void setLook(const QColor& color, bool shaded);
    QColor color() const { return color_; }
    bool shaded() const { return shaded_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::white;
    bool shaded_ = true;
};

class RulePreview final : public QFrame {
    Q_OBJECT
public:
    static constexpr int UnitsPerPixel = 3;

    explicit RulePreview(QWidget* parent = nullptr);

    // The inner size in preview units.
    int boxWidth() const;
    int boxHeight() const;
    // The rule for a thickness, a width in percent and an alignment, kept when the box is
    // resized.
    void showRule(int thickness, int percent, RuleAlign align);
    // The dot shown right after opening, until the first change.
    void showDot();
    void setLook(const QColor& color, bool shaded);
    RuleShape* shape() const { return shape_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void updateBackground();

    RuleShape* shape_;
    bool dot_ = true;
    int thickness_ = 1;
    int percent_ = 1;
    RuleAlign align_ = RuleAlign::Center;
};
