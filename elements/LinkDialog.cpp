/*
 * Builds the link dialog's widgets and keeps them in step with the chosen kind and target. Toggles
 * of the two button groups reach chooseKind and chooseTarget, which store kind_ and target_ and
 * enable, retitle, refill or clear widgets from the LinkKindInfo and LinkTargetInfo rows. confirm
 * reads kind_, target_ and the widget texts into LinkFields and sets LinkTag's output as the
 * result text before accepting. build must run before the constructor checks the first buttons,
 * because those checks fire the slots that touch the other widgets.
 */
#include "elements/LinkDialog.h"

#include "elements/AnchorScan.h"
#include "kit/FileDialogs.h"
#include "kit/DialogKit.h"
#include "kit/ImageButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* makeField(QWidget* parent, const char* name, int chars)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // Width comes from the average character width, e.g. 48 characters for the address field.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * chars);
    DialogKit::selectAllOnFocus(field);
    return field;
}

}  // namespace

LinkDialog::LinkDialog(Platform& platform, QString selection,
                       std::function<QStringList()> anchorNames, QWidget* parent)
    : ResultDialog(parent)
    , platform_(platform)
    , selection_(std::move(selection))
    , anchorNames_(std::move(anchorNames))
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Inserisci collegamento..."));
    build();
    LinkTxt_->setFocus();
    // Each choice applies its row, as a click would.
    LinksOpt_[0]->setChecked(true);
    TargetOpt_[0]->setChecked(true);
}

QGroupBox* LinkDialog::buildKinds()
{
    auto* linksFra = new QGroupBox(QStringLiteral("Tipo documento del link: "), this);
    linksFra->setObjectName(QStringLiteral("LinksFra"));
    auto* grid = new QGridLayout(linksFra);
    kindGroup_ = new QButtonGroup(this);
    for (int i = 0; i < LinkKindCount; ++i) {
        LinksOpt_[i] = new QRadioButton(LinkKindInfo(LinkKind(i)).caption, linksFra);
        LinksOpt_[i]->setObjectName(QStringLiteral("LinksOpt_%1").arg(i));
        // The button id is the enum index, which the toggle slot casts back to a LinkKind.
        kindGroup_->addButton(LinksOpt_[i], i);
        grid->addWidget(LinksOpt_[i], i, 0);
    }
    AncoreCmb_ = new QComboBox(linksFra);
    AncoreCmb_->setObjectName(QStringLiteral("AncoreCmb"));
    AncoreCmb_->setEditable(true);
    // Typed names are not added to the list; the edit text is read as it stands.
    AncoreCmb_->setInsertPolicy(QComboBox::NoInsert);
    AncoreCmb_->setMinimumContentsLength(20);
    SfogliaCmd_ = new QPushButton(QStringLiteral("Sfoglia..."), linksFra);
    SfogliaCmd_->setObjectName(QStringLiteral("SfogliaCmd"));
    // With auto-default off, Enter while the button has focus does not press it instead of the
    // dialog's default.
    SfogliaCmd_->setAutoDefault(false);
    PathChk_ = new QCheckBox(QStringLiteral("Percorso"), linksFra);
    PathChk_->setObjectName(QStringLiteral("PathChk"));
    ParametriLbl_ = new QLabel(QStringLiteral("Nome funzione:"), linksFra);
    ParametriLbl_->setObjectName(QStringLiteral("ParametriLbl"));
    ParamFncTxt_ = makeField(linksFra, "ParamFncTxt", 16);
    ParametriLbl_->setBuddy(ParamFncTxt_);

    // Rows 2 to 4 of the second column put the anchor list, browse row and function row beside the
    // third, fourth and fifth kind buttons.
    grid->addWidget(AncoreCmb_, 2, 1, 1, 2);
    grid->addWidget(SfogliaCmd_, 3, 1);
    grid->addWidget(PathChk_, 3, 2);
    auto* functionRow = new QHBoxLayout;
    functionRow->addWidget(ParametriLbl_);
    functionRow->addWidget(ParamFncTxt_, 1);
    grid->addLayout(functionRow, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    // idToggled fires for the button turning off as well; only the one turning on acts, so each
    // change runs chooseKind once.
    connect(kindGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            chooseKind(LinkKind(id));
    });
    connect(SfogliaCmd_, &QPushButton::clicked, this, &LinkDialog::browse);
    return linksFra;
}

QGroupBox* LinkDialog::buildTargets()
{
    auto* targetFra = new QGroupBox(QStringLiteral("Frame di destinazione: "), this);
    targetFra->setObjectName(QStringLiteral("TargetFra"));
    auto* grid = new QGridLayout(targetFra);
    targetGroup_ = new QButtonGroup(this);
    for (int i = 0; i < LinkTargetCount; ++i) {
        TargetOpt_[i] = new QRadioButton(LinkTargetInfo(LinkTarget(i)).caption, targetFra);
        TargetOpt_[i]->setObjectName(QStringLiteral("TargetOpt_%1").arg(i));
        targetGroup_->addButton(TargetOpt_[i], i);
        grid->addWidget(TargetOpt_[i], i, 0);
    }
    FrameTxt_ = makeField(targetFra, "FrameTxt", 20);
    grid->addWidget(FrameTxt_, 2, 1);
    grid->setColumnStretch(1, 1);
    // Typing a frame name is the way to name a frame; passing through the field is not.
    connect(FrameTxt_, &QLineEdit::textEdited, this, [this] {
        if (target_ != LinkTarget::Named)
            TargetOpt_[2]->setChecked(true);
    });
    connect(targetGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            chooseTarget(LinkTarget(id));
    });
    return targetFra;
}

void LinkDialog::build()
{
    QGroupBox* kinds = buildKinds();
    DocFra_ = new QGroupBox(this);
    DocFra_->setObjectName(QStringLiteral("DocFra"));
    LinkTxt_ = makeField(DocFra_, "LinkTxt", 48);
    (new QVBoxLayout(DocFra_))->addWidget(LinkTxt_);
    QGroupBox* targets = buildTargets();

    auto* buttons = new QHBoxLayout;
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &LinkDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addWidget(kinds);
    main->addWidget(DocFra_);
    main->addWidget(targets);
    main->addLayout(buttons);
    // The dialog takes the size of its contents and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);
    // Lists five kind and three target buttons by index, so it assumes those counts.
    DialogKit::chainTabOrder({LinksOpt_[0], LinksOpt_[1], LinksOpt_[2], LinksOpt_[3], LinksOpt_[4],
                              AncoreCmb_, SfogliaCmd_, PathChk_, ParamFncTxt_, LinkTxt_,
                              TargetOpt_[0], TargetOpt_[1], TargetOpt_[2], FrameTxt_, okCancel.ok,
                              okCancel.cancel});
}

void LinkDialog::chooseKind(LinkKind kind)
{
    kind_ = kind;
    const LinkKindRow row = LinkKindInfo(kind);
    DocFra_->setTitle(row.docCaption);
    LinkTxt_->setEnabled(row.linkEnabled);
    AncoreCmb_->setEnabled(row.anchorsEnabled);
    SfogliaCmd_->setEnabled(row.browseEnabled);
    PathChk_->setEnabled(row.browseEnabled);
    ParamFncTxt_->setEnabled(row.functionEnabled);
    ParametriLbl_->setEnabled(row.functionEnabled);
    // The list is refilled each time the anchor kind is chosen, so names added to the document
    // since appear.
    if (row.anchorsEnabled)
        fillAnchors();
    // A row asking for no focus change leaves focus where it was.
    if (row.focus == LinkFocus::Link)
        LinkTxt_->setFocus();
    else if (row.focus == LinkFocus::Function)
        ParamFncTxt_->setFocus();
}

// The names the document holds, read afresh at every choice of the anchor kind.
void LinkDialog::fillAnchors()
{
    const AnchorChoice choice = AnchorChoiceFor(anchorNames_());
    // Clearing the combo also clears its edit text, so the shown text is saved first and put back
    // when the document has no names.
    const QString shown = AncoreCmb_->currentText();
    AncoreCmb_->clear();
    AncoreCmb_->addItems(choice.entries);
    AncoreCmb_->setEditText(choice.setText ? choice.text : shown);
}

void LinkDialog::chooseTarget(LinkTarget target)
{
    target_ = target;
    // The field stays editable, so that typing into it names a frame.
    if (!LinkTargetInfo(target).frameEditable)
        FrameTxt_->clear();
}

void LinkDialog::browse()
{
    // The check box decides whether the chooser returns a full path or the name alone.
    const ResultForm form = PathChk_->isChecked() ? ResultForm::FullPath : ResultForm::NameAlone;
    const QString chosen = ChooseFile(platform_, LinkBrowseFilters(), LinkBrowseDefaultName,
                                      LinkBrowseDefaultExtension, form, this, QString());
    if (!chosen.isEmpty())  // cancelled: the typed address stays
        LinkTxt_->setText(chosen);
}

void LinkDialog::setFields(const LinkFields& fields)
{
    // Checking the buttons runs chooseKind and chooseTarget, which may clear the frame or reset
    // the anchor text; the texts are set after them so they survive.
    LinksOpt_[int(fields.kind)]->setChecked(true);
    TargetOpt_[int(fields.target)]->setChecked(true);
    LinkTxt_->setText(fields.link);
    AncoreCmb_->setEditText(fields.anchor);
    ParamFncTxt_->setText(fields.function);
    FrameTxt_->setText(fields.frame);
}

LinkFields LinkDialog::fields() const
{
    // Kind and target come from the members the slots store, and the anchor from the combo's edit
    // text.
    return {kind_,   LinkTxt_->text(), AncoreCmb_->currentText(), ParamFncTxt_->text(),
            target_, FrameTxt_->text()};
}

void LinkDialog::confirm()
{
    // The selection becomes the link's content.
    setResultText(LinkTag(fields(), selection_));
    accept();
}

void LinkDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centered after the base show, once the dialog has its size.
    DialogKit::centerOnParent(*this);
}
