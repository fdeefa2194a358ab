/*
 * Edits a page's BODY tag: a colour for each entry in the BodyColor order, a background image, and
 * whether its path is written in full and in lower case. The constructor reads the current colours
 * from the document into colors_ and the swatches. Double-clicking a swatch opens the RGB panel
 * for that colour (the wide form). Moving the bars changes only the swatch and the hex label; "<
 * OK" commits them into colors_ and the preview. OK builds a tag from fields(), rewrites the
 * document, and hands back the new text.
 */
#include "style/BodyDialog.h"

#include "kit/ImageButton.h"
#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "core/TextOps.h"
#include "platform/Platform.h"
#include "style/ColorSwatch.h"
#include "kit/DialogKit.h"
#include "kit/FileDialogs.h"
#include "core/FileNames.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QPushButton* smallButton(const QString& name, const QString& caption, const QString& tip,
                         QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);  // Enter in the path field must not press it
    return button;
}

// Changes the font of this one checkbox; the caption is bold only while its colour is being
// edited.
void setBold(QCheckBox* box, bool bold)
{
    QFont f = box->font();
    f.setBold(bold);
    box->setFont(f);
}

}  // namespace

BodyDialog::BodyDialog(Platform& platform, QString document, QWidget* parent)
    : ResultDialog(parent)
    , platform_(platform)
    , document_(std::move(document))
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Corpo Pagina..."));
    // Defaults are set first; readColors then overwrites each entry with what it reads, or with a
    // default.
    for (int i = 0; i < BodyColor::Count; ++i)
        colors_[i] = DefaultBodyColor(i);
    build();
    // The panel is hidden before the dialog is shown. isVisible is still false here, so no
    // centring happens.
    setWide(false);
    // Page colour and lower-case name start ticked. readColors may tick more colours but never
    // unticks these.
    checks_[BodyColor::Page]->setChecked(true);
    LcaseChk_->setChecked(true);
    for (QScrollBar* bar : bars_)
        DimScroll(bar);
    // A starting text for the hex label before any colour is edited.
    ExaColLbl_->setText(QStringLiteral("#FFFFFF"));
    readColors();
}

void BodyDialog::build()
{
    auto* upper = new QHBoxLayout;
    upper->addWidget(buildColors());
    upper->addWidget(buildPreview(), 1);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &BodyDialog::confirm);

    auto* narrow = new QVBoxLayout;
    narrow->addLayout(upper);
    narrow->addWidget(buildImage());

    auto* columns = new QHBoxLayout;
    columns->addLayout(narrow);
    columns->addWidget(buildPanel(), 0, Qt::AlignTop);

    // OK and Cancel stay in the bottom right corner in the narrow and the wide form.
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Browse and close have no members, so they are found by their object names. The order goes
    // down the colour rows, then the image controls, then the panel, then OK and Cancel.
    QWidget* order[] = {BackPct_[0],
                        checks_[0],
                        BackPct_[1],
                        checks_[1],
                        BackPct_[2],
                        checks_[2],
                        BackPct_[3],
                        checks_[3],
                        BackgroundLbl_,
                        findChild<QWidget*>(QStringLiteral("ImgCmd")),
                        FullPathChk_,
                        LcaseChk_,
                        bars_[0],
                        bars_[1],
                        bars_[2],
                        AssegnaColore_,
                        findChild<QWidget*>(QStringLiteral("CloseCmd")),
                        okCancel.ok,
                        okCancel.cancel};
    // Each widget is chained to the one before it.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget* BodyDialog::buildColors()
{
    static const char* const names[4] = {"BackChk", "TextChk", "LinkChk", "VLinkChk"};
    static const char* const captions[4] = {"Colore Pagina", "Colore del testo",
                                            "Colore Iper-Links", "Colore Links Visti"};
    // These colours show until readColors, at the end of the constructor, repaints every swatch.
    static const QColor initial[4] = {Qt::white, Qt::black, Qt::blue, Qt::magenta};
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Swatches are one text line plus 6 pixels high and twice that wide.
    const int h = fontMetrics().height() + 6;
    for (int i = 0; i < BodyColor::Count; ++i) {
        BackPct_[i] = new ColorSwatch(QSize(h * 2, h), box);
        BackPct_[i]->setObjectName(QStringLiteral("BackPct_%1").arg(i));
        BackPct_[i]->setToolTip(QStringLiteral("Doppio click per modificare i colori..."));
        BackPct_[i]->setFocusPolicy(Qt::StrongFocus);
        BackPct_[i]->setColor(initial[i]);
        checks_[i] = new QCheckBox(QString::fromLatin1(captions[i]), box);
        checks_[i]->setObjectName(QString::fromLatin1(names[i]));
        // Room for the bold caption of the colour being edited, so nothing shifts.
        setBold(checks_[i], true);
        // The minimum width is taken while the caption is bold and kept after the font goes back
        // to normal.
        checks_[i]->setMinimumWidth(checks_[i]->sizeHint().width());
        setBold(checks_[i], false);
        grid->addWidget(BackPct_[i], i, 0);
        grid->addWidget(checks_[i], i, 1);
        connect(BackPct_[i], &ColorSwatch::doubleClicked, this, [this, i] { editColor(i); });
    }
    return box;
}

// The page colour fills the frame's background; the other three colour the labels' text.
QWidget* BodyDialog::buildPreview()
{
    static const char* const names[3] = {"TxtColLbl", "lnkColTxt", "VlinkColTxt"};
    static const char* const captions[3] = {"Colore Testo", "Colore Links",
                                            "Colore dei Links Visitati"};
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BkColPct"));
    frame->setToolTip(QStringLiteral("Ecco come appare il documento..."));
    // A plain line in the dialog's own dark shade: a sunken panel's light edges vanish
    // against a light page colour and the preview looks cut off on the right.
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette line = frame->palette();
    line.setColor(QPalette::WindowText, line.color(QPalette::Dark));
    frame->setPalette(line);
    // Without this the frame would not paint its Window colour, and the page colour would not
    // show.
    frame->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(10, 6, 10, 6);
    for (int i = 0; i < 3; ++i) {
        previewLabels_[i] = new QLabel(QString::fromLatin1(captions[i]), frame);
        previewLabels_[i]->setObjectName(QString::fromLatin1(names[i]));
        QFont f = previewLabels_[i]->font();
        // Only the first label is plain text; the two link labels are underlined.
        f.setUnderline(i > 0);
        previewLabels_[i]->setFont(f);
        column->addWidget(previewLabels_[i]);
    }
    BkColPct_ = frame;
    return frame;
}

QWidget* BodyDialog::buildImage()
{
    auto* frame = new QGroupBox(QStringLiteral("Immagine di sfondo:"), this);
    frame->setObjectName(QStringLiteral("BackImgFra"));
    BackgroundLbl_ = new QLineEdit(frame);
    BackgroundLbl_->setObjectName(QStringLiteral("BackgroundLbl"));
    QPushButton* browse = smallButton(QStringLiteral("ImgCmd"), QStringLiteral("..."),
                                      QStringLiteral("Seleziona file di sfondo"), frame);
    browse->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    FullPathChk_ = new QCheckBox(QStringLiteral("Percorso"), frame);
    FullPathChk_->setObjectName(QStringLiteral("FullPathChk"));
    LcaseChk_ = new QCheckBox(QStringLiteral("Nome in minusc."), frame);
    LcaseChk_->setObjectName(QStringLiteral("LcaseChk"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(BackgroundLbl_, 0, 0, 1, 3);
    grid->addWidget(browse, 0, 3);
    grid->addWidget(FullPathChk_, 1, 0);
    grid->addWidget(LcaseChk_, 1, 1);
    grid->setColumnStretch(2, 1);
    connect(browse, &QPushButton::clicked, this, &BodyDialog::chooseImage);
    return frame;
}

// The panel's three bars are taken by index; editColor and assignColor read them as red, green and
// blue.
QWidget* BodyDialog::buildPanel()
{
    Frame1_ = new QGroupBox(QStringLiteral("Modifica Colori:"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1_);
    auto* panel = new DialogKit::RgbPanel(Frame1_, 26);
    grid->addWidget(panel, 0, 0, 3, 4);
    for (int i = 0; i < 3; ++i)
        bars_[i] = panel->bar(i);
    connect(panel, &DialogKit::RgbPanel::moved, this, [this](int i) { barMoved(i); });
    ExaColLbl_ = new QLabel(Frame1_);
    ExaColLbl_->setObjectName(QStringLiteral("ExaColLbl"));
    // A fixed-width font keeps the hex code the same width as the digits change.
    ExaColLbl_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    AssegnaColore_ = smallButton(QStringLiteral("AssegnaColore"), QStringLiteral("< OK"),
                                 QStringLiteral("Fissa colore"), Frame1_);
    QPushButton* close = smallButton(QStringLiteral("CloseCmd"), QStringLiteral("<<<"),
                                     QStringLiteral("Chiude modifica colori"), Frame1_);
    grid->addWidget(ExaColLbl_, 3, 1);
    grid->addWidget(AssegnaColore_, 3, 2);
    grid->addWidget(close, 3, 3);
    grid->setColumnStretch(1, 1);
    connect(AssegnaColore_, &QPushButton::clicked, this, &BodyDialog::assignColor);
    connect(close, &QPushButton::clicked, this, &BodyDialog::closePanel);
    return Frame1_;
}

// Clears the background field, so it never shows a previous value.
void BodyDialog::readColors()
{
    BackgroundLbl_->clear();
    const auto read = ReadBodyColors(document_);
    for (int i = 0; i < BodyColor::Count; ++i) {
        // A found colour ticks its box; a colour not found keeps whatever tick it had.
        if (read[i].found)
            checks_[i]->setChecked(true);
        // One warning is shown for each unreadable value of this colour, so two unreadable values
        // give two boxes.
        for (int m = 0; m < read[i].unreadable; ++m) {
            platform_.messageBox(parentWidget(), QStringLiteral("Attenzione"),
                                 AnalyzeColorMessage(), Platform::Icon::Exclamation,
                                 Platform::Buttons::Ok);
        }
        colors_[i] = read[i].value;
        // Defaults are painted too, so the swatch shows what the tag would receive.
        BackPct_[i]->setColor(toQColor(colors_[i].components));
    }
    paintPreview();
}

void BodyDialog::paintPreview()
{
    for (int i = 0; i < BodyColor::Count; ++i)
        paintPreviewPart(i);
}

// The page colour goes to the frame. Any other index i uses previewLabels_[i - 1], so the non-page
// colours must be 1 to 3.
void BodyDialog::paintPreviewPart(int index)
{
    const QColor color = BackPct_[index]->color();
    QWidget* target = index == BodyColor::Page ? BkColPct_ : previewLabels_[index - 1];
    QPalette pal = target->palette();
    pal.setColor(index == BodyColor::Page ? QPalette::Window : QPalette::WindowText, color);
    target->setPalette(pal);
}

// Shows the panel and loads the bars with the committed value in colors_. The swatch is reset to
// that value, so an uncommitted change to this colour is dropped.
void BodyDialog::editColor(int index)
{
    setWide(true);
    editing_ = index;
    for (int i = 0; i < BodyColor::Count; ++i)
        setBold(checks_[i], i == index);
    const ColorComponents& c = colors_[index].components;
    bars_[0]->setValue(c.red);
    bars_[1]->setValue(c.green);
    bars_[2]->setValue(c.blue);
    // A bar already at its value does not move: show the colour being edited all the same.
    for (int bar = 0; bar < 3; ++bar)
        ExaColLbl_->setText(panelTexts_.moved(bar, bars_[bar]->value()));
    BackPct_[index]->setColor(toQColor(c));
}

void BodyDialog::barMoved(int bar)
{
    // Unless the slider is being dragged, the focus moves to "< OK" after each move.
    if (!bars_[bar]->isSliderDown())
        AssegnaColore_->setFocus();
    const QString hex = panelTexts_.moved(bar, bars_[bar]->value());
    // The swatch follows the bars at once, but colors_ and the preview change only in assignColor.
    BackPct_[editing_]->setColor(QColor(bars_[0]->value(), bars_[1]->value(), bars_[2]->value()));
    ExaColLbl_->setText(hex);
}

// Commits the bars to the colour being edited; its caption goes back to normal weight.
void BodyDialog::assignColor()
{
    setBold(checks_[editing_], false);
    colors_[editing_].components = {bars_[0]->value(), bars_[1]->value(), bars_[2]->value()};
    // The stored text is the hex label wrapped in double quotes, e.g. "#FF0000" with its quotes.
    colors_[editing_].text = QStringLiteral("\"") + ExaColLbl_->text() + QStringLiteral("\"");
    paintPreviewPart(editing_);
}

void BodyDialog::closePanel()
{
    setWide(false);
}

// isVisibleTo(this) answers even before the dialog itself is shown.
bool BodyDialog::isWide() const
{
    return Frame1_->isVisibleTo(this);
}

// Activating the layout makes SetFixedSize resize the dialog now. Once it is visible it is
// recentred, since its width changes.
void BodyDialog::setWide(bool wide)
{
    Frame1_->setVisible(wide);
    if (layout())
        layout()->activate();
    if (isVisible())
        DialogKit::centerOnScreen(*this);
}

void BodyDialog::chooseImage()
{
    const FileFilters filters{{QStringLiteral("immagini GIF"), QStringLiteral("*.gif")},
                              {QStringLiteral("immagini JPEG"), QStringLiteral("*.jpg")},
                              {QStringLiteral("All Files"), QStringLiteral("*.*")}};
    const QString path = ChooseFile(platform_, filters, QString(), QStringLiteral("*.gif"),
                                    ResultForm::FullPath, this,
                                    QStringLiteral("Seleziona immagine:"));
    // A cancelled file dialog keeps what the field holds.
    if (!path.isEmpty())
        BackgroundLbl_->setText(path);
}

// The colour texts are passed for every colour; the write flags decide which ones the tag
// receives.
BodyFields BodyDialog::fields() const
{
    BodyFields f;
    for (int i = 0; i < BodyColor::Count; ++i) {
        f.write[i] = checks_[i]->isChecked();
        f.colorText[i] = colors_[i].text;
    }
    f.background = BackgroundLbl_->text();
    f.fullPath = FullPathChk_->isChecked();
    f.lowerCase = LcaseChk_->isChecked();
    return f;
}

void BodyDialog::confirm()
{
    // The field itself is lower-cased before fields() reads it.
    if (LcaseChk_->isChecked())
        BackgroundLbl_->setText(ChangeCase(BackgroundLbl_->text(), LetterCase::Lower));
    const BodyRewrite rewrite = RewriteBody(document_, BodyTag(fields()));
    // Without </HEAD> no tag is written: the dialog is rejected and has no result text.
    if (!rewrite.headFound) {
        platform_.messageBox(this, QStringLiteral("Attenzione..."),
                             QStringLiteral("La pagina non contiene il tag </HEAD>: il tag BODY "
                                            "non è stato inserito."),
                             Platform::Icon::Exclamation, Platform::Buttons::Ok);
        reject();
        return;
    }
    // This only warns; the rewritten document is still accepted.
    if (!rewrite.oldTagFound) {
        platform_.messageBox(this, QStringLiteral("Attenzione..."),
                             QuoteMarker::MessageText(StringTable::text(9001)),
                             Platform::Icon::Exclamation, Platform::Buttons::Ok);
    }
    setResultText(rewrite.document);
    accept();
}

// The dialog is recentred on the screen each time it is shown.
void BodyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DialogKit::centerOnScreen(*this);
}
