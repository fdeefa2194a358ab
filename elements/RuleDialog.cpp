/*
 * Edits a horizontal rule: two scroll bars set thickness 1 to 9 and width 1 to 100 percent,
 * options set the alignment, and a colour field takes typed text or the preset colour. Every bar
 * move and option click goes through showRule, which moves the preview bar and writes the two
 * read-only fields. confirm builds the HR tag from the texts of those fields. The preview's colour
 * is set only by takePresetColor and by the 3D box.
 */
#include "elements/RuleDialog.h"

#include "core/AppState.h"
#include "elements/RulePreview.h"
#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "platform/Platform.h"
#include "core/ColorAnalysis.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Bars start at 1, not 0, so the thickness and width fields never show 0. StrongFocus lets both
// Tab and a click give the bar the keyboard.
QScrollBar* makeBar(QWidget* parent, const char* name, int maximum, int pageStep)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(1, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(pageStep);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QLabel* makeLabel(QWidget* parent, int index, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("HRlbl_%1").arg(index));
    return label;
}

}  // namespace

RuleDialog::RuleDialog(AppState& state, Platform& platform, QWidget* parent)
    : ResultDialog(parent)
    , state_(state)
    , platform_(platform)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Linea Orizzontale"));
    createControls();
    createLayout();
    connectControls();
    startFresh();
}

void RuleDialog::createControls()
{
    for (int i = 0; i < 3; ++i) {
        HRTxt[i] = new QLineEdit(this);
        HRTxt[i]->setObjectName(QStringLiteral("HRTxt_%1").arg(i));
        HRTxt[i]->setAlignment(Qt::AlignCenter);
    }
    for (QLineEdit* shown : {HRTxt[0], HRTxt[1]}) {
        shown->setReadOnly(true);
        // The thickness and width fields only mirror the bars; without focus they drop out of the
        // keyboard path.
        shown->setFocusPolicy(Qt::NoFocus);
        shown->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 20);
    }
    // Leaves room for a quoted seven-character colour, the form the preset colour comes in.
    HRTxt[2]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("\"#FFFFFF\"")) + 24);

    SpesHScroll = makeBar(this, "SpesHScroll", 9, 1);
    AmpHscroll = makeBar(this, "AmpHscroll", 100, 5);
    HRPct = new RulePreview(this);

    TreDChk = new QCheckBox(QStringLiteral("Effetto 3D"), this);
    TreDChk->setObjectName(QStringLiteral("TreDChk"));
    ColoreCmd = new QPushButton(QStringLiteral("Colore"), this);
    ColoreCmd->setObjectName(QStringLiteral("ColoreCmd"));
    // The button is not auto-default, so Enter in the dialog does not press Colore.
    ColoreCmd->setAutoDefault(false);

    static const char* const aligns[3] = {"A Sinistra", "Al Centro", "A Destra"};
    for (int i = 0; i < 3; ++i) {
        AlignOpt[i] = new QRadioButton(QString::fromUtf8(aligns[i]), this);
        AlignOpt[i]->setObjectName(QStringLiteral("AlignOpt_%1").arg(i));
    }
}

void RuleDialog::createLayout()
{
    auto* parametriFra = new QGroupBox(QStringLiteral("Specificare i paramenti della linea: "),
                                       this);
    parametriFra->setObjectName(QStringLiteral("ParametriFra"));
    auto* grid = new QGridLayout(parametriFra);
    grid->addWidget(makeLabel(parametriFra, 0, QStringLiteral("Spessore")), 0, 0);
    grid->addWidget(SpesHScroll, 0, 1);
    grid->addWidget(HRTxt[0], 0, 2);
    grid->addWidget(makeLabel(parametriFra, 1, QStringLiteral("Ampiezza nella pagina")), 1, 0, 1,
                    3);
    grid->addWidget(HRPct, 2, 0, 1, 3);
    grid->addWidget(AmpHscroll, 3, 0, 1, 2);
    grid->addWidget(HRTxt[1], 3, 2);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(TreDChk);
    colorRow->addStretch(1);
    colorRow->addWidget(makeLabel(parametriFra, 2, QStringLiteral("Colore:")));
    colorRow->addWidget(HRTxt[2]);
    colorRow->addWidget(ColoreCmd);
    grid->addLayout(colorRow, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* alignFra = new QGroupBox(QStringLiteral("Allineamento: "), this);
    alignFra->setObjectName(QStringLiteral("AlignFra"));
    auto* alignRow = new QHBoxLayout(alignFra);
    for (QRadioButton* option : AlignOpt)
        alignRow->addWidget(option);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &RuleDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addWidget(parametriFra);
    main->addWidget(alignFra);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    DialogKit::chainTabOrder({SpesHScroll, AmpHscroll, TreDChk, HRTxt[2], ColoreCmd, AlignOpt[0],
                              AlignOpt[1], AlignOpt[2], okCancel.ok, okCancel.cancel});
}

void RuleDialog::connectControls()
{
    // valueChanged fires only on a real change, so setting a bar to the value it already holds
    // redraws nothing. Callers that need a redraw call showRule themselves.
    connect(SpesHScroll, &QScrollBar::valueChanged, this, &RuleDialog::showRule);
    connect(AmpHscroll, &QScrollBar::valueChanged, this, &RuleDialog::showRule);
    // clicked comes only from the user; setChecked in code does not reach showRule.
    for (QRadioButton* option : AlignOpt)
        connect(option, &QRadioButton::clicked, this, &RuleDialog::showRule);
    connect(ColoreCmd, &QPushButton::clicked, this, &RuleDialog::takePresetColor);
    // "Effetto 3D" changes the look of the preview only: a typed colour stays.
    connect(TreDChk, &QCheckBox::clicked, this,
            [this] { HRPct->setLook(HRPct->shape()->color(), TreDChk->isChecked()); });
}

// Every opening starts the same way: the preset colour in the preview, "Al Centro", both bars
// at 1, the colour field empty and a dot in the preview until the first change.
void RuleDialog::startFresh()
{
    // The box is checked before the preset colour is taken, so the preview is painted shaded from
    // the start.
    TreDChk->setChecked(true);
    takePresetColor();
    AlignOpt[1]->setChecked(true);
    // The field is cleared after takePresetColor wrote the preset into it. The preview keeps the
    // preset colour, but the tag gets no COLOR unless the user sets one.
    HRTxt[2]->clear();
    SpesHScroll->setValue(1);
    AmpHscroll->setValue(1);
    // The bars already sit at 1 after setRange, so the setValue calls emit nothing. This call
    // fills the two read-only fields, and showDot then replaces the bar it placed.
    showRule();
    HRPct->showDot();
}

// The preset colour goes into the colour field and paints the preview in the look of the
// "Effetto 3D" state.
void RuleDialog::takePresetColor()
{
    HRTxt[2]->setText(state_.PresetColor);
    const ColorAnalysisResult analysis = AnalyzeColor(state_.PresetColor);
    // A warning is shown once for each unreadable part AnalyzeColor counts. The preview is still
    // painted from the components it returns.
    for (int i = 0; i < analysis.unreadable; ++i) {
        platform_.messageBox(this, QStringLiteral("Attenzione"), AnalyzeColorMessage(),
                             Platform::Icon::Exclamation, Platform::Buttons::Ok);
    }
    const ColorComponents c = analysis.components();
    HRPct->setLook(QColor(c.red, c.green, c.blue), TreDChk->isChecked());
}

void RuleDialog::showRule()
{
    HRPct->showRule(SpesHScroll->value(), AmpHscroll->value(), alignment());
    HRTxt[0]->setText(RuleThicknessText(SpesHScroll->value()));
    HRTxt[1]->setText(RuleWidthText(AmpHscroll->value()));
}

void RuleDialog::setFields(const RuleFields& fields)
{
    // The enum's order, Left, Center, Right, is the order of the options 0 to 2.
    AlignOpt[static_cast<int>(fields.align)]->setChecked(true);
    SpesHScroll->setValue(fields.thickness.toInt());
    // chopped(1) drops the "%", so "50%" sets the bar to 50.
    AmpHscroll->setValue(fields.width.chopped(1).toInt());
    HRTxt[2]->setText(fields.color);
    // This call is needed for the alignment, which setChecked does not report, and for values
    // equal to the bars' current ones. It also replaces the opening dot.
    showRule();
}

RuleAlign RuleDialog::alignment() const
{
    if (AlignOpt[0]->isChecked())
        return RuleAlign::Left;
    // With neither end option checked, the rule is centred.
    return AlignOpt[2]->isChecked() ? RuleAlign::Right : RuleAlign::Center;
}

void RuleDialog::confirm()
{
    // The read-only fields already hold the thickness and width as the tag wants them, for example
    // "3" and "50%".
    setResultText(RuleTag({alignment(), HRTxt[0]->text(), HRTxt[1]->text(), HRTxt[2]->text()}));
    accept();
}
