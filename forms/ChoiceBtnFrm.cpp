/*
 * Builds the dialog for a form's option button or check box, whose kind is fixed at construction,
 * and hands its markup to the rest of the program through the shared AppState. The constructor
 * empties SelectionBuffer, lays out three line edits and two ticks, and wires OK to confirm.
 * setFields may then fill the widgets from existing values. Confirm gathers the widgets into
 * ChoiceButtonFields, stores ChoiceButtonTag's markup in SelectionBuffer and accepts, so the
 * buffer holds markup from this dialog only when confirm ran.
 */
#include "forms/ChoiceBtnFrm.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "core/AppState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ChoiceBtnFrm::ChoiceBtnFrm(ChoiceKind kind, AppState& state, QWidget* parent)
    : QDialog(parent)
    , kind_(kind)
    , state_(state)
{
    // The kind picks the window's object name and its title, and later the caption of the
    // CheckedChk tick.
    const bool radio = kind == ChoiceKind::Radio;
    setObjectName(radio ? QStringLiteral("OptionBtnFrm") : QStringLiteral("CheckBtnFrm"));
    DialogKit::prepareWindow(*this,
                             radio ? QStringLiteral("Pulsante di opzione...")
                                   : QStringLiteral("Casella di controllo..."));
    // Cleared before anything else, so a dialog closed without confirm leaves no earlier markup in
    // the buffer.
    state_.SelectionBuffer.clear();
    // Must come before the connect, because okButton_ is null until createLayout has made the
    // buttons.
    createLayout();
    connect(okButton_, &ImageButton::clicked, this, &ChoiceBtnFrm::confirm);
    // Sized first so the dialog has its final size when it is centred.
    adjustSize();
    DialogKit::centerOnScreen(*this);
}

void ChoiceBtnFrm::createLayout()
{
    const QString captions[] = {QStringLiteral("Nome controllo"), QStringLiteral("Valore"),
                                QStringLiteral("Testo visualizzato")};
    auto* fields = new QGridLayout;
    // Three caption and edit pairs fill grid rows 0 to 2, and the object names ControlTxt_0 to
    // ControlTxt_2 follow the row index.
    for (int i = 0; i < 3; ++i) {
        ControlTxt[i] = new QLineEdit(this);
        ControlTxt[i]->setObjectName(QStringLiteral("ControlTxt_%1").arg(i));
        auto* label = new QLabel(captions[i], this);
        label->setObjectName(QStringLiteral("DescLbl_%1").arg(i));
        label->setBuddy(ControlTxt[i]);
        fields->addWidget(label, i, 0);
        fields->addWidget(ControlTxt[i], i, 1);
    }
    // Only the name edit is widened, to 18 advances of 'M' in the dialog font; the shared grid
    // column then gives the other edits the same width.
    ControlTxt[0]->setMinimumWidth(fontMetrics().horizontalAdvance(u'M') * 18);

    CheckedChk = new QCheckBox(kind_ == ChoiceKind::Radio ? QStringLiteral("Selezionato")
                                                          : QStringLiteral("Spuntata"),
                               this);
    CheckedChk->setObjectName(QStringLiteral("CheckedChk"));
    // Row 3, column 1: under the edits, with no caption in column 0.
    fields->addWidget(CheckedChk, 3, 1);

    // Not in the grid: it is placed in the bottom row before OK and Cancel are added.
    InsFormChk = new QCheckBox(QStringLiteral("Inserisci Tag \"<FORM>\""), this);
    InsFormChk->setObjectName(QStringLiteral("InsFormChk"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(InsFormChk);
    const DialogKit::OkCancel pair = DialogKit::addOkCancel(*this, buttons);
    okButton_ = pair.ok;
    cancelButton_ = pair.cancel;

    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);
    // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);
    // Tab goes top to bottom through the fields, then left to right along the bottom row.
    DialogKit::chainTabOrder({ControlTxt[0], ControlTxt[1], ControlTxt[2], CheckedChk, InsFormChk,
                              okButton_, cancelButton_});
}

// Fills the widgets only. The kind stays the one given to the constructor, so fields of the other
// kind would show under this dialog's title and tick caption.
void ChoiceBtnFrm::setFields(const ChoiceButtonFields& fields)
{
    ControlTxt[0]->setText(fields.name);
    ControlTxt[1]->setText(fields.value);
    ControlTxt[2]->setText(fields.label);
    CheckedChk->setChecked(fields.checked);
    InsFormChk->setChecked(fields.wrapInForm);
}

void ChoiceBtnFrm::confirm()
{
    ChoiceButtonFields fields;
    fields.kind = kind_;
    fields.name = ControlTxt[0]->text();
    fields.value = ControlTxt[1]->text();
    fields.label = ControlTxt[2]->text();
    fields.checked = CheckedChk->isChecked();
    fields.wrapInForm = InsFormChk->isChecked();
    // The markup, wrapped in FORM lines when InsFormChk is ticked, replaces the buffer the
    // constructor emptied, and it is in place before accept.
    state_.SelectionBuffer = ChoiceButtonTag(fields);
    accept();
}
