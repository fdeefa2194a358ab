/*
 * Builds the dialog for a form's option button or check box and returns the element's markup as
 * the dialog's result text. The kind is fixed at construction and sets the object name, the title
 * and the caption of the CheckedChk tick; the edits and the bottom row come from FormDialogParts.
 * setFields loads existing values. Confirm, wired to OK, turns the widgets back into
 * ChoiceButtonFields, sets the result text from ChoiceButtonTag and accepts.
 */
#include "forms/ChoiceButtonDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "forms/FormDialogParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ChoiceButtonDialog::ChoiceButtonDialog(ChoiceKind kind, QWidget* parent)
    : ResultDialog(parent)
    , kind_(kind)
{
    const bool radio = kind == ChoiceKind::Radio;
    setObjectName(radio ? RadioObjectName : CheckObjectName);
    DialogKit::prepareWindow(*this,
                             radio ? QStringLiteral("Pulsante di opzione...")
                                   : QStringLiteral("Casella di controllo..."));
    // Must come before the connect, because okButton_ is set only by createLayout.
    createLayout();
    connect(okButton_, &ImageButton::clicked, this, &ChoiceButtonDialog::confirm);
    adjustSize();
    DialogKit::centerOnScreen(*this);
}

void ChoiceButtonDialog::createLayout()
{
    auto* fields = new QGridLayout;
    // Fills rows 0 to 2 with edits named ControlTxt_0 to ControlTxt_2, so ControlTxt needs a slot
    // for each of the three captions.
    FormDialogParts::addLabelledEdits(*this, *fields,
                                      {QStringLiteral("Nome controllo"), QStringLiteral("Valore"),
                                       QStringLiteral("Testo visualizzato")},
                                      ControlTxt);

    CheckedChk = new QCheckBox(kind_ == ChoiceKind::Radio ? QStringLiteral("Selezionato")
                                                          : QStringLiteral("Spuntata"),
                               this);
    CheckedChk->setObjectName(QStringLiteral("CheckedChk"));
    // Row 3, below the three edit rows, in the edits' column.
    fields->addWidget(CheckedChk, 3, 1);

    // The row holds the InsFormChk tick, then OK and Cancel. The pointers are copied out so the
    // tab order and confirm can reach them.
    const FormDialogParts::FormTagRow bottom = FormDialogParts::addFormTagRow(*this);
    InsFormChk = bottom.insertForm;
    okButton_ = bottom.buttons.ok;
    cancelButton_ = bottom.buttons.cancel;

    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(bottom.row);
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder({ControlTxt[0], ControlTxt[1], ControlTxt[2], CheckedChk, InsFormChk,
                              okButton_, cancelButton_});
}

// Does not change the kind: callers build the dialog with fields.kind, as the tag editor does. A
// label of "" leaves the text edit empty.
void ChoiceButtonDialog::setFields(const ChoiceButtonFields& fields)
{
    ControlTxt[0]->setText(fields.name);
    ControlTxt[1]->setText(fields.value);
    ControlTxt[2]->setText(fields.label);
    CheckedChk->setChecked(fields.checked);
    InsFormChk->setChecked(fields.wrapInForm);
}

void ChoiceButtonDialog::confirm()
{
    ChoiceButtonFields fields;
    fields.kind = kind_;
    fields.name = ControlTxt[0]->text();
    fields.value = ControlTxt[1]->text();
    fields.label = ControlTxt[2]->text();
    fields.checked = CheckedChk->isChecked();
    fields.wrapInForm = InsFormChk->isChecked();
    // The wrapped or bare markup becomes the result text before accept, so it is in place once the
    // dialog counts as accepted.
    setResultText(ChoiceButtonTag(fields));
    accept();
}
