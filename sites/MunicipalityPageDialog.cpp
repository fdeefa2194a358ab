/*
 * Builds the standard page dialog: three text fields, a group for font sizes 10 to 12, four option
 * boxes and two buttons, around the document given at construction. Clicks on the first three
 * boxes go through `ApplyNavigationRules`. "Inserisci" passes `fields()` and `document_` to
 * `MunicipalityStandardPage`, stores the page with `setResultText` and only then accepts.
 * `showEvent` does not reset anything, so values typed earlier stay when the same dialog object is
 * shown again.
 */
#include "sites/MunicipalityPageDialog.h"

#include "core/StringTable.h"
#include "kit/DialogKit.h"
#include "sites/SiteTemplates.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QCheckBox* Check(const QString& caption, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

MunicipalityPageDialog::MunicipalityPageDialog(QString document, QWidget* parent)
    : ResultDialog(parent)
    , document_(std::move(document))
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Crea Pagina Standard D.o.L."));
    build();
}

void MunicipalityPageDialog::build()
{
    static const char* const labels[3] = {"Titolo del documento", "KeyWords (separate da Virgole)",
                                          "Posizione \"homer\""};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        DolPagTxt_[i] = new QLineEdit(this);
        DolPagTxt_[i]->setObjectName(QStringLiteral("DolPagTxt_%1").arg(i));
        // Every field is at least 44 average characters of the dialog's font wide.
        DolPagTxt_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
        DialogKit::selectAllOnFocus(DolPagTxt_[i]);
        auto* label = new QLabel(QString::fromLatin1(labels[i]), this);
        label->setBuddy(DolPagTxt_[i]);
        fields->addWidget(label, i, 0);
        fields->addWidget(DolPagTxt_[i], i, 1);
    }
    // Only the third field starts filled, from the string table's `HomerDefault` entry.
    DolPagTxt_[2]->setText(StringTable::text(SiteText::HomerDefault));

    InsCmd_ = new QPushButton(QStringLiteral("Inserisci"), this);
    InsCmd_->setObjectName(QStringLiteral("InsCmd"));
    AnnullaCmd_ = new QPushButton(QStringLiteral("Annulla"), this);
    AnnullaCmd_->setObjectName(QStringLiteral("AnnullaCmd"));
    connect(InsCmd_, &QPushButton::clicked, this, &MunicipalityPageDialog::confirm);
    connect(AnnullaCmd_, &QPushButton::clicked, this, &QDialog::reject);
    DialogKit::setKeyButtons(*this, InsCmd_, AnnullaCmd_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(InsCmd_);
    buttons->addWidget(AnnullaCmd_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buildOptions());
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    DialogKit::chainTabOrder({DolPagTxt_[0], DolPagTxt_[1], DolPagTxt_[2], CharOpt_->button(0),
                              CharOpt_->button(1), CharOpt_->button(2), RelogoChk_, HomeChk_,
                              LinksChk_, DittaChk_, InsCmd_, AnnullaCmd_});
}

QLayout* MunicipalityPageDialog::buildOptions()
{
    auto* sizes = new QGroupBox(QStringLiteral("Dim. carattere: "), this);
    auto* sizeRow = new QHBoxLayout(sizes);
    CharOpt_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // The buttons read 10, 11 and 12 and have ids 0 to 2, which `fields()` turns back into
        // points by adding 10.
        auto* option = new QRadioButton(QString::number(10 + i), sizes);
        option->setObjectName(QStringLiteral("CharOpt_%1").arg(i));
        CharOpt_->addButton(option, i);
        sizeRow->addWidget(option);
    }
    // With 10 points chosen from the start, a button is always checked unless code clears the
    // group.
    CharOpt_->button(0)->setChecked(true);

    RelogoChk_ = Check(QStringLiteral("\"Relogo( );\""), "RelogoChk", this);
    HomeChk_ = Check(QStringLiteral("\"Home\""), "HomeChk", this);
    LinksChk_ = Check(QStringLiteral("\"Stampalinks( );\""), "LinksChk", this);
    DittaChk_ = Check(QStringLiteral("Sponsor Dol"), "DittaChk", this);
    // The sponsor box is not connected, so the footer choice does not depend on the navigation
    // rules.
    for (QCheckBox* box : {RelogoChk_, HomeChk_, LinksChk_})
        connect(box, &QCheckBox::clicked, this, &MunicipalityPageDialog::navigationClicked);

    auto* checks = new QGridLayout;
    checks->addWidget(RelogoChk_, 0, 0);
    checks->addWidget(HomeChk_, 0, 1);
    checks->addWidget(LinksChk_, 1, 0);
    checks->addWidget(DittaChk_, 1, 1);

    auto* row = new QHBoxLayout;
    row->addWidget(sizes);
    row->addSpacing(12);
    row->addLayout(checks);
    row->addStretch(1);
    return row;
}

void MunicipalityPageDialog::navigationClicked()
{
    // Reads all three boxes, including the one just clicked, and writes back only Relogo and Home.
    // Example: with Relogo and Home on, checking Links turns both off. While Links is on, a click
    // on Relogo or Home is undone at once.
    const StandardPageNavigation choice = ApplyNavigationRules(
        {RelogoChk_->isChecked(), HomeChk_->isChecked(), LinksChk_->isChecked()});
    // The two boxes' signals are blocked while code sets them.
    const QSignalBlocker relogo(RelogoChk_);
    const QSignalBlocker home(HomeChk_);
    RelogoChk_->setChecked(choice.relogo);
    HomeChk_->setChecked(choice.home);
}

StandardPageFields MunicipalityPageDialog::fields() const
{
    StandardPageFields f;
    f.title = DolPagTxt_[0]->text();
    f.keywords = DolPagTxt_[1]->text();
    f.homer = DolPagTxt_[2]->text();
    // `checkedId` is -1 when no button is checked; that becomes 0, which is 10 points.
    f.charSize = 10 + std::max(0, CharOpt_->checkedId());
    f.relogo = RelogoChk_->isChecked();
    f.home = HomeChk_->isChecked();
    f.links = LinksChk_->isChecked();
    f.sponsor = DittaChk_->isChecked();
    return f;
}

void MunicipalityPageDialog::confirm()
{
    // The page is stored before `accept()`, so it is already there when `accept()` runs.
    setResultText(MunicipalityStandardPage(fields(), document_));
    accept();
}

void MunicipalityPageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DialogKit::centerOnScreen(*this);
    DolPagTxt_[0]->setFocus();
}
