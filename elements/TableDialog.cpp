/*
 * Builds the table dialog and turns its fields into table markup. The constructor runs three steps
 * in order: createControls makes every field, createLayout puts them into titled frames and radio
 * groups, and connectControls wires the focus, typing and click behaviour. setFields loads a
 * TableFields into the controls, limitTo enables only the frames that apply to a part, and
 * fields() reads the controls back. The button groups exist only after createLayout, so setFields
 * and fields() depend on the constructor having finished. On OK, confirm fills the defaults,
 * writes them back into the controls, stores TableText of the result as the result text and
 * accepts.
 */
#include "elements/TableDialog.h"

#include "core/AppState.h"
#include "kit/FileDialogs.h"
#include "kit/DialogKit.h"
#include "kit/ImageButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands back the same pointer, so each control is created and named in
// one expression.
template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Joins the name, an underscore and the index, so each element of a control array gets its own
// name; ("AlignOpt", 2) gives "AlignOpt_2".
QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}

QLineEdit* makeField(QWidget* parent, const QString& name, int chars)
{
    auto* field = named(new QLineEdit(parent), name);
    // The width is the average character width times `chars`, plus 16; with chars 3 and an average
    // width of 7 pixels the field is 37 pixels wide.
    field->setFixedWidth(field->fontMetrics().averageCharWidth() * chars + 16);
    // Focusing the field selects its whole text, so typing replaces the old value instead of
    // adding to it.
    DialogKit::selectAllOnFocus(field);
    return field;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QCheckBox(caption, parent), name);
}

}  // namespace

TableDialog::TableDialog(AppState& state, Platform& platform, QWidget* parent)
    : ResultDialog(parent)
    , state_(state)
    , platform_(platform)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Gestione tabella"));
    createControls();
    createLayout();
    connectControls();
}

// Only creates the controls, with the dialog as parent; the frames built in createLayout take them
// over. Array indexes carry meaning elsewhere: the index of an alignment option becomes its button
// id, BordoTxt is border, spacing, padding, table width and table height, and AmpiezzaChk and
// WidthCmb are 0 for width and 1 for height.
void TableDialog::createControls()
{
    for (int i = 0; i < 2; ++i) {
        RigheColTxt[i] = makeField(this, indexed("RigheColTxt", i), 3);
        // Two characters at most, so no more than 99 rows or columns can be typed.
        RigheColTxt[i]->setMaxLength(2);
        RigheColTxt[i]->setText(QStringLiteral("1"));
    }
    static const char* const hNames[4] = {"Sinistra", "Centro", "Destra", "Nessuno"};
    static const char* const vNames[4] = {"Alto", "Centro", "Basso", "Nessuno"};
    for (int i = 0; i < 4; ++i) {
        AlignOpt[i] = named(new QRadioButton(QString::fromLatin1(hNames[i]), this),
                            indexed("AlignOpt", i));
        VAlignOpt[i] = named(new QRadioButton(QString::fromLatin1(vNames[i]), this),
                             indexed("VAlignOpt", i));
    }
    WidthChk = makeCheck(this, QStringLiteral("WidthChk"),
                         QStringLiteral("Inserisci ampiezza delle celle in "));
    PixelTxt = makeField(this, QStringLiteral("PixelTxt"), 5);

    CaptionChk = makeCheck(this, QStringLiteral("CaptionChk"), QStringLiteral("Includi titolo"));
    CaptionOpt[0] = named(new QRadioButton(QStringLiteral("Sotto"), this),
                          indexed("CaptionOpt", 0));
    CaptionOpt[1] = named(new QRadioButton(QStringLiteral("Sopra"), this),
                          indexed("CaptionOpt", 1));
    // "Sopra" stays checked because captionFrame moves both caption options into their own frame
    // before any other option of the dialog is checked.
    CaptionOpt[1]->setChecked(true);
    CaptionTxt = makeField(this, QStringLiteral("CaptionTxt"), 24);

    static const char* const backNames[3] = {"Colore:", "Img.:", "Percorso completo."};
    for (int i = 0; i < 3; ++i)
        BackChk[i] = makeCheck(this, indexed("BackChk", i), QString::fromLatin1(backNames[i]));
    BackTxt[0] = makeField(this, indexed("BackTxt", 0), 11);
    BackTxt[0]->setEnabled(false);  // the colour comes from the preset colour only
    BackTxt[1] = makeField(this, indexed("BackTxt", 1), 30);
    BackCmd = named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("BackCmd"));
    // Without this, pressing Enter in a field could trigger "..." instead of OK.
    BackCmd->setAutoDefault(false);
    BackCmd->setFixedWidth(BackCmd->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);

    BordiChk = makeCheck(this, QStringLiteral("BordiChk"), QStringLiteral("Ampiezza bordi:"));
    for (int i = 0; i < 5; ++i)
        BordoTxt[i] = makeField(this, indexed("BordoTxt", i), 5);
    AmpiezzaChk[0] = makeCheck(this, indexed("AmpiezzaChk", 0), QStringLiteral("Largh. Tabella:"));
    AmpiezzaChk[1] = makeCheck(this, indexed("AmpiezzaChk", 1), QStringLiteral("Altezza Tabella:"));
    for (int i = 0; i < 2; ++i) {
        // Editable, so a unit that is not in the list can still be shown and kept. Only the exact
        // text "Pixel" counts as pixels when the markup is built; any other text gives a per-cent
        // size.
        WidthCmb[i] = named(new QComboBox(this), indexed("WidthCmb", i));
        WidthCmb[i]->setEditable(true);
        WidthCmb[i]->addItems({QStringLiteral("% Finestra"), QStringLiteral("Pixel")});
    }
}

QGroupBox* TableDialog::countsFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Numero Righe e colonne: "), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Righe:"), frame), 0, 0);
    grid->addWidget(RigheColTxt[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Colonne:"), frame), 1, 0);
    grid->addWidget(RigheColTxt[1], 1, 1);
    // The empty third column takes the spare width, which keeps both fields on the left at their
    // fixed width.
    grid->setColumnStretch(2, 1);
    return frame;
}

// Each option's index becomes its id in `group`. setFields and fields() convert between these ids
// and the alignment enums, and the group keeps the four options exclusive only among themselves.
QGroupBox* TableDialog::alignFrame(const QString& title, QButtonGroup* group,
                                   const std::array<QRadioButton*, 4>& options)
{
    auto* frame = new QGroupBox(title, this);
    auto* row = new QHBoxLayout(frame);
    for (int i = 0; i < 4; ++i) {
        group->addButton(options[i], i);
        row->addWidget(options[i]);
    }
    row->addStretch(1);
    return frame;
}

QGroupBox* TableDialog::captionFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Intestazione: "), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(CaptionChk, 0, 0);
    // "Sopra" sits before "Sotto" in the row, the reverse of their array order. The text field
    // below spans all three columns.
    grid->addWidget(CaptionOpt[1], 0, 1);
    grid->addWidget(CaptionOpt[0], 0, 2);
    grid->addWidget(CaptionTxt, 1, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    return frame;
}

QGroupBox* TableDialog::backgroundFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Sfondo: "), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(BackChk[0], 0, 0);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(BackTxt[0]);
    colorRow->addWidget(new QLabel(QStringLiteral("(Colore predefinito)"), frame));
    colorRow->addStretch(1);
    grid->addLayout(colorRow, 0, 1);
    grid->addWidget(BackChk[1], 1, 0);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(BackTxt[1], 1);
    imageRow->addWidget(BackCmd);
    grid->addLayout(imageRow, 1, 1);
    // The full-path check sits in the second column, under the image path it applies to.
    grid->addWidget(BackChk[2], 2, 1);
    return frame;
}

QGroupBox* TableDialog::bordersFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Bordi Tabella: "), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(BordiChk, 0, 0);
    grid->addWidget(BordoTxt[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pixel."), frame), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Spazio tra le celle:"), frame), 1, 0);
    grid->addWidget(BordoTxt[1], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("in Pixel."), frame), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Bordi delle celle:"), frame), 2, 0);
    grid->addWidget(BordoTxt[2], 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("in Pixel."), frame), 2, 2);
    for (int i = 0; i < 2; ++i) {
        // Rows 3 and 4 each pair a check, a size field and a unit combo: row 3 is the table width,
        // row 4 the height.
        grid->addWidget(AmpiezzaChk[i], 3 + i, 0);
        grid->addWidget(BordoTxt[3 + i], 3 + i, 1);
        grid->addWidget(WidthCmb[i], 3 + i, 2);
    }
    grid->setColumnStretch(3, 1);
    return frame;
}

void TableDialog::createLayout()
{
    // The groups must exist before the alignment frames are built, because alignFrame adds the
    // options to them.
    alignGroup_ = new QButtonGroup(this);
    vAlignGroup_ = new QButtonGroup(this);

    auto* cellWidthRow = new QHBoxLayout;
    cellWidthRow->addWidget(WidthChk);
    cellWidthRow->addWidget(PixelTxt);
    cellWidthRow->addWidget(new QLabel(QStringLiteral("Pixels"), this));
    cellWidthRow->addStretch(1);

    countsFra_ = countsFrame();
    captionFra_ = captionFrame();
    alignFra_[0] = alignFrame(QStringLiteral("Allineamenti Orizzontali Celle: "), alignGroup_,
                              AlignOpt);
    alignFra_[1] = alignFrame(QStringLiteral("Allineamenti Verticali Celle: "), vAlignGroup_,
                              VAlignOpt);
    bordersFra_ = bordersFrame();
    backgroundFra_ = backgroundFrame();
    // "Nessuno" in each group, once every option sits in its own frame and group: before
    // that, all the options of the dialog exclude one another.
    AlignOpt[3]->setChecked(true);
    VAlignOpt[3]->setChecked(true);
    auto* grid = new QGridLayout;
    grid->addWidget(countsFra_, 0, 0);
    grid->addWidget(captionFra_, 0, 1);
    grid->addWidget(alignFra_[0], 1, 0);
    grid->addWidget(alignFra_[1], 1, 1);
    grid->addLayout(cellWidthRow, 2, 0, 1, 2);
    grid->addWidget(bordersFra_, 3, 0);
    grid->addWidget(backgroundFra_, 3, 1);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons,
                                                                QStringLiteral("initImg"));
    // OK goes through confirm, which builds the result text before the dialog is accepted.
    connect(okCancel.ok, &ImageButton::clicked, this, &TableDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order follows the visual order of the frames. The disabled colour field BackTxt[0]
    // is left out of the chain.
    DialogKit::chainTabOrder(
        {RigheColTxt[0], RigheColTxt[1], CaptionChk,     CaptionOpt[1],  CaptionOpt[0],
         CaptionTxt,     AlignOpt[0],    AlignOpt[1],    AlignOpt[2],    AlignOpt[3],
         VAlignOpt[0],   VAlignOpt[1],   VAlignOpt[2],   VAlignOpt[3],   WidthChk,
         PixelTxt,       BordiChk,       BordoTxt[0],    BordoTxt[1],    BordoTxt[2],
         AmpiezzaChk[0], BordoTxt[3],    WidthCmb[0],    AmpiezzaChk[1], BordoTxt[4],
         WidthCmb[1],    BackChk[0],     BackChk[1],     BackTxt[1],     BackCmd,
         BackChk[2],     okCancel.ok,    okCancel.cancel});
}

// The count fields correct themselves when focus leaves them, through CorrectedCount: a text whose
// leading count is 0 becomes "1", and any other text is kept as typed.
void TableDialog::connectControls()
{
    for (QLineEdit* count : RigheColTxt)
        DialogKit::onFocusOut(count, [count] { count->setText(CorrectedCount(count->text())); });
    DialogKit::enableWhileTicked(CaptionChk, {CaptionOpt[0], CaptionOpt[1], CaptionTxt});
    DialogKit::enableWhileTicked(BackChk[1], {BackTxt[1], BackCmd});
    // Every click, ticking or unticking, copies the application's preset colour into the read-only
    // colour field.
    connect(BackChk[0], &QCheckBox::clicked, this,
            [this] { BackTxt[0]->setText(state_.PresetColor); });
    // Typing into a field chooses its option; passing through it with Tab does not.
    const auto tickOnTyping = [this](QLineEdit* field, QCheckBox* option) {
        connect(field, &QLineEdit::textEdited, option, [option] { option->setChecked(true); });
    };
    // Border, spacing and padding all tick the one borders check, since the three are written to
    // the markup only together.
    for (int i = 0; i < 3; ++i)
        tickOnTyping(BordoTxt[i], BordiChk);
    tickOnTyping(BordoTxt[3], AmpiezzaChk[0]);
    tickOnTyping(BordoTxt[4], AmpiezzaChk[1]);
    tickOnTyping(PixelTxt, WidthChk);
    connect(BackCmd, &QPushButton::clicked, this, &TableDialog::chooseImage);
}

// Offers GIF, JPEG and all files, starting on *.gif, and asks for the full path. Whether only the
// file name goes into the markup is decided later by the "Percorso completo." check.
void TableDialog::chooseImage()
{
    const FileFilters filters{{QStringLiteral("immagini GIF"), QStringLiteral("*.gif")},
                              {QStringLiteral("immagini JPEG"), QStringLiteral("*.jpg")},
                              {QStringLiteral("All Files"), QStringLiteral("*.*")}};
    const QString chosen = ChooseFile(platform_, filters, QString(), QStringLiteral("*.gif"),
                                      ResultForm::FullPath, this,
                                      QStringLiteral("Seleziona immagine:"));
    if (!chosen.isEmpty())  // cancelled: the typed path stays
        BackTxt[1]->setText(chosen);
}

// Needs createLayout to have run, because the alignments are set through the button groups by id.
// The five size texts are written in BordoTxt order: border, spacing, padding, width, height.
void TableDialog::setFields(const TableFields& f)
{
    RigheColTxt[0]->setText(f.rows);
    RigheColTxt[1]->setText(f.columns);
    alignGroup_->button(static_cast<int>(f.hAlign))->setChecked(true);
    vAlignGroup_->button(static_cast<int>(f.vAlign))->setChecked(true);
    WidthChk->setChecked(f.cellWidthOn);
    PixelTxt->setText(f.cellWidth);
    CaptionChk->setChecked(f.captionOn);
    CaptionOpt[f.captionAbove ? 1 : 0]->setChecked(true);
    CaptionTxt->setText(f.caption);
    BackChk[0]->setChecked(f.colorOn);
    BackTxt[0]->setText(f.color);
    BackChk[1]->setChecked(f.imageOn);
    BackTxt[1]->setText(f.imagePath);
    BackChk[2]->setChecked(f.fullPath);
    BordiChk->setChecked(f.bordersOn);
    const QString borders[] = {f.border, f.spacing, f.padding, f.width, f.height};
    for (int i = 0; i < 5; ++i)
        BordoTxt[size_t(i)]->setText(borders[i]);
    AmpiezzaChk[0]->setChecked(f.widthOn);
    AmpiezzaChk[1]->setChecked(f.heightOn);
    WidthCmb[0]->setCurrentText(f.widthUnit);
    WidthCmb[1]->setCurrentText(f.heightUnit);
}

// `table` holds only for the new or existing table; `cells` holds for every part but an existing
// table. A Cell, for example, keeps the alignments and cell width but loses counts, caption,
// borders and background. An existing Table keeps borders and background, and its counts only when
// `counts` is true. Any other part keeps only the alignments.
void TableDialog::limitTo(TablePart part, bool counts)
{
    const bool table = part == TablePart::NewTable || part == TablePart::Table;
    const bool cells = part != TablePart::Table;
    countsFra_->setEnabled(part == TablePart::NewTable || (part == TablePart::Table && counts));
    captionFra_->setEnabled(part == TablePart::NewTable);
    for (QGroupBox* frame : alignFra_)
        frame->setEnabled(cells);
    WidthChk->setEnabled(part == TablePart::NewTable || part == TablePart::Cell);
    // The pixel field follows the check's enabled state, so it must be set after it.
    PixelTxt->setEnabled(WidthChk->isEnabled());
    bordersFra_->setEnabled(table);
    backgroundFra_->setEnabled(table);
}

// The alignments come from the groups' checked ids, cast back to the enums.
TableFields TableDialog::fields() const
{
    TableFields f;
    f.rows = RigheColTxt[0]->text();
    f.columns = RigheColTxt[1]->text();
    f.hAlign = static_cast<TableHAlign>(alignGroup_->checkedId());
    f.vAlign = static_cast<TableVAlign>(vAlignGroup_->checkedId());
    f.cellWidthOn = WidthChk->isChecked();
    f.cellWidth = PixelTxt->text();
    f.captionOn = CaptionChk->isChecked();
    f.captionAbove = CaptionOpt[1]->isChecked();
    f.caption = CaptionTxt->text();
    f.colorOn = BackChk[0]->isChecked();
    f.color = BackTxt[0]->text();
    f.imageOn = BackChk[1]->isChecked();
    f.imagePath = BackTxt[1]->text();
    f.fullPath = BackChk[2]->isChecked();
    f.bordersOn = BordiChk->isChecked();
    f.border = BordoTxt[0]->text();
    f.spacing = BordoTxt[1]->text();
    f.padding = BordoTxt[2]->text();
    f.widthOn = AmpiezzaChk[0]->isChecked();
    f.width = BordoTxt[3]->text();
    f.widthUnit = WidthCmb[0]->currentText();
    f.heightOn = AmpiezzaChk[1]->isChecked();
    f.height = BordoTxt[4]->text();
    f.heightUnit = WidthCmb[1]->currentText();
    return f;
}

// WithBorderDefaults turns empty spacing or padding into "1" when borders are on, and corrects the
// counts. The corrected values are written back so the controls match the text handed back.
// TableText applies the same defaults again, which changes nothing the second time.
void TableDialog::confirm()
{
    const TableFields f = WithBorderDefaults(fields());
    RigheColTxt[0]->setText(f.rows);
    RigheColTxt[1]->setText(f.columns);
    BordoTxt[1]->setText(f.spacing);
    BordoTxt[2]->setText(f.padding);
    setResultText(TableText(f));
    accept();
}
