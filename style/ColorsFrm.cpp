/*
 * Lets the user pick a colour from sixteen fixed swatches or from red, green and blue scroll bars,
 * keeping the colour text only in the HexColLbl label. The constructor lays out the widgets,
 * paints the swatches from SwatchColors and sets the bar ranges. It then shows AppState's
 * PresetColor and moves the bars to its components. Each bar change rebuilds the text through
 * components_ and repaints the preview; a swatch click writes its own text and then moves the
 * bars. OK copies the label text into PresetColor.
 */
#include "style/ColorsFrm.h"

#include "kit/ImageButton.h"
#include "core/AppState.h"
#include "platform/Platform.h"
#include "style/ColorSwatch.h"
#include "kit/DialogKit.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

// One warning box per unreadable part that AnalyzeColor counts, shown in turn before the result
// returns; none when the count is zero.
ColorAnalysisResult AnalyzeColorWithMessages(const QString& text, Platform& platform,
                                             QWidget* parent)
{
    const ColorAnalysisResult result = AnalyzeColor(text);
    for (int i = 0; i < result.unreadable; ++i) {
        platform.messageBox(parent, QStringLiteral("Attenzione"), AnalyzeColorMessage(),
                            Platform::Icon::Exclamation, Platform::Buttons::Ok);
    }
    return result;
}

ColorsFrm::ColorsFrm(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("ColorsFrm"));
    DialogKit::prepareWindow(*this, QStringLiteral("Seleziona colori..."));
    build();
    for (int i = 0; i < 16; ++i)
        ColorPct_[i]->setColor(toQColor(AnalyzeColor(SwatchColors()[i]).components()));
    // A new QScrollBar runs from 0 to 99, so without this step a component of 255 would be clamped
    // to 99 by setBars.
    for (QScrollBar* bar : bars_)
        DimScroll(bar);
    HexColLbl_->setText(state_.PresetColor);
    // Bars that really move rewrite the label; bars already at their value leave it as it is.
    setBars(AnalyzeColorWithMessages(state_.PresetColor, platform, parent).components());
    // Needed when no bar changes value: then barMoved never runs and the preview would keep the
    // swatch's initial white.
    paintPreview();
}

void ColorsFrm::build()
{
    auto* top = new QHBoxLayout;
    top->addWidget(buildSwatches());
    auto* right = new QVBoxLayout;
    right->addWidget(buildBars());
    right->addWidget(buildChosen());
    top->addLayout(right);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, [this] {
        // The label is the only place the text is kept, so whatever it shows is what PresetColor
        // receives.
        state_.PresetColor = HexColLbl_->text();
        accept();
    });

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(bars_[0], bars_[1]);
    setTabOrder(bars_[1], bars_[2]);
    setTabOrder(bars_[2], okCancel.ok);
    setTabOrder(okCancel.ok, okCancel.cancel);
}

QWidget* ColorsFrm::buildSwatches()
{
    auto* frame = new QGroupBox(QStringLiteral("Colori predefiniti:"), this);
    frame->setObjectName(QStringLiteral("ColorsFra"));
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(4);
    const int side = fontMetrics().height() + 8;
    for (int i = 0; i < 16; ++i) {
        ColorPct_[i] = new ColorSwatch(QSize(side, side), frame);
        ColorPct_[i]->setObjectName(QStringLiteral("ColorPct_%1").arg(i));
        ColorPct_[i]->setCursor(Qt::PointingHandCursor);
        grid->addWidget(ColorPct_[i], i / 4, i % 4);
        connect(ColorPct_[i], &ColorSwatch::clicked, this, [this, i] { swatchClicked(i); });
    }
    return frame;
}

QWidget* ColorsFrm::buildBars()
{
    // The order red, green, blue is the index order that setBars and paintPreview rely on.
    static const char* const names[3] = {"RedScroll", "GreenScroll", "BluScroll"};
    static const char* const letters[3] = {"R", "G", "B"};
    auto* frame = new QGroupBox(QStringLiteral("Personalizza colore:"), this);
    frame->setObjectName(QStringLiteral("RGBFra"));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(letters[i]), frame);
        label->setObjectName(QStringLiteral("ColorLbl_%1").arg(i));
        bars_[i] = new QScrollBar(Qt::Horizontal, frame);
        bars_[i]->setObjectName(QString::fromLatin1(names[i]));
        // Strong focus lets both Tab and a click reach each bar, so the arrow keys can move it by
        // the single step.
        bars_[i]->setFocusPolicy(Qt::StrongFocus);
        bars_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
        grid->addWidget(label, i, 0);
        grid->addWidget(bars_[i], i, 1);
        // valueChanged fires on a change from the mouse, the keyboard or setBars, but not when
        // setValue repeats the current value.
        connect(bars_[i], &QScrollBar::valueChanged, this, [this, i] { barMoved(i); });
    }
    return frame;
}

QWidget* ColorsFrm::buildChosen()
{
    auto* frame = new QGroupBox(QStringLiteral("Colore prescelto:"), this);
    frame->setObjectName(QStringLiteral("ColoreSceltoFra"));
    auto* row = new QHBoxLayout(frame);
    const int h = fontMetrics().height() * 2;
    ColorePct_ = new ColorSwatch(QSize(h * 2, h), frame);
    ColorePct_->setObjectName(QStringLiteral("ColorePct"));
    HexColLbl_ = new QLabel(frame);
    HexColLbl_->setObjectName(QStringLiteral("HexColLbl"));
    HexColLbl_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    HexColLbl_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The minimum fits a quoted seven-character colour; a longer text makes the label ask for more
    // width.
    HexColLbl_->setMinimumWidth(
        QFontMetrics(HexColLbl_->font()).horizontalAdvance(QStringLiteral("\"#WWWWWW\"")));
    row->addWidget(ColorePct_);
    row->addWidget(HexColLbl_, 1);
    return frame;
}

QString ColorsFrm::hexColor() const
{
    // Reads the label back, so it returns exactly the last text shown.
    return HexColLbl_->text();
}

void ColorsFrm::barMoved(int bar)
{
    // components_ turns the bar's new value into the colour text, which the label shows wrapped in
    // double quotes.
    const QString hex = components_.moved(bar, bars_[bar]->value());
    paintPreview();
    HexColLbl_->setText(QStringLiteral("\"") + hex + QStringLiteral("\""));
}

void ColorsFrm::swatchClicked(int index)
{
    // The swatch text goes in first; each bar that then changes value runs barMoved, which
    // replaces it with the text built from the bars.
    HexColLbl_->setText(SwatchColors()[index]);
    setBars(AnalyzeColor(SwatchColors()[index]).components());
}

void ColorsFrm::setBars(const ColorComponents& c)
{
    bars_[0]->setValue(c.red);
    bars_[1]->setValue(c.green);
    bars_[2]->setValue(c.blue);
}

void ColorsFrm::paintPreview()
{
    // The preview reads the bars, not the label, so it shows the colour even while the label holds
    // a swatch's own text.
    ColorePct_->setColor(QColor(bars_[0]->value(), bars_[1]->value(), bars_[2]->value()));
}

void ColorsFrm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base class shows the dialog first, then it is centred, on every show.
    DialogKit::centerOnScreen(*this);
}
