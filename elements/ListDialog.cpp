/*
 * Collects list entries one at a time: Enter in the entry field moves its text into the list, and
 * a double click or Enter on a row moves that row back into the field. OK turns the rows, in
 * order, into a UL or OL through ListText. setEntries can preload an existing list and records it
 * in opened_, which the escape guard's test compares with the current rows.
 */
#include "elements/ListDialog.h"

#include "elements/ListMarkup.h"
#include "kit/DialogKit.h"
#include "kit/EscapeGuard.h"
#include "kit/ImageButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

ListDialog::ListDialog(Platform& platform, QWidget* parent)
    : ResultDialog(parent)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Elenchi puntati e numerati"));
    createControls();
    createLayout();
    connectControls();
    // What OK builds without a choice, shown as chosen.
    TipoOpt_1->setChecked(true);
    VoceTxt->setFocus();
    // The test reports work that could be lost: rows differing from the ones the dialog opened on,
    // in content or order, or text left in the entry field. For a new list opened_ is empty, so
    // one added entry already counts.
    GuardEscape(*this, platform,
                [this] { return entries() != opened_ || !VoceTxt->text().isEmpty(); });
}

void ListDialog::createControls()
{
    TipoOpt_0 = new QRadioButton(QStringLiteral("Puntato"), this);
    TipoOpt_0->setObjectName(QStringLiteral("TipoOpt_0"));
    TipoOpt_1 = new QRadioButton(QStringLiteral("Numerato"), this);
    TipoOpt_1->setObjectName(QStringLiteral("TipoOpt_1"));

    VoceTxt = new QLineEdit(this);
    VoceTxt->setObjectName(QStringLiteral("VoceTxt"));
    VoceTxt->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    DialogKit::selectAllOnFocus(VoceTxt);

    ElencoLst = new QListWidget(this);
    ElencoLst->setObjectName(QStringLiteral("ElencoLst"));
    // A click leaves the typing in the entry field; the keyboard still reaches the list.
    ElencoLst->setFocusPolicy(Qt::TabFocus);
    ElencoLst->setMinimumHeight(fontMetrics().height() * 8);
}

void ListDialog::createLayout()
{
    auto* tipoFra = new QGroupBox(QStringLiteral("Tipo elenco: "), this);
    tipoFra->setObjectName(QStringLiteral("TipoFra"));
    auto* tipoRow = new QHBoxLayout(tipoFra);
    tipoRow->addWidget(TipoOpt_0);
    tipoRow->addWidget(TipoOpt_1);
    tipoRow->addStretch(1);

    auto* insFra = new QGroupBox(QStringLiteral("Voce da inserire: "), this);
    insFra->setObjectName(QStringLiteral("InsFra"));
    (new QVBoxLayout(insFra))->addWidget(VoceTxt);

    auto* vociFra = new QGroupBox(QStringLiteral("Voci inserite in elenco: "), this);
    vociFra->setObjectName(QStringLiteral("VociFra"));
    (new QVBoxLayout(vociFra))->addWidget(ElencoLst);

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &ListDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addWidget(tipoFra);
    main->addWidget(insFra);
    main->addWidget(vociFra);
    main->addLayout(buttons);
    // SetFixedSize holds the window at the size its contents ask for, so it cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    DialogKit::chainTabOrder(
        {VoceTxt, TipoOpt_0, TipoOpt_1, ElencoLst, okCancel.ok, okCancel.cancel});
}

void ListDialog::connectControls()
{
    DialogKit::onEnter(VoceTxt, [this] { return addEntry(); });
    connect(ElencoLst, &QListWidget::itemDoubleClicked, this, &ListDialog::takeBack);
    // Enter on an entry takes it back, as a double click does.
    DialogKit::onEnter(ElencoLst, [this] {
        takeBack(ElencoLst->currentItem());
        return true;
    });
    // Choosing a kind with the mouse hands the focus back to the entry field, so typing can go on
    // at once.
    for (QRadioButton* option : {TipoOpt_0, TipoOpt_1})
        connect(option, &QRadioButton::clicked, VoceTxt, [this] { VoceTxt->setFocus(); });
}

// Enter never reaches the dialog: it only ever adds the typed entry.
bool ListDialog::addEntry()
{
    if (!VoceTxt->text().isEmpty()) {
        ElencoLst->addItem(VoceTxt->text());
        VoceTxt->clear();
    }
    VoceTxt->setFocus();
    return true;
}

void ListDialog::takeBack(QListWidgetItem* item)
{
    // Enter on the list with no current row passes null.
    if (!item)
        return;
    // The row's text overwrites whatever was being typed. takeItem detaches the row and hands over
    // its ownership, so it is deleted here.
    VoceTxt->setText(item->text());
    delete ElencoLst->takeItem(ElencoLst->row(item));
    VoceTxt->setFocus();
}

void ListDialog::setEntries(const QStringList& entries, bool bulleted)
{
    (bulleted ? TipoOpt_0 : TipoOpt_1)->setChecked(true);
    ElencoLst->clear();
    ElencoLst->addItems(entries);
    opened_ = entries;
}

QStringList ListDialog::entries() const
{
    QStringList entries;
    // Rows are read in display order, which is the order ListText writes them.
    for (int i = 0; i < ElencoLst->count(); ++i)
        entries.append(ElencoLst->item(i)->text());
    return entries;
}

void ListDialog::confirm()
{
    // What is still in the field was meant as the last entry.
    addEntry();
    // An empty list gives ListText's empty text. The first option means bulleted; any other state
    // means numbered.
    setResultText(ListText(entries(), TipoOpt_0->isChecked()));
    accept();
}
