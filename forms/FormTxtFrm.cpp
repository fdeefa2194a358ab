/*
 * Dialog for one text-type form control. The kind chosen among four radio buttons decides, through
 * RuleForTextFieldKind, which of the size, count and text fields can be used and what they are
 * called, and through TextFieldEvents, which events the combo offers. The constructor starts on
 * kind 0, and setFields can then load an existing control. On OK everything is gathered into a
 * TextFieldFields, turned into markup by TextFieldTag and left in the shared SelectionBuffer.
 */
#include "forms/FormTxtFrm.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "core/AppState.h"
#include "forms/TextFieldMarkup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

FormTxtFrm::FormTxtFrm(AppState& state, QWidget* parent)
    : QDialog(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("FormTxtFrm"));
    DialogKit::prepareWindow(*this, QStringLiteral("Campi testo..."));
    // Emptied first, because confirm is the only step here that fills the buffer; a cancelled
    // dialog leaves it empty.
    state_.SelectionBuffer.clear();
    createLayout();
    connect(TipoOpt, &QButtonGroup::idClicked, this, &FormTxtFrm::applyKind);
    connect(EventiCmb, &QComboBox::currentIndexChanged, this, &FormTxtFrm::applyEvent);
    connect(okButton_, &ImageButton::clicked, this, &FormTxtFrm::confirm);
    // setChecked does not emit idClicked, so applyKind is called by hand to set the captions, the
    // enabled fields and the event list for kind 0.
    TipoOpt->button(0)->setChecked(true);
    applyKind(0);
    adjustSize();
    DialogKit::centerOnScreen(*this);
}

void FormTxtFrm::createLayout()
{
    const QString kinds[] = {QStringLiteral("Casella di Testo"), QStringLiteral("Area di Testo"),
                             QStringLiteral("Casella \"Password\""),
                             QStringLiteral("Campo \"nascosto\"")};
    auto* kindFra = new QGroupBox(QStringLiteral("Tipo casella da inserire:"), this);
    auto* kindGrid = new QGridLayout(kindFra);
    TipoOpt = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(kinds[i], kindFra);
        option->setObjectName(QStringLiteral("TipoOpt_%1").arg(i));
        TipoOpt->addButton(option, i);
        // Two columns filled top to bottom: kinds 0 and 1 in the first column, 2 and 3 in the
        // second.
        kindGrid->addWidget(option, i % 2, i / 2);
    }

    const QString captions[] = {QStringLiteral("Nome controllo"), QStringLiteral("Dimensioni"),
                                QStringLiteral("Numero di Caratteri"),
                                QStringLiteral("Testo (facoltativo)")};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        ControlTxt[i] = new QLineEdit(this);
        ControlTxt[i]->setObjectName(QStringLiteral("ControlTxt_%1").arg(i));
        DescLbl[i] = new QLabel(captions[i], this);
        DescLbl[i]->setObjectName(QStringLiteral("DescLbl_%1").arg(i));
        DescLbl[i]->setBuddy(ControlTxt[i]);
        fields->addWidget(DescLbl[i], i, 0);
        fields->addWidget(ControlTxt[i], i, 1);
    }
    ControlTxt[0]->setMinimumWidth(fontMetrics().horizontalAdvance(u'M') * 18);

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

    InsFormChk = new QCheckBox(QStringLiteral("Inserisci Tag \"<FORM>\""), this);
    InsFormChk->setObjectName(QStringLiteral("InsFormChk"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(InsFormChk);
    const DialogKit::OkCancel pair = DialogKit::addOkCancel(*this, buttons);
    okButton_ = pair.ok;
    cancelButton_ = pair.cancel;

    auto* main = new QVBoxLayout(this);
    main->addWidget(kindFra);
    main->addLayout(fields);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder({TipoOpt->button(0), TipoOpt->button(1), TipoOpt->button(2),
                              TipoOpt->button(3), ControlTxt[0], ControlTxt[1], ControlTxt[2],
                              ControlTxt[3], EventiCmb, EventoTxt, InsFormChk, okButton_,
                              cancelButton_});
}

void FormTxtFrm::applyKind(int kind)
{
    const auto k = static_cast<TextFieldKind>(kind);
    const TextFieldKindRule rule = RuleForTextFieldKind(k);
    // Only the captions of the size and count fields change with the kind; the name field is
    // always usable.
    DescLbl[1]->setText(rule.sizeLabel);
    DescLbl[2]->setText(rule.countLabel);
    const bool enabled[] = {rule.sizeEnabled, rule.countEnabled, rule.textEnabled};
    // Fields 1 to 3 map onto the rule's three flags in order. A disabled field is emptied so that
    // confirm never picks up text typed under an earlier kind.
    for (int i = 1; i < 4; ++i) {
        DescLbl[i]->setEnabled(enabled[i - 1]);
        ControlTxt[i]->setEnabled(enabled[i - 1]);
        if (!enabled[i - 1])
            ControlTxt[i]->clear();
    }
    {
        // Clearing and refilling would otherwise emit currentIndexChanged several times; with
        // signals blocked, applyEvent runs once below on the final index.
        const QSignalBlocker quiet(EventiCmb);
        EventiCmb->clear();
        EventiCmb->addItems(TextFieldEvents(k));
        EventiCmb->setCurrentIndex(0);
    }
    applyEvent();
}

// The function field is only editable while an event is chosen.
void FormTxtFrm::applyEvent()
{
    // Index 0 counts as no event, and so does -1 on an empty combo; the function text is dropped
    // so it cannot outlive its event.
    const bool none = EventiCmb->currentIndex() <= 0;
    if (none)
        EventoTxt->clear();
    EventoTxt->setReadOnly(none);
}

void FormTxtFrm::setFields(const TextFieldFields& fields)
{
    // click() emits idClicked, so applyKind resets the enabled fields and the event list before
    // any value is written. The isEnabled checks and findText below rely on that order.
    TipoOpt->button(static_cast<int>(fields.kind))->click();
    for (int i = 0; i < 4; ++i) {
        const QString values[] = {fields.name, fields.size, fields.count, fields.text};
        if (ControlTxt[i]->isEnabled())
            ControlTxt[i]->setText(values[i]);
    }
    // findText gives -1 for an event this kind does not offer. Both -1 and index 0 leave no event
    // and an empty function.
    const int event = EventiCmb->findText(fields.event);
    EventiCmb->setCurrentIndex(event > 0 ? event : 0);
    EventoTxt->setText(event > 0 ? fields.function : QString());
    InsFormChk->setChecked(fields.wrapInForm);
}

void FormTxtFrm::confirm()
{
    TextFieldFields fields;
    fields.kind = static_cast<TextFieldKind>(TipoOpt->checkedId());
    fields.name = ControlTxt[0]->text();
    fields.size = ControlTxt[1]->text();
    fields.count = ControlTxt[2]->text();
    fields.text = ControlTxt[3]->text();
    // With index 0, fields.event stays empty, and the function field has already been cleared by
    // applyEvent.
    if (EventiCmb->currentIndex() > 0)
        fields.event = EventiCmb->currentText();
    fields.function = EventoTxt->text();
    fields.wrapInForm = InsFormChk->isChecked();
    state_.SelectionBuffer = TextFieldTag(fields);
    accept();
}
