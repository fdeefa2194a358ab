/*
 * Dialog that builds a SELECT element: the kind, name and row count come from the top fields, and
 * options are typed one at a time into the value and text fields. Each Enter in the text field
 * adds an option to entries_ and to the two lists shown side by side. setFields loads an existing
 * list and records it in opened_, and unsaved() compares against that to decide whether Escape
 * needs guarding. On OK, confirm checks the name and passes SelectListText of the fields and
 * entries to setResultText.
 */
#include "forms/SelectListDialog.h"

#include "kit/DialogKit.h"
#include "kit/EscapeGuard.h"
#include "kit/ImageButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

QLineEdit* twoDigitField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // At most two characters, and the validator accepts only zero to two digits while typing.
    field->setMaxLength(2);
    field->setAlignment(Qt::AlignCenter);
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), field));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    return field;
}

}  // namespace

SelectListDialog::SelectListDialog(Platform& platform, QWidget* parent)
    : ResultDialog(parent)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Liste e Caselle combinate"));
    createControls();
    createLayout();
    connect(TipoOpt, &QButtonGroup::idClicked, this, &SelectListDialog::applyKind);
    // After a click on the checkbox, focus goes to the text field, which every option fills
    // whether or not it has a value.
    connect(NoValueChk, &QCheckBox::clicked, this, [this] { InsTxt[1]->setFocus(); });
    // Ties the value field, the value list and their labels to NoValueChk, since options added
    // without values write nothing to them.
    DialogKit::enableWhileTicked(NoValueChk, {valueLbl_, InsTxt[0], valuesLbl_, ValueLst});
    // Enter in the value field moves on; in the text field it adds the option.
    DialogKit::onEnter(InsTxt[0], [this] {
        InsTxt[1]->setFocus();
        return true;
    });
    DialogKit::onEnter(InsTxt[1], [this] {
        addOption();
        return true;
    });
    for (QListWidget* list : {ValueLst, DescLst}) {
        // A click, or the arrow keys.
        connect(list, &QListWidget::clicked, this,
                [this, list](const QModelIndex& index) { pick(list, index.row()); });
        // currentRowChanged also fires when pick moves the other list itself; the pairing_ flag
        // stops that echo.
        connect(list, &QListWidget::currentRowChanged, this,
                [this, list](int row) { pick(list, row); });
    }
    connect(okButton_, &ImageButton::clicked, this, &SelectListDialog::confirm);
    TipoOpt->button(0)->setChecked(true);
    NoValueChk->setChecked(true);
    ListaTxt[0]->setFocus();
    adjustSize();
    DialogKit::centerOnScreen(*this);
    // unsaved() is passed as the test, so Escape is guarded only while an option is typed or the
    // entries differ from those the dialog opened on.
    GuardEscape(*this, platform, [this] { return unsaved(); });
}

void SelectListDialog::createControls()
{
    TipoOpt = new QButtonGroup(this);
    const QString kinds[] = {QStringLiteral("Lista"), QStringLiteral("Casella combinata")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(kinds[i], this);
        option->setObjectName(QStringLiteral("TipoOpt_%1").arg(i));
        TipoOpt->addButton(option, i);
    }
    ListaTxt[0] = new QLineEdit(this);
    ListaTxt[0]->setObjectName(QStringLiteral("ListaTxt_0"));
    ListaTxt[0]->setMinimumWidth(fontMetrics().horizontalAdvance(u'M') * 14);
    ListaTxt[1] = twoDigitField(this, QStringLiteral("ListaTxt_1"));
    for (int i = 0; i < 2; ++i) {
        InsTxt[i] = new QLineEdit(this);
        InsTxt[i]->setObjectName(QStringLiteral("InsTxt_%1").arg(i));
    }
    ValueLst = new QListWidget(this);
    ValueLst->setObjectName(QStringLiteral("ValueLst"));
    DescLst = new QListWidget(this);
    DescLst->setObjectName(QStringLiteral("DescLst"));
    for (QListWidget* list : {ValueLst, DescLst}) {
        list->setFixedHeight(fontMetrics().height() * 8);
        list->setMinimumWidth(fontMetrics().horizontalAdvance(u'M') * 10);
    }
    NoValueChk = new QCheckBox(QStringLiteral("Inserisci \"Value\""), this);
    NoValueChk->setObjectName(QStringLiteral("NoValueChk"));
    SelectedChk = new QCheckBox(QStringLiteral("Seleziona la voce:"), this);
    SelectedChk->setObjectName(QStringLiteral("SelectedChk"));
    SelectedTxt = twoDigitField(this, QStringLiteral("SelectedTxt"));
}

void SelectListDialog::createLayout()
{
    auto* kindFra = new QGroupBox(QStringLiteral("Tipo oggetto del fomulario: "), this);
    auto* kindBox = new QVBoxLayout(kindFra);
    kindBox->addWidget(TipoOpt->button(0));
    kindBox->addWidget(TipoOpt->button(1));
    auto* nameLbl = new QLabel(QStringLiteral("Nome: "), this);
    nameLbl->setBuddy(ListaTxt[0]);
    rowsLbl_ = new QLabel(QStringLiteral("Numero di righe: "), this);
    rowsLbl_->setBuddy(ListaTxt[1]);
    auto* nameGrid = new QGridLayout;
    nameGrid->addWidget(nameLbl, 0, 0);
    nameGrid->addWidget(ListaTxt[0], 0, 1);
    nameGrid->addWidget(rowsLbl_, 1, 0);
    nameGrid->addWidget(ListaTxt[1], 1, 1, Qt::AlignLeft);
    nameGrid->setRowStretch(2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(kindFra);
    top->addLayout(nameGrid, 1);

    auto* insFra = new QGroupBox(QStringLiteral("Inserimento: "), this);
    auto* insGrid = new QGridLayout(insFra);
    valueLbl_ = new QLabel(QStringLiteral("Campo \"Value\":"), this);
    valueLbl_->setBuddy(InsTxt[0]);
    auto* textLbl = new QLabel(QStringLiteral("Stringa descrittiva:"), this);
    textLbl->setBuddy(InsTxt[1]);
    insGrid->addWidget(valueLbl_, 0, 0);
    insGrid->addWidget(InsTxt[0], 0, 1);
    insGrid->addWidget(textLbl, 1, 0);
    insGrid->addWidget(InsTxt[1], 1, 1);

    auto* listFra = new QGroupBox(QStringLiteral("Valori: "), this);
    auto* listGrid = new QGridLayout(listFra);
    valuesLbl_ = new QLabel(QStringLiteral("Valori:"), this);
    valuesLbl_->setBuddy(ValueLst);
    auto* descLbl = new QLabel(QStringLiteral("Testo in elenco:"), this);
    descLbl->setBuddy(DescLst);
    listGrid->addWidget(valuesLbl_, 0, 0);
    listGrid->addWidget(descLbl, 0, 1);
    listGrid->addWidget(ValueLst, 1, 0);
    listGrid->addWidget(DescLst, 1, 1);
    listGrid->setColumnStretch(1, 2);
    listGrid->setColumnStretch(0, 1);

    auto* options = new QHBoxLayout;
    options->addWidget(NoValueChk);
    options->addStretch(1);
    options->addWidget(SelectedChk);
    options->addWidget(SelectedTxt);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel pair = DialogKit::addOkCancel(*this, buttons,
                                                            QStringLiteral("initImg"));
    okButton_ = pair.ok;
    cancelButton_ = pair.cancel;

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(insFra);
    main->addWidget(listFra);
    main->addLayout(options);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder({TipoOpt->button(0), TipoOpt->button(1), ListaTxt[0], ListaTxt[1],
                              InsTxt[0], InsTxt[1], ValueLst, DescLst, NoValueChk, SelectedChk,
                              SelectedTxt, okButton_, cancelButton_});
}

void SelectListDialog::applyKind(int kind)
{
    // Only a list box has a visible row count. A combo box keeps the typed number, but
    // SelectListText writes no SIZE for it.
    const bool list = kind == 0;
    rowsLbl_->setEnabled(list);
    ListaTxt[1]->setEnabled(list);
    ListaTxt[0]->setFocus();
}

void SelectListDialog::addOption()
{
    const bool withValue = NoValueChk->isChecked();
    // entries_ and the widgets change together. A value goes into both only while values are on,
    // so row i of ValueLst stays entry i of values().
    entries_.add(InsTxt[0]->text(), InsTxt[1]->text(), withValue);
    if (withValue)
        ValueLst->addItem(InsTxt[0]->text());
    DescLst->addItem(InsTxt[1]->text());
    // Both fields are emptied, and focus returns to whichever field starts the next option.
    InsTxt[0]->clear();
    InsTxt[1]->clear();
    (withValue ? InsTxt[0] : InsTxt[1])->setFocus();
}

// A value or a text typed and not yet added with Enter.
bool SelectListDialog::optionTyped() const
{
    // A typed value counts only while values are entered; a typed text counts either way.
    return (NoValueChk->isChecked() && !InsTxt[0]->text().isEmpty()) ||
        !InsTxt[1]->text().isEmpty();
}

bool SelectListDialog::unsaved() const
{
    // Only typed text and the options are compared with opened_; changes to the name, rows or
    // position alone do not make the dialog unsaved.
    return optionTyped() || entries_.values() != opened_.values() ||
        entries_.texts() != opened_.texts();
}

// With "Seleziona la voce:" ticked a click pairs the two lists and gives the position; without
// it a click selects nothing.
void SelectListDialog::pick(QListWidget* list, int row)
{
    // row is -1 when a list is cleared. pairing_ is true while this call moves the other list,
    // whose currentRowChanged would otherwise call back in.
    if (pairing_ || row < 0)
        return;
    const QScopedValueRollback guard(pairing_, true);
    if (!SelectedChk->isChecked()) {
        ValueLst->clearSelection();
        DescLst->clearSelection();
        return;
    }
    QListWidget* other = list == ValueLst ? DescLst : ValueLst;
    // The value list follows the text list only while values are entered; the text list always
    // follows the value list.
    if (other != ValueLst || NoValueChk->isChecked()) {
        // For example, clicking row 3 in DescLst while ValueLst holds 2 rows gives -1, so ValueLst
        // loses its selection; clicking row 1 selects row 1 in both.
        const int paired = PairedRow(row, other->count());
        if (paired < 0)
            other->clearSelection();
        else
            other->setCurrentRow(paired);
    }
    // The clicked row, counted from 0, the same way SelectListText reads the position.
    SelectedTxt->setText(QString::number(row));
}

void SelectListDialog::setFields(const SelectListFields& fields, const SelectListEntries& entries)
{
    // click() emits idClicked, so applyKind sets the row field's state for this list's kind.
    TipoOpt->button(fields.comboBox ? 1 : 0)->click();
    ListaTxt[0]->setText(fields.name);
    ListaTxt[1]->setText(fields.rows);
    NoValueChk->setChecked(fields.withValues);
    entries_ = entries;
    // Kept apart from entries_ so that unsaved() can tell whether options were added since.
    opened_ = entries;
    ValueLst->clear();
    DescLst->clear();
    ValueLst->addItems(entries.values());
    DescLst->addItems(entries.texts());
    // This may be "-" from SelectOptionsOf, which leaves no option selected in the text built on
    // OK.
    SelectedTxt->setText(fields.position);
}

void SelectListDialog::confirm()
{
    SelectListFields fields;
    fields.comboBox = TipoOpt->checkedId() == 1;
    fields.name = ListaTxt[0]->text();
    fields.rows = ListaTxt[1]->text();
    fields.withValues = NoValueChk->isChecked();
    fields.position = SelectedTxt->text();
    if (!SelectListHasName(fields)) {
        // Nothing is lost: the options stay until a name is given or the dialog is cancelled.
        ListaTxt[0]->setFocus();
        return;
    }
    if (optionTyped())
        addOption();
    setResultText(SelectListText(fields, entries_));
    accept();
}
