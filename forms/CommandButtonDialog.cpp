/*
 * Builds the command-button dialog from four kind options, three labelled edits and a bottom row
 * with the FORM tick, OK and Cancel. Picking a kind runs applyKind, which uses RuleForButtonKind
 * to enable or disable the name and function edits and to relabel the function row. setFields
 * selects the kind by clicking its option, so applyKind runs before the texts are filled. Confirm
 * reads the checked id back as a ButtonKind, sets the result text from CommandButtonTag and
 * accepts.
 */
#include "forms/CommandButtonDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "forms/FormDialogParts.h"
#include "forms/FormMarkup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CommandButtonDialog::CommandButtonDialog(QWidget* parent)
    : ResultDialog(parent)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Pulsante di comando..."));
    createLayout();
    // idClicked fires on a click, including the click() from setFields, but not on setChecked.
    connect(TipoOpt, &QButtonGroup::idClicked, this, &CommandButtonDialog::applyKind);
    connect(okButton_, &ImageButton::clicked, this, &CommandButtonDialog::confirm);
    // setChecked emits no idClicked, so applyKind is called by hand to set up the fields for the
    // standard kind.
    TipoOpt->button(0)->setChecked(true);
    applyKind(0);
    adjustSize();
    DialogKit::centerOnScreen(*this);
}

void CommandButtonDialog::createLayout()
{
    // Four options in four rows make a single column; the ids 0 to 3 match ButtonKind's values.
    QGroupBox* kindFra = FormDialogParts::addKindOptions(
        *this, QStringLiteral("Tipo comando da inserire:"),
        {QStringLiteral("Pulsante standard"), QStringLiteral("Pulsante invio E-mail"),
         QStringLiteral("Pulsante \"Submit\""), QStringLiteral("Pulsante \"Reset\"")},
        4, TipoOpt);

    auto* fields = new QGridLayout;
    FormDialogParts::addLabelledEdits(*this, *fields,
                                      {QStringLiteral("Nome controllo"),
                                       QStringLiteral("Testo visualizzato"),
                                       QStringLiteral("Funzione da eseguire")},
                                      ControlTxt, DescLbl);
    // Both captions that applyKind can set. "Funzione da eseguire" is also the caption submit and
    // reset get.
    FormDialogParts::reserveCaptions(DescLbl[2],
                                     {RuleForButtonKind(ButtonKind::Standard).functionLabel,
                                      RuleForButtonKind(ButtonKind::Mail).functionLabel});

    const FormDialogParts::FormTagRow bottom = FormDialogParts::addFormTagRow(*this);
    InsFormChk = bottom.insertForm;
    okButton_ = bottom.buttons.ok;
    cancelButton_ = bottom.buttons.cancel;

    auto* main = new QVBoxLayout(this);
    main->addWidget(kindFra);
    main->addLayout(fields);
    main->addLayout(bottom.row);
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder({TipoOpt->button(0), TipoOpt->button(1), TipoOpt->button(2),
                              TipoOpt->button(3), ControlTxt[0], ControlTxt[1], ControlTxt[2],
                              InsFormChk, okButton_, cancelButton_});
}

void CommandButtonDialog::applyKind(int kind)
{
    // kind is the group's id, 0 to 3, which casts straight to ButtonKind.
    const ButtonKindRule rule = RuleForButtonKind(static_cast<ButtonKind>(kind));
    // The name is cleared on every kind change, even between two kinds that both keep it enabled.
    ControlTxt[0]->clear();
    ControlTxt[0]->setEnabled(rule.nameEnabled);
    DescLbl[0]->setEnabled(rule.nameEnabled);
    DescLbl[2]->setText(rule.functionLabel);
    DescLbl[2]->setEnabled(rule.functionEnabled);
    ControlTxt[2]->setEnabled(rule.functionEnabled);
    // The function text survives a switch between standard and mail, but it is cleared for submit
    // and reset, whose markup has no handler.
    if (!rule.functionEnabled)
        ControlTxt[2]->clear();
}

void CommandButtonDialog::setFields(const CommandButtonFields& fields)
{
    // Uses click() rather than setChecked so that applyKind runs now. applyKind clears the name
    // and sometimes the function, so the texts must be set after it.
    TipoOpt->button(static_cast<int>(fields.kind))->click();
    ControlTxt[0]->setText(fields.name);
    ControlTxt[1]->setText(fields.caption);
    ControlTxt[2]->setText(fields.function);
    InsFormChk->setChecked(fields.wrapInForm);
}

void CommandButtonDialog::confirm()
{
    CommandButtonFields fields;
    // checkedId is the id from addKindOptions, in ButtonKind order. With no option checked it
    // would be -1, but the constructor checks one.
    fields.kind = static_cast<ButtonKind>(TipoOpt->checkedId());
    // A disabled name edit was cleared by applyKind, so submit and reset pass an empty name, which
    // CommandButtonTag drops anyway.
    fields.name = ControlTxt[0]->text();
    fields.caption = ControlTxt[1]->text();
    fields.function = ControlTxt[2]->text();
    fields.wrapInForm = InsFormChk->isChecked();
    setResultText(CommandButtonTag(fields));
    accept();
}
