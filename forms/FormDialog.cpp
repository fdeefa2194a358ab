/*
 * Builds the dialog for an empty FORM element: a name edit in one frame, a method combo and an
 * action edit in another, then OK and Cancel. setFields loads existing values. Confirm, wired to
 * OK, sets the result text from FormTag and accepts. The combo's items are in FormMethod order
 * (None, Get, Post), so a plain cast converts between index and method in both directions.
 */
#include "forms/FormDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "forms/FormMarkup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

FormDialog::FormDialog(QWidget* parent)
    : ResultDialog(parent)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Formulario"));
    createLayout();
    connect(okButton_, &ImageButton::clicked, this, &FormDialog::confirm);
    adjustSize();
    DialogKit::centerOnScreen(*this);
}

void FormDialog::createLayout()
{
    FormTxt = new QLineEdit(this);
    FormTxt->setObjectName(QStringLiteral("FormTxt"));
    // 20 advances of 'M' in the dialog font.
    FormTxt->setMinimumWidth(fontMetrics().horizontalAdvance(u'M') * 20);
    auto* nameFra = new QGroupBox(QStringLiteral("Nome del formulario: "), this);
    (new QVBoxLayout(nameFra))->addWidget(FormTxt);

    MetodiCmb = new QComboBox(this);
    MetodiCmb->setObjectName(QStringLiteral("MetodiCmb"));
    // Index 0 is FormMethod::None, which writes no METHOD attribute.
    MetodiCmb->addItems({QStringLiteral("Nessun metodo selezionato"), QStringLiteral("GET"),
                         QStringLiteral("POST")});
    AzioneTxt = new QLineEdit(this);
    AzioneTxt->setObjectName(QStringLiteral("AzioneTxt"));
    auto* methodFra = new QGroupBox(QStringLiteral("Metodi ed azioni: "), this);
    auto* methodForm = new QFormLayout(methodFra);
    // A row with no label, so the combo spans the frame's width.
    methodForm->addRow(MetodiCmb);
    methodForm->addRow(QStringLiteral("Azione:"), AzioneTxt);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel pair = DialogKit::addOkCancel(*this, buttons,
                                                            QStringLiteral("initImg"));
    okButton_ = pair.ok;
    cancelButton_ = pair.cancel;

    auto* main = new QVBoxLayout(this);
    main->addWidget(nameFra);
    main->addWidget(methodFra);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder({FormTxt, MetodiCmb, AzioneTxt, okButton_, cancelButton_});
}

void FormDialog::setFields(const FormTagFields& fields)
{
    FormTxt->setText(fields.name);
    // Relies on the enum's values 0 to 2 matching the combo's indexes.
    MetodiCmb->setCurrentIndex(static_cast<int>(fields.method));
    AzioneTxt->setText(fields.action);
}

void FormDialog::confirm()
{
    FormTagFields fields;
    fields.name = FormTxt->text();
    // An empty name leaves FormTag to write Form1.
    fields.method = static_cast<FormMethod>(MetodiCmb->currentIndex());
    fields.action = AzioneTxt->text();
    setResultText(FormTag(fields));
    accept();
}
