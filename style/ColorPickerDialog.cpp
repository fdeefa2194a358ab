/*
 * Lets the user pick a colour from sixteen fixed swatches or from red, green and blue bars,
 * keeping the whole colour text in hex_ while the label shows one clipped line of it. The
 * constructor lays out the widgets, paints the swatches from SwatchColors and sets the bar ranges.
 * It then shows AppState's PresetColor and moves the bars to its components. A bar move asks
 * components_ for new text and repaints the preview; a swatch click writes its own text first and
 * then moves the bars. OK copies hex_ back into PresetColor.
 */
#include "style/ColorPickerDialog.h"

#include "kit/ImageButton.h"
#include "core/AppState.h"
#include "platform/Platform.h"
#include "style/ColorSwatch.h"
#include "kit/DialogKit.h"

#include <QFontDatabase>
#include <QScreen>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

// Each unreadable part that AnalyzeColor counts gets its own warning box, shown one after another
// before the result comes back; a count of zero shows none.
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

ColorPickerDialog::ColorPickerDialog(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent)
    , state_(state)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Seleziona colori..."));
    build();
    // Swatch i takes colour i of SwatchColors, the same index swatchClicked reads later.
    for (int i = 0; i < 16; ++i)
        ColorPct_[i]->setColor(toQColor(AnalyzeColor(SwatchColors()[i]).components()));
    // The 0 to 255 ranges are set before setBars runs, so setValue is not clamped by whatever
    // range the bars had.
    for (QScrollBar* bar : bars_)
        DimScroll(bar);
    showHex(state_.PresetColor);
    // Bars that really move rewrite the label; bars already at their value leave it as it is.
    setBars(AnalyzeColorWithMessages(state_.PresetColor, platform, parent).components());
    // Needed when no bar changes value: then barMoved never runs and the preview would keep the
    // swatch's initial white.
    paintPreview();
}

void ColorPickerDialog::build()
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
        // hex_ holds the whole text, not the clipped line the label shows, so PresetColor gets
        // back exactly the text last shown.
        state_.PresetColor = hex_;
        accept();
    });

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    main->setSizeConstraint(QLayout::SetFixedSize);
    // Tab runs red, green, blue, OK, Cancel; the swatches, given no focus policy here, stay out of
    // the chain.
    setTabOrder(bars_[0], bars_[1]);
    setTabOrder(bars_[1], bars_[2]);
    setTabOrder(bars_[2], okCancel.ok);
    setTabOrder(okCancel.ok, okCancel.cancel);
}

QWidget* ColorPickerDialog::buildSwatches()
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
        // Four swatches to a row: swatch 6 goes to row 1, column 2.
        grid->addWidget(ColorPct_[i], i / 4, i % 4);
        // Only a single click is connected; double-clicking a swatch does nothing more here.
        connect(ColorPct_[i], &ColorSwatch::clicked, this, [this, i] { swatchClicked(i); });
    }
    return frame;
}

QWidget* ColorPickerDialog::buildBars()
{
    auto* frame = new QGroupBox(QStringLiteral("Personalizza colore:"), this);
    frame->setObjectName(QStringLiteral("RGBFra"));
    auto* panel = new DialogKit::RgbPanel(frame, 28);
    (new QVBoxLayout(frame))->addWidget(panel);
    for (int i = 0; i < 3; ++i)
        bars_[i] = panel->bar(i);
    // The panel reports the moved bar by its index, 0 for red up to 2 for blue, as bars_ holds
    // them.
    connect(panel, &DialogKit::RgbPanel::moved, this, [this](int i) { barMoved(i); });
    return frame;
}

QWidget* ColorPickerDialog::buildChosen()
{
    auto* frame = new QGroupBox(QStringLiteral("Colore prescelto:"), this);
    frame->setObjectName(QStringLiteral("ColoreSceltoFra"));
    auto* row = new QHBoxLayout(frame);
    // The preview is two text lines tall and twice as wide as it is tall.
    const int h = fontMetrics().height() * 2;
    ColorePct_ = new ColorSwatch(QSize(h * 2, h), frame);
    ColorePct_->setObjectName(QStringLiteral("ColorePct"));
    HexColLbl_ = new QLabel(frame);
    HexColLbl_->setObjectName(QStringLiteral("HexColLbl"));
    HexColLbl_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    HexColLbl_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A fixed width: a long selection is shown elided and never widens the dialog.
    HexColLbl_->setFixedWidth(
        QFontMetrics(HexColLbl_->font()).horizontalAdvance(QStringLiteral("\"#WWWWWW\"")) * 3 / 2);
    row->addWidget(ColorePct_);
    row->addWidget(HexColLbl_, 1);
    return frame;
}

QString ColorPickerDialog::hexColor() const
{
    return hex_;
}

void ColorPickerDialog::showHex(const QString& text)
{
    hex_ = text;
    // One line of a few hundred characters at most goes to the label, never the whole text.
    constexpr qsizetype Longest = 256;
    // The loop stops at the first CR or LF within the first 256 characters, because setting cut to
    // i also ends it. For "#FF0000" followed by CR LF and "x", the label gets "#FF0000" plus an
    // ellipsis, since 7 is less than the text's 10 characters.
    qsizetype cut = std::min(text.size(), Longest);
    for (qsizetype i = 0; i < cut; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            cut = i;
    }
    QString shown = text.left(cut);
    if (cut < text.size())
        shown += QChar(0x2026);
    // Whatever is still wider than the label's fixed width after the line cut is elided at the
    // right.
    HexColLbl_->setText(
        HexColLbl_->fontMetrics().elidedText(shown, Qt::ElideRight, HexColLbl_->width()));
}

void ColorPickerDialog::barMoved(int bar)
{
    // components_ turns the bar's new value into the colour text, shown here wrapped in double
    // quotes.
    const QString hex = components_.moved(bar, bars_[bar]->value());
    paintPreview();
    showHex(QStringLiteral("\"") + hex + QStringLiteral("\""));
}

void ColorPickerDialog::swatchClicked(int index)
{
    // The swatch text goes in first; each bar that then changes value runs barMoved, which
    // replaces it with the text built from the bars.
    showHex(SwatchColors()[index]);
    setBars(AnalyzeColor(SwatchColors()[index]).components());
}

void ColorPickerDialog::setBars(const ColorComponents& c)
{
    bars_[0]->setValue(c.red);
    bars_[1]->setValue(c.green);
    bars_[2]->setValue(c.blue);
}

void ColorPickerDialog::paintPreview()
{
    ColorePct_->setColor(QColor(bars_[0]->value(), bars_[1]->value(), bars_[2]->value()));
}

void ColorPickerDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base class shows the dialog first, then it is centred, on every show.
    DialogKit::centerOnScreen(*this);
}
