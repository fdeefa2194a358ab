/*
 * A dialog that builds a frameset one line at a time. The upper frames describe either a group
 * line (rows or columns, two sizes, three border values) or a single frame (name, document,
 * margins, scrolling, resizing), and "Inserisci" adds the line they describe to a FramesetLines
 * model. The side buttons indent, edit, close and remove lines through the same model, which holds
 * the lines and the selection. After each change the list widget is redrawn from the model, and
 * while a line is edited a text box takes the list's place. setLines loads an existing frameset
 * and remembers it so Escape can ask before the changes are dropped; OK gives the model's final
 * text as the result.
 */
#include "elements/FramesetDialog.h"

#include "kit/FileDialogs.h"
#include "kit/DialogKit.h"
#include "kit/EscapeGuard.h"
#include "kit/ImageButton.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Object names such as "FrameOpt_0" from a base name and an index.
QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}

// The width is `chars` average characters plus 16 for the frame; a length cap also centres the
// text, as for the sizes (4 wide, 3 characters) and the borders (3 wide, 2 characters).
QLineEdit* makeField(QWidget* parent, const QString& name, int chars, int maxLength = 0)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    if (chars > 0)
        field->setFixedWidth(field->fontMetrics().averageCharWidth() * chars + 16);
    if (maxLength > 0) {
        field->setMaxLength(maxLength);
        field->setAlignment(Qt::AlignCenter);
    }
    DialogKit::selectAllOnFocus(field);
    return field;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

}  // namespace

FramesetDialog::FramesetDialog(Platform& platform, QWidget* parent)
    : ResultDialog(parent)
    , platform_(platform)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Crea Frameset..."));
    // Controls first, since the layout places them and the connections use them; fields are reset
    // after connecting, and showList needs the stacked layout created by createLayout.
    createControls();
    createLayout();
    connectControls();
    resetFields();
    showList();
    // Escape ends an edit in place; otherwise it asks before lines are thrown away.
    GuardEscape(
        *this, platform_, [this] { return lines_.lines() != opened_; },
        [this] {
            // Returning true means Escape only ended the edit in place; false lets the guard ask
            // about changed lines.
            if (!lines_.editing())
                return false;
            lines_.edit(nullptr);
            showList();
            FrameLst->setFocus();
            return true;
        });
}

void FramesetDialog::createControls()
{
    FrameOpt[0] = makeOption(this, indexed("FrameOpt", 0), QStringLiteral("Gruppo cornici"));
    FrameOpt[1] = makeOption(this, indexed("FrameOpt", 1), QStringLiteral("Cornice"));
    TipoOpt[0] = makeOption(this, indexed("TipoOpt", 0), QStringLiteral("Righe"));
    TipoOpt[1] = makeOption(this, indexed("TipoOpt", 1), QStringLiteral("Colonne"));
    for (int i = 0; i < 2; ++i)
        SizeTxt[i] = makeField(this, indexed("SizeTxt", i), 4, 3);
    for (int i = 0; i < 3; ++i)
        BordiTxt[i] = makeField(this, indexed("BordiTxt", i), 3, 2);
    // Name and document get no fixed width, so they stretch with their grid column.
    FrameTxt[0] = makeField(this, indexed("FrameTxt", 0), 0);
    FrameTxt[1] = makeField(this, indexed("FrameTxt", 1), 0);
    FrameTxt[2] = makeField(this, indexed("FrameTxt", 2), 4);
    FrameTxt[3] = makeField(this, indexed("FrameTxt", 3), 4);
    DocCmd = new QPushButton(QStringLiteral("..."), this);
    DocCmd->setObjectName(QStringLiteral("DocCmd"));
    DocCmd->setToolTip(QStringLiteral("Sfoglia..."));
    DocCmd->setFixedWidth(DocCmd->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    ScrollCmb = new QComboBox(this);
    ScrollCmb->setObjectName(QStringLiteral("ScrollCmb"));
    // Editable, so a value other than the three offered can be typed; it is read through
    // currentText.
    ScrollCmb->setEditable(true);
    ScrollCmb->addItems({QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO")});
    FullPathChk = makeCheck(this, QStringLiteral("FullPathChk"),
                            QStringLiteral("Percorso Completo"));
    ResizeChk = makeCheck(this, QStringLiteral("ResizeChk"),
                          QStringLiteral("No ridimensionamento"));
    LcaseChk = makeCheck(this, QStringLiteral("LcaseChk"), QStringLiteral("Doc. in minuscolo"));

    // The order matters: index 1 (indent) and index 3 (close set) are the buttons disabled while a
    // line is edited.
    static const char* const commands[5] = {"Inserisci", "Rientra", "Edita", "Fine Set", "Elimina"};
    static const char* const tips[5] = {"Inserisci elemento", "Inserisce rientro", "Edita riga",
                                        "Inserisce TAG di chiusura", ""};
    for (int i = 0; i < 5; ++i) {
        InsCmd[i] = new QPushButton(QString::fromLatin1(commands[i]), this);
        InsCmd[i]->setObjectName(indexed("InsCmd", i));
        InsCmd[i]->setToolTip(QString::fromLatin1(tips[i]));
        // Without auto-default, Enter in a field never clicks whichever of these buttons last had
        // focus.
        InsCmd[i]->setAutoDefault(false);
    }
    DocCmd->setAutoDefault(false);

    FrameLst = new QListWidget(this);
    FrameLst->setObjectName(QStringLiteral("FrameLst"));
    EditaTxt = new QPlainTextEdit(this);
    EditaTxt->setObjectName(QStringLiteral("EditaTxt"));
    EditaTxt->setTabChangesFocus(true);
    // The list and the edit box share font and minimum size, so swapping them in the stack does
    // not change the layout.
    const QFont courier(QStringLiteral("Courier New"), 9);
    const QFontMetrics lineMetrics(courier);
    for (QWidget* w : {static_cast<QWidget*>(FrameLst), static_cast<QWidget*>(EditaTxt)}) {
        w->setFont(courier);
        // Wide enough for most of a frame line; longer lines scroll. The whole dialog must fit
        // on an 800 x 600 screen.
        w->setMinimumSize(lineMetrics.horizontalAdvance(u'M') * 64, lineMetrics.height() * 9);
    }
}

QGroupBox* FramesetDialog::kindFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Tipo: "), this);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(FrameOpt[0]);
    column->addWidget(FrameOpt[1]);
    return frame;
}

QGroupBox* FramesetDialog::groupFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Elementi del Frameset: "), this);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(TipoOpt[0]);
    column->addWidget(TipoOpt[1]);
    return frame;
}

QGroupBox* FramesetDialog::sizeFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Dimensioni in Pixel: "), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Primo elemento:"), frame), 0, 0);
    grid->addWidget(SizeTxt[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Secondo elemento:"), frame), 1, 0);
    grid->addWidget(SizeTxt[1], 1, 1);
    return frame;
}

QGroupBox* FramesetDialog::bordersFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Bordi e distanze: "), this);
    auto* grid = new QGridLayout(frame);
    static const char* const labels[3] = {"Bordi Cornici:", "Bordi gruppo:", "Spaziatura:"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), frame), i, 0);
        grid->addWidget(BordiTxt[i], i, 1);
    }
    return frame;
}

QGroupBox* FramesetDialog::frameFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Caratteristiche della Cornice: "), this);
    auto* grid = new QGridLayout(frame);
    auto label = [frame](const char* text) { return new QLabel(QString::fromLatin1(text), frame); };
    grid->addWidget(label("Nome cornice:"), 0, 0);
    grid->addWidget(FrameTxt[0], 0, 1);
    grid->addWidget(label("Documento:"), 1, 0);
    auto* documentRow = new QHBoxLayout;
    documentRow->addWidget(FrameTxt[1], 1);
    documentRow->addWidget(DocCmd);
    grid->addLayout(documentRow, 1, 1);
    grid->addWidget(label("Margini:"), 2, 0);
    auto* marginRow = new QHBoxLayout;
    marginRow->addWidget(label("Alto/Basso:"));
    marginRow->addWidget(FrameTxt[2]);
    marginRow->addSpacing(12);
    marginRow->addWidget(label("Dx/Sx:"));
    marginRow->addWidget(FrameTxt[3]);
    marginRow->addStretch(1);
    grid->addLayout(marginRow, 2, 1);
    grid->addWidget(label("Barre scorrimento:"), 3, 0);
    auto* scrollRow = new QHBoxLayout;
    scrollRow->addWidget(ScrollCmb);
    scrollRow->addSpacing(12);
    scrollRow->addWidget(ResizeChk);
    scrollRow->addStretch(1);
    grid->addLayout(scrollRow, 3, 1);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(FullPathChk);
    pathRow->addSpacing(12);
    pathRow->addWidget(LcaseChk);
    pathRow->addStretch(1);
    grid->addLayout(pathRow, 4, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

// The edit box lies exactly over the list: one of the two is in front.
QLayout* FramesetDialog::listArea()
{
    // Two widgets in the same place: the list at index 0, the edit box at index 1.
    listStack_ = new QStackedLayout;
    listStack_->addWidget(FrameLst);
    listStack_->addWidget(EditaTxt);
    auto* commands = new QVBoxLayout;
    for (QPushButton* command : InsCmd)
        commands->addWidget(command);
    commands->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addLayout(listStack_, 1);
    row->addLayout(commands);
    return row;
}

void FramesetDialog::createLayout()
{
    // The three frames that apply only to a group line; applyKind enables them and disables the
    // frame frame, or the reverse.
    groupFrames_ = {groupFrame(), sizeFrame(), bordersFrame()};
    frameFrame_ = frameFrame();

    auto* upper = new QGridLayout;
    upper->addWidget(kindFrame(), 0, 0);
    upper->addWidget(groupFrames_[0], 0, 1);
    upper->addWidget(groupFrames_[1], 0, 2);
    upper->addWidget(groupFrames_[2], 0, 3);
    // The frame's own settings span all four columns of the second row.
    upper->addWidget(frameFrame_, 1, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &FramesetDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addLayout(upper);
    main->addLayout(listArea());
    main->addLayout(buttons);
    // The dialog keeps the size its layout needs and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    DialogKit::chainTabOrder({FrameOpt[0], FrameOpt[1],    TipoOpt[0],  TipoOpt[1],  SizeTxt[0],
                              SizeTxt[1],  BordiTxt[0],    BordiTxt[1], BordiTxt[2], FrameTxt[0],
                              FrameTxt[1], DocCmd,         FrameTxt[2], FrameTxt[3], ScrollCmb,
                              ResizeChk,   FullPathChk,    LcaseChk,    FrameLst,    EditaTxt,
                              InsCmd[0],   InsCmd[1],      InsCmd[2],   InsCmd[3],   InsCmd[4],
                              okCancel.ok, okCancel.cancel});
}

void FramesetDialog::connectControls()
{
    // Each change of kind toggles both buttons, so applyKind runs twice; it reads the checked
    // state, so both runs agree.
    for (QRadioButton* kind : FrameOpt)
        connect(kind, &QRadioButton::toggled, this, &FramesetDialog::applyKind);
    for (QLineEdit* size : SizeTxt)
        DialogKit::onFocusOut(size, [size] { size->setText(CorrectedFrameSize(size->text())); });
    for (QLineEdit* number : {BordiTxt[0], BordiTxt[1], BordiTxt[2], FrameTxt[2], FrameTxt[3]})
        DialogKit::onFocusOut(number,
                              [number] { number->setText(CorrectedFrameNumber(number->text())); });
    // The model's selection follows the list's; with nothing selected it gets NoSelection.
    connect(FrameLst, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = FrameLst->selectedItems();
        lines_.select(picked.isEmpty() ? FramesetLines::NoSelection
                                       : FrameLst->row(picked.first()));
    });
    // Enter in the edit box confirms the edit, as "Inserisci" does; no line break is typed.
    DialogKit::onEnter(EditaTxt, [this] {
        insertLine();
        return true;
    });
    connect(InsCmd[0], &QPushButton::clicked, this, &FramesetDialog::insertLine);
    connect(InsCmd[1], &QPushButton::clicked, this, &FramesetDialog::indentLine);
    connect(InsCmd[2], &QPushButton::clicked, this, &FramesetDialog::editLine);
    connect(InsCmd[3], &QPushButton::clicked, this, &FramesetDialog::closeSet);
    connect(InsCmd[4], &QPushButton::clicked, this, &FramesetDialog::removeLine);
    connect(DocCmd, &QPushButton::clicked, this, &FramesetDialog::chooseDocument);
}

void FramesetDialog::applyKind()
{
    // A checked "Gruppo cornici" means a group line is being described.
    const bool group = FrameOpt[0]->isChecked();
    for (QGroupBox* frame : groupFrames_)
        frame->setEnabled(group);
    frameFrame_->setEnabled(!group);
}

// After every "Inserisci": back to a group line with the usual values. The two path options,
// "No ridimensionamento" and the list stay as they are.
void FramesetDialog::resetFields()
{
    // Checking an already-checked button emits no toggle, so applyKind is called directly as well.
    FrameOpt[0]->setChecked(true);
    applyKind();
    TipoOpt[0]->setChecked(true);
    LcaseChk->setChecked(true);
    for (QLineEdit* border : BordiTxt)
        border->setText(QStringLiteral("0"));
    for (QLineEdit* size : SizeTxt)
        size->setText(QStringLiteral("*"));
    FrameTxt[0]->clear();
    FrameTxt[1]->clear();
    FrameTxt[2]->setText(QStringLiteral("0"));
    FrameTxt[3]->setText(QStringLiteral("0"));
    ScrollCmb->setCurrentIndex(0);
    // When the current index is already 0, setCurrentIndex leaves a typed value, so the edit text
    // is set explicitly.
    ScrollCmb->setEditText(ScrollCmb->itemText(0));
}

// The list in front, showing the lines and the selected one.
void FramesetDialog::showList()
{
    // Blocked so that clearing and refilling do not send selection changes that would overwrite
    // the model's selection.
    const QSignalBlocker block(FrameLst);
    FrameLst->clear();
    FrameLst->addItems(lines_.lines());
    if (lines_.selected() != FramesetLines::NoSelection)
        FrameLst->setCurrentRow(lines_.selected());
    else
        FrameLst->setCurrentRow(-1);
    listStack_->setCurrentWidget(FrameLst);
    // A property marking which of the two widgets is in front.
    EditaTxt->setProperty("tag", QStringLiteral("OnBack"));
    // Indenting and closing a set are available only while the list is in front.
    InsCmd[1]->setEnabled(true);
    InsCmd[3]->setEnabled(true);
}

void FramesetDialog::showEditing()
{
    listStack_->setCurrentWidget(EditaTxt);
    EditaTxt->setProperty("tag", QStringLiteral("OnTop"));
    InsCmd[1]->setEnabled(false);
    InsCmd[3]->setEnabled(false);
    EditaTxt->setFocus();
}

void FramesetDialog::warn(FrameWarning warning)
{
    // No warning, no message box.
    if (warning == FrameWarning::None)
        return;
    platform_.messageBox(this, QStringLiteral("Attenzione"), FrameWarningText(warning),
                         Platform::Icon::Exclamation, Platform::Buttons::Ok);
}

void FramesetDialog::insertLine()
{
    // While a line is edited, "Inserisci" and Enter confirm that edit instead of adding a new line
    // from the fields.
    if (lines_.editing()) {
        lines_.confirmEdit(EditaTxt->toPlainText());
    } else if (FrameOpt[0]->isChecked()) {
        // The second kind option checked means a group of columns; otherwise rows.
        warn(lines_.insert(
            FrameGroupLine({TipoOpt[1]->isChecked(), SizeTxt[0]->text(), SizeTxt[1]->text(),
                            BordiTxt[0]->text(), BordiTxt[1]->text(), BordiTxt[2]->text()})));
    } else {
        warn(lines_.insert(
            FrameLine({FrameTxt[0]->text(), FrameTxt[1]->text(), FrameTxt[2]->text(),
                       FrameTxt[3]->text(), ScrollCmb->currentText(), ResizeChk->isChecked()})));
    }
    showList();
    // The fields return to their usual values after an insert and after a confirmed edit alike.
    resetFields();
}

void FramesetDialog::indentLine()
{
    warn(lines_.indent());
    showList();
}

void FramesetDialog::editLine()
{
    QString text;
    // A warning leaves the view as it is; otherwise whether the model is now editing decides which
    // widget comes to the front.
    const FrameWarning warning = lines_.edit(&text);
    if (warning != FrameWarning::None) {
        warn(warning);
        return;
    }
    if (lines_.editing()) {
        EditaTxt->setPlainText(text);
        showEditing();
    } else {
        showList();
    }
}

void FramesetDialog::closeSet()
{
    warn(lines_.closeSet());
    showList();
}

void FramesetDialog::removeLine()
{
    warn(lines_.remove());
    showList();
}

void FramesetDialog::chooseDocument()
{
    const FileFilters filters{{QStringLiteral("Documenti *.HTM"), QStringLiteral("*.htm")},
                              {QStringLiteral("Documenti *.HTML"), QStringLiteral("*.html")},
                              {QStringLiteral("Files di testo"), QStringLiteral("*.txt")},
                              {QStringLiteral("Tutti i files"), QStringLiteral("*.*")}};
    // The chosen file is given with its full path or with its name alone, as the checkbox says.
    const ResultForm form = FullPathChk->isChecked() ? ResultForm::FullPath : ResultForm::NameAlone;
    QString path = ChooseFile(platform_, filters, QString(), QStringLiteral("*.htm"), form, this,
                              QString());
    if (path.isEmpty())
        return;  // cancelled: the typed document stays
    // The whole path, folders included, is lowercased.
    if (LcaseChk->isChecked())
        path = path.toLower();
    FrameTxt[1]->setText(path);
}

void FramesetDialog::setLines(const QStringList& lines)
{
    // The model starts empty and takes each line as an insert would; the warnings those inserts
    // return are not shown.
    lines_ = FramesetLines();
    for (const QString& line : lines)
        lines_.insert(line);
    // The lines as opened, which the Escape guard compares with the current ones.
    opened_ = lines_.lines();
    showList();
}

void FramesetDialog::confirm()
{
    // The result is the model's final text, whatever is currently typed in the upper fields.
    setResultText(lines_.finalText());
    accept();
}
