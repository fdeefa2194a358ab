/*
 * Shows a dialog for a form's text field and turns its choices into markup. The kind buttons drive
 * everything else: `applyKind` relabels, enables or clears the three value edits from
 * `RuleForTextFieldKind`, refills the event list from `TextFieldEvents`, then calls `applyEvent`
 * to lock or free the function edit. `setFields` loads an existing field through the same path by
 * clicking a kind button. `confirm` gathers the widgets into `TextFieldFields`, stores
 * `TextFieldTag` as the result text and accepts.
 */
#include "forms/TextFieldDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "forms/FormDialogParts.h"
#include "forms/TextFieldMarkup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TextFieldDialog::TextFieldDialog(QWidget* parent)
    : ResultDialog(parent)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Campi testo..."));
    createLayout();
    // The connections are made after `createLayout`, because the widget pointers only exist from
    // then on.
    connect(TipoOpt, &QButtonGroup::idClicked, this, &TextFieldDialog::applyKind);
    connect(EventiCmb, &QComboBox::currentIndexChanged, this, &TextFieldDialog::applyEvent);
    connect(okButton_, &ImageButton::clicked, this, &TextFieldDialog::confirm);
    // `setChecked` does not emit `idClicked`, so the first kind is applied by calling
    // `applyKind(0)` directly.
    TipoOpt->button(0)->setChecked(true);
    applyKind(0);
    // The size is settled before centring, so the window is placed by its real size.
    adjustSize();
    DialogKit::centerOnScreen(*this);
}

void TextFieldDialog::createLayout()
{
    QGroupBox* kindFra = FormDialogParts::addKindOptions(
        *this, QStringLiteral("Tipo casella da inserire:"),
        {QStringLiteral("Casella di Testo"), QStringLiteral("Area di Testo"),
         QStringLiteral("Casella \"Password\""), QStringLiteral("Campo \"nascosto\"")},
        2, TipoOpt);

    auto* fields = new QGridLayout;
    FormDialogParts::addLabelledEdits(
        *this, *fields,
        {QStringLiteral("Nome controllo"), QStringLiteral("Dimensioni"),
         QStringLiteral("Numero di Caratteri"), QStringLiteral("Testo (facoltativo)")},
        ControlTxt, DescLbl);
    // Password and hidden fields reuse the text box captions, so these two kinds give every
    // caption `applyKind` can set on `DescLbl[1]` and `DescLbl[2]`.
    const TextFieldKindRule box = RuleForTextFieldKind(TextFieldKind::TextBox);
    const TextFieldKindRule area = RuleForTextFieldKind(TextFieldKind::TextArea);
    FormDialogParts::reserveCaptions(DescLbl[1], {box.sizeLabel, area.sizeLabel});
    FormDialogParts::reserveCaptions(DescLbl[2], {box.countLabel, area.countLabel});

    EventiCmb = new QComboBox(this);
    EventiCmb->setObjectName(QStringLiteral("EventiCmb"));
    EventoTxt = new QLineEdit(this);
    EventoTxt->setObjectName(QStringLiteral("EventoTxt"));
    auto* eventLbl = new QLabel(QStringLiteral("Evento (facoltativo)"), this);
    eventLbl->setBuddy(EventiCmb);
    auto* functionLbl = new QLabel(QStringLiteral("Funzione (facoltativa)"), this);
    functionLbl->setBuddy(EventoTxt);
    fields->addWidget(eventLbl, 4, 0);
    fields->addWidget(EventiCmb, 4, 1);
    fields->addWidget(functionLbl, 5, 0);
    fields->addWidget(EventoTxt, 5, 1);

    const FormDialogParts::FormTagRow bottom = FormDialogParts::addFormTagRow(*this);
    InsFormChk = bottom.insertForm;
    okButton_ = bottom.buttons.ok;
    cancelButton_ = bottom.buttons.cancel;

    auto* main = new QVBoxLayout(this);
    main->addWidget(kindFra);
    main->addLayout(fields);
    main->addLayout(bottom.row);
    // With a fixed size constraint the window follows the layout, so relabelling resizes the
    // dialog instead of leaving it loose.
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder({TipoOpt->button(0), TipoOpt->button(1), TipoOpt->button(2),
                              TipoOpt->button(3), ControlTxt[0], ControlTxt[1], ControlTxt[2],
                              ControlTxt[3], EventiCmb, EventoTxt, InsFormChk, okButton_,
                              cancelButton_});
}

// `kind` is a button id, 0 to 3, in the order of `TextFieldKind`. Index 0, the name, is always
// editable. Indexes 1 to 3 (size, count, text) follow the rule. For example, a password box keeps
// size, but disables and clears count and text, so `confirm` cannot send stale values.
void TextFieldDialog::applyKind(int kind)
{
    const auto k = static_cast<TextFieldKind>(kind);
    const TextFieldKindRule rule = RuleForTextFieldKind(k);
    DescLbl[1]->setText(rule.sizeLabel);
    DescLbl[2]->setText(rule.countLabel);
    const bool enabled[] = {rule.sizeEnabled, rule.countEnabled, rule.textEnabled};
    for (int i = 1; i < 4; ++i) {
        DescLbl[i]->setEnabled(enabled[i - 1]);
        ControlTxt[i]->setEnabled(enabled[i - 1]);
        if (!enabled[i - 1])
            ControlTxt[i]->clear();
    }
    {
        // Clearing and refilling would emit `currentIndexChanged` several times. It is blocked
        // here, and `applyEvent` then runs once.
        const QSignalBlocker quiet(EventiCmb);
        EventiCmb->clear();
        EventiCmb->addItems(TextFieldEvents(k));
        EventiCmb->setCurrentIndex(0);
    }
    applyEvent();
}

// The function field is only editable while an event is chosen.
void TextFieldDialog::applyEvent()
{
    // A negative index (an empty list) counts as no event, the same as the first entry.
    const bool none = EventiCmb->currentIndex() <= 0;
    if (none)
        EventoTxt->clear();
    EventoTxt->setReadOnly(none);
}

void TextFieldDialog::setFields(const TextFieldFields& fields)
{
    // `click()` emits `idClicked`, so `applyKind` enables, disables and clears the edits before
    // any text is set. Values for disabled edits are dropped.
    TipoOpt->button(static_cast<int>(fields.kind))->click();
    for (int i = 0; i < 4; ++i) {
        const QString values[] = {fields.name, fields.size, fields.count, fields.text};
        if (ControlTxt[i]->isEnabled())
            ControlTxt[i]->setText(values[i]);
    }
    // `findText` gives -1 when the event is not offered. That case, like the first entry, selects
    // no event and discards the function.
    const int event = EventiCmb->findText(fields.event);
    EventiCmb->setCurrentIndex(event > 0 ? event : 0);
    EventoTxt->setText(event > 0 ? fields.function : QString());
    InsFormChk->setChecked(fields.wrapInForm);
}

void TextFieldDialog::confirm()
{
    TextFieldFields fields;
    fields.kind = static_cast<TextFieldKind>(TipoOpt->checkedId());
    fields.name = ControlTxt[0]->text();
    fields.size = ControlTxt[1]->text();
    fields.count = ControlTxt[2]->text();
    fields.text = ControlTxt[3]->text();
    // With no event chosen, `event` stays empty. The function edit was cleared by `applyEvent` in
    // that case.
    if (EventiCmb->currentIndex() > 0)
        fields.event = EventiCmb->currentText();
    fields.function = EventoTxt->text();
    fields.wrapInForm = InsFormChk->isChecked();
    setResultText(TextFieldTag(fields));
    accept();
}
