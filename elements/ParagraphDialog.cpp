/*
 * Offers the four paragraph alignments as radio options with a sketch of the chosen one, and on
 * OK, or on Enter in an option, writes the selection wrapped in a P element. Checking an option
 * runs choose through the button group, which keeps align_ and the sketch in step. confirm reads
 * only align_ and the selection given at construction.
 */
#include "elements/ParagraphDialog.h"

#include "elements/ParagraphMarkup.h"
#include "kit/DialogKit.h"
#include "kit/ImageButton.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

ParagraphDialog::ParagraphDialog(QString selection, QWidget* parent)
    : ResultDialog(parent)
    , selection_(std::move(selection))
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Paragrafo..."));
    build();
    // The option OK uses is the one shown.
    AlignOpt_[0]->setChecked(true);
    AlignOpt_[0]->setFocus();
}

void ParagraphDialog::build()
{
    auto* alignFra = new QGroupBox(QStringLiteral("Allineamento testo: "), this);
    alignFra->setObjectName(QStringLiteral("AlignFra"));
    auto* options = new QVBoxLayout;
    alignGroup_ = new QButtonGroup(this);
    for (int i = 0; i < ParagraphAlignCount; ++i) {
        AlignOpt_[i] = new QRadioButton(ParagraphAlignInfo(i).caption, alignFra);
        AlignOpt_[i]->setObjectName(QStringLiteral("AlignOpt_%1").arg(i));
        alignGroup_->addButton(AlignOpt_[i], i);
        options->addWidget(AlignOpt_[i]);
        // Enter on an option confirms, as OK does.
        DialogKit::onEnter(AlignOpt_[i], [this] {
            confirm();
            return true;
        });
    }
    AlignImg_ = new DialogKit::PictureLabel(ParagraphAlignInfo(0).bitmap, alignFra);
    AlignImg_->setObjectName(QStringLiteral("AlignImg"));
    auto* frameRow = new QHBoxLayout(alignFra);
    frameRow->addLayout(options);
    frameRow->addSpacing(12);
    frameRow->addWidget(AlignImg_);
    // idToggled fires for the option turned off as well as for the one turned on. Only the one
    // turned on may set align_, or the option just left could overwrite the new choice.
    connect(alignGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            choose(id);
    });

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &ParagraphDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addWidget(alignFra);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    DialogKit::chainTabOrder(
        {AlignOpt_[0], AlignOpt_[1], AlignOpt_[2], AlignOpt_[3], okCancel.ok, okCancel.cancel});
}

void ParagraphDialog::setAlign(int index)
{
    // index must be 0 to 3, since the array is not checked. Checking the option reaches choose
    // through the group, so align_ follows.
    AlignOpt_[index]->setChecked(true);
    AlignOpt_[index]->setFocus();
}

void ParagraphDialog::choose(int index)
{
    align_ = index;
    AlignImg_->setBitmap(ParagraphAlignInfo(index).bitmap);
}

void ParagraphDialog::confirm()
{
    setResultText(ParagraphTag(align_, selection_));
    accept();
}

void ParagraphDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is centred on its parent each time it is shown, after the base class has handled
    // the event.
    DialogKit::centerOnParent(*this);
}
