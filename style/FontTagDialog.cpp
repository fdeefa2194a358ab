/*
 * Builds a FONT start tag around the selection from a font list, a size and a colour. The
 * constructor creates the controls, lays them out and connects them, in that order, because the
 * later steps use the widget pointers made by the first. The font field starts on the list offered
 * from state.WebFonts, and offered_ keeps that text so confirm() can tell whether it was edited.
 * The size is set with a scroll bar whose value is mirrored into a read-only field, and the colour
 * can only come from the preset-colour button. On OK the tag becomes the result text and the typed
 * font list updates state.WebFonts.
 */
#include "style/FontTagDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "core/AppState.h"
#include "core/StringTable.h"
#include "style/FontTagMarkup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

FontTagDialog::FontTagDialog(AppState& state, QString selection, QWidget* parent)
    : ResultDialog(parent)
    , state_(state)
    , selection_(std::move(selection))
    , offered_(OfferedFonts(state.WebFonts))
{
    setObjectName(ObjectName);
    // No close box: the dialog is left through its two buttons.
    DialogKit::prepareWindow(*this, QStringLiteral("Fonts per il Web..."));
    createControls();
    createLayout();
    connectControls();
    FontsTxt->setText(offered_);
}

void FontTagDialog::createControls()
{
    FontsTxt = new QLineEdit(this);
    FontsTxt->setObjectName(QStringLiteral("FontsTxt"));
    // The font field is at least 22 'M' widths wide.
    FontsTxt->setMinimumWidth(fontMetrics().horizontalAdvance(u'M') * 22);

    SizeTxt = new QLineEdit(this);
    SizeTxt->setObjectName(QStringLiteral("SizeTxt"));
    // SizeTxt only shows the scroll bar's value: it is read-only and takes focus only on a click,
    // which keeps it out of the Tab order.
    SizeTxt->setReadOnly(true);
    SizeTxt->setAlignment(Qt::AlignCenter);
    SizeTxt->setFocusPolicy(Qt::ClickFocus);
    // Wide enough for three digits plus 16 pixels of margin.
    SizeTxt->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);

    SizeHscroll = new QScrollBar(Qt::Horizontal, this);
    SizeHscroll->setObjectName(QStringLiteral("SizeHscroll"));
    // Value 0 stands for no size (showSize leaves the field empty), and 1 to 9 are the sizes
    // FontFieldsFromTag accepts.
    SizeHscroll->setRange(0, 9);
    SizeHscroll->setSingleStep(1);
    // A page step of 1 makes a click on the trough move by a single size, like the arrows.
    SizeHscroll->setPageStep(1);
    SizeHscroll->setFocusPolicy(Qt::StrongFocus);
    SizeHscroll->setMinimumWidth(120);

    SommaSizeChk = new QCheckBox(QStringLiteral("Somma a dim. prec."), this);
    SommaSizeChk->setObjectName(QStringLiteral("SommaSizeChk"));

    ColorTxt = new QLineEdit(this);
    ColorTxt->setObjectName(QStringLiteral("ColorTxt"));
    // The colour field cannot be typed in; only ColorCmd fills it.
    ColorTxt->setReadOnly(true);
    ColorTxt->setFocusPolicy(Qt::ClickFocus);

    ColorCmd = new QPushButton(QStringLiteral("i"), this);
    ColorCmd->setObjectName(QStringLiteral("ColorCmd"));
    ColorCmd->setToolTip(QStringLiteral("Inserisce colore predefinito"));
    // Not auto-default, so Enter while this button has focus does not press it.
    ColorCmd->setAutoDefault(false);
    // The width follows the button's hint height, so the button comes out about square.
    ColorCmd->setFixedWidth(ColorCmd->sizeHint().height() + 4);

    okButton_ = DialogKit::makeButton(this, QStringLiteral("cmdImg_1"), 10, 31);
    cancelButton_ = DialogKit::makeButton(this, QStringLiteral("cmdImg_3"), 12, 33);
}

void FontTagDialog::createLayout()
{
    auto* selectFntFra = new QGroupBox(QStringLiteral("Fonts scelti (da 'Stile Pagina'): "), this);
    selectFntFra->setObjectName(QStringLiteral("SelectFntFra"));
    (new QVBoxLayout(selectFntFra))->addWidget(FontsTxt);

    auto* sizeFntFra = new QGroupBox(QStringLiteral("Dimensioni: "), this);
    sizeFntFra->setObjectName(QStringLiteral("SizeFntFra"));
    auto* sizeGrid = new QGridLayout(sizeFntFra);
    sizeGrid->addWidget(SizeTxt, 0, 0);
    sizeGrid->addWidget(SizeHscroll, 0, 1);
    sizeGrid->addWidget(SommaSizeChk, 1, 0, 1, 2);
    sizeGrid->setColumnStretch(1, 1);

    auto* colorFra = new QGroupBox(QStringLiteral("Colore: "), this);
    colorFra->setObjectName(QStringLiteral("ColorFra"));
    auto* colorRow = new QHBoxLayout(colorFra);
    colorRow->addWidget(ColorTxt, 1);
    colorRow->addWidget(ColorCmd);

    auto* lower = new QHBoxLayout;
    lower->addWidget(sizeFntFra, 3);
    lower->addWidget(colorFra, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* main = new QVBoxLayout(this);
    main->addWidget(selectFntFra);
    main->addLayout(lower);
    main->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // The read-only SizeTxt and ColorTxt are left out of the Tab chain.
    DialogKit::chainTabOrder(
        {FontsTxt, SizeHscroll, SommaSizeChk, ColorCmd, okButton_, cancelButton_});
}

void FontTagDialog::connectControls()
{
    connect(SizeHscroll, &QScrollBar::valueChanged, this, &FontTagDialog::showSize);
    // The preset colour is read at the moment of the click, so a later change to PresetColor shows
    // up on the next click.
    connect(ColorCmd, &QPushButton::clicked, this,
            [this] { ColorTxt->setText(state_.PresetColor); });
    connect(okButton_, &ImageButton::clicked, this, &FontTagDialog::confirm);
    connect(cancelButton_, &ImageButton::clicked, this, &FontTagDialog::reject);
    DialogKit::setKeyButtons(*this, okButton_, cancelButton_);
}

void FontTagDialog::setFields(const FontTagFields& fields)
{
    FontsTxt->setText(fields.fonts);
    // An empty or non-numeric size gives toInt() 0, which selects "no size"; any change of value
    // goes through valueChanged to showSize, which refreshes SizeTxt.
    SizeHscroll->setValue(fields.size.toInt());
    SommaSizeChk->setChecked(fields.relativeSize);
    ColorTxt->setText(fields.color);
}

void FontTagDialog::showSize(int value)
{
    // Value 0 gives an empty field, which FontOpeningTag reads as no SIZE attribute.
    SizeTxt->setText(value == 0 ? QString() : QString::number(value));
}

void FontTagDialog::confirm()
{
    FontTagFields fields;
    fields.fonts = FontsTxt->text();
    // The size comes from SizeTxt rather than from the scroll bar, so "no size" arrives as "" and
    // not as "0".
    fields.size = SizeTxt->text();
    fields.relativeSize = SommaSizeChk->isChecked();
    fields.color = ColorTxt->text();
    setResultText(FontTag(fields, selection_));
    // This compares the typed list with offered_, the text shown when the dialog opened, not with
    // whatever WebFonts holds now.
    state_.WebFonts = UpdatedWebFonts(state_.WebFonts, offered_, fields.fonts);
    accept();
}
