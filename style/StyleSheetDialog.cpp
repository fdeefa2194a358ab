/*
 * Builds style rules for the page. The user moves system fonts from FontsLst into the page's list
 * SelectLst, previews them in SampleLbl at a size shown in MisuraFontLbl, and selects tags in
 * TagLst. Each press of InsTagCmd turns the page fonts, the selected tags and the size into one
 * rule: the rule goes into StyleRules, its tags are listed in TagsOkLst and removed from TagLst.
 * The constructor creates the controls, lays them out, connects them and fills the lists, in that
 * order. On OK any rules are written into the document as a style block that becomes the result,
 * and a non-empty page list replaces state.WebFonts.
 */
#include "style/StyleSheetDialog.h"

#include "kit/FontSteps.h"
#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "core/AppState.h"
#include "core/StringTable.h"
#include "platform/Platform.h"
#include "style/StyleSheetMarkup.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Odd index, pressed bitmap, tooltip string of the six buttons.
struct ButtonSpec {
    // Odd numbers 1 to 11; the number appears in the object name cmdImg_N and is the one passed to
    // cmdImg() throughout the dialog.
    int index;
    int bitmap;
    int tooltip;
};
// As connected below: 1 adds a font, 3 removes one, 5 is OK, 7 is Cancel, 9 enlarges the sample
// and 11 shrinks it.
constexpr std::array<ButtonSpec, 6> Buttons{
    {{1, 16, 37}, {3, 18, 39}, {5, 10, 31}, {7, 12, 33}, {9, 20, 41}, {11, 22, 43}}};

QListWidget* makeList(QWidget* parent, const char* name, bool sorted)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // A sorted list reorders entries as they are added; SelectLst is created unsorted so that the
    // order in which fonts are added is the order of the page's font list.
    list->setSortingEnabled(sorted);
    return list;
}

QStringList entries(const QListWidget* list)
{
    // The texts are collected in list order, which for SelectLst is the font order written into
    // the rules and into WebFonts.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

}  // namespace

StyleSheetDialog::StyleSheetDialog(AppState& state, Platform& platform, QString document,
                                   QWidget* parent)
    : ResultDialog(parent)
    , state_(state)
    , platform_(platform)
    , document_(std::move(document))
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Stile pagina"));
    // This one has a close box; closing with it is Cancel (QDialog::closeEvent rejects).
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    createControls();
    createLayout();
    connectControls();
    fillLists();
}

void StyleSheetDialog::createControls()
{
    FontsLst = makeList(this, "FontsLst", true);
    SelectLst = makeList(this, "SelectLst", false);
    TagLst = makeList(this, "TagLst", true);
    // Several tags can be selected at once and go into a single rule; TagsOkLst only displays
    // results and allows no selection.
    TagLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TagsOkLst = makeList(this, "TagsOkLst", true);
    TagsOkLst->setSelectionMode(QAbstractItemView::NoSelection);

    createSample();

    MisuraFontLbl = new QLabel(this);
    MisuraFontLbl->setObjectName(QStringLiteral("MisuraFontLbl"));
    // Room for a size such as "00,00".
    MisuraFontLbl->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00,00")));

    InsTagCmd = new QPushButton(QStringLiteral("Inserisci e configura TAG"), this);
    InsTagCmd->setObjectName(QStringLiteral("InsTagCmd"));
    // Not auto-default, so Enter while this button has focus does not run it.
    InsTagCmd->setAutoDefault(false);

    for (const ButtonSpec& b : Buttons) {
        // Each button's slot is its number halved and rounded down: for example, 7 goes into slot
        // 3, so the six buttons fill slots 0 to 5.
        cmdImg_[b.index / 2] = DialogKit::makeButton(this, QStringLiteral("cmdImg_%1").arg(b.index),
                                                     b.bitmap, b.tooltip);
    }
}

QWidget* StyleSheetDialog::createFontsFrame()
{
    auto* fontsFra = new QGroupBox(QStringLiteral("Fonts presenti sul sistema: "), this);
    fontsFra->setObjectName(QStringLiteral("FontsFra"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(cmdImg(1));
    arrows->addWidget(cmdImg(3));
    arrows->addStretch();
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(QStringLiteral("Dimensione (punti):"), fontsFra));
    sizeRow->addWidget(MisuraFontLbl);
    sizeRow->addStretch();
    sizeRow->addWidget(cmdImg(9));
    sizeRow->addWidget(cmdImg(11));
    auto* fontsGrid = new QGridLayout(fontsFra);
    fontsGrid->addWidget(new QLabel(QStringLiteral("Disponibili:"), fontsFra), 0, 0);
    fontsGrid->addWidget(new QLabel(QStringLiteral("Scelti per la pagina:"), fontsFra), 0, 2);
    fontsGrid->addWidget(FontsLst, 1, 0);
    fontsGrid->addLayout(arrows, 1, 1);
    fontsGrid->addWidget(SelectLst, 1, 2);
    fontsGrid->addWidget(SampleLbl, 2, 0, 1, 3);
    fontsGrid->addLayout(sizeRow, 3, 0, 1, 3);
    fontsGrid->setColumnStretch(0, 1);
    fontsGrid->setColumnStretch(2, 1);
    return fontsFra;
}

QLayout* StyleSheetDialog::createTagsRow()
{
    auto* sceltaTags = new QGroupBox(QStringLiteral("Tags cui applicare Fonts:"), this);
    sceltaTags->setObjectName(QStringLiteral("SceltaTags"));
    auto* tagsBox = new QVBoxLayout(sceltaTags);
    tagsBox->addWidget(TagLst);
    tagsBox->addWidget(InsTagCmd);
    auto* tagsOkFra = new QGroupBox(QStringLiteral("Tags configurati: "), this);
    tagsOkFra->setObjectName(QStringLiteral("TagsOKFra"));
    (new QVBoxLayout(tagsOkFra))->addWidget(TagsOkLst);
    auto* tagsRow = new QHBoxLayout;
    tagsRow->addWidget(sceltaTags, 1);
    tagsRow->addWidget(tagsOkFra, 1);
    return tagsRow;
}

void StyleSheetDialog::createSample()
{
    SampleLbl = new QLabel(QStringLiteral("Esempio font"), this);
    SampleLbl->setObjectName(QStringLiteral("SampleLbl"));
    SampleLbl->setAlignment(Qt::AlignCenter);
    SampleLbl->setFrameShape(QFrame::StyledPanel);
    SampleLbl->setFrameShadow(QFrame::Sunken);
    SampleLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SampleLbl->setBackgroundRole(QPalette::Base);
    SampleLbl->setAutoFillBackground(true);
    QFont sample;
    // The sample prefers MS Sans Serif and falls back to the application font's family.
    sample.setFamilies({QStringLiteral("MS Sans Serif"), QApplication::font().family()});
    // The starting size is what showSampleSize first shows and what the size buttons grow or
    // shrink from.
    sample.setPointSizeF(13.5);
    SampleLbl->setFont(sample);
    // Room for the largest sample, so the dialog does not jump while the size changes.
    QFont largest = sample;
    largest.setPointSizeF(25.0);
    SampleLbl->setFixedHeight(QFontMetrics(largest).height() + 12);
}

void StyleSheetDialog::createLayout()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImg(5));
    buttons->addWidget(cmdImg(7));

    auto* main = new QVBoxLayout(this);
    main->addWidget(createFontsFrame());
    main->addLayout(createTagsRow());
    main->addLayout(buttons);
    // The list sizes are set here, before fillLists() adds any entries.
    sizeLists();
    DialogKit::chainTabOrder({FontsLst, cmdImg(1), cmdImg(3), SelectLst, cmdImg(9), cmdImg(11),
                              TagLst, InsTagCmd, TagsOkLst, cmdImg(5), cmdImg(7)});
}

void StyleSheetDialog::sizeLists()
{
    // The lists are still empty when this runs, so the first row gives no positive hint and the
    // row height falls back to the font height plus 2: for example, 13 gives rows of 15 and font
    // lists at least 15 * 8 + 4 = 124 pixels high.
    const int row = FontsLst->sizeHintForRow(0) > 0 ? FontsLst->sizeHintForRow(0)
                                                    : fontMetrics().height() + 2;
    FontsLst->setMinimumHeight(row * 8 + 4);
    SelectLst->setMinimumHeight(row * 8 + 4);
    // Every tag in view at once, so a group can be picked without scrolling.
    TagLst->setMinimumHeight(row * StyleDialogTags().size() + 2 * TagLst->frameWidth() + 2);
    // The configured list is as tall as the tag list, so the two boxes line up.
    TagsOkLst->setMinimumHeight(TagLst->minimumHeight());
    // The available list is wide enough for "Times New Roman MMM", and the page list takes the
    // same width.
    FontsLst->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("Times New Roman MMM")));
    SelectLst->setMinimumWidth(FontsLst->minimumWidth());
}

void StyleSheetDialog::connectControls()
{
    for (QListWidget* list : {FontsLst, SelectLst}) {
        // A click previews the clicked font even if it was already current.
        connect(list, &QListWidget::itemClicked, this, &StyleSheetDialog::showSample);
        connect(list, &QListWidget::currentItemChanged, this,
                [this](QListWidgetItem* item, QListWidgetItem* previous) {
                    // A list that takes the focus gets a first current entry nobody chose:
                    // the sample keeps its text until an entry is really picked.
                    if (item && (previous || item->isSelected()))
                        showSample(item);
                });
        // Keyboard and other selection changes preview the current entry, but only while it is
        // selected.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (QListWidgetItem* item = list->currentItem(); item && item->isSelected())
                showSample(item);
        });
    }
    // Double clicks mirror the arrow buttons: in the available list they add, in the page list
    // they remove.
    connect(FontsLst, &QListWidget::itemDoubleClicked, this, &StyleSheetDialog::addFont);
    connect(SelectLst, &QListWidget::itemDoubleClicked, this, &StyleSheetDialog::removeFont);
    connect(cmdImg(1), &ImageButton::clicked, this, &StyleSheetDialog::addFont);
    connect(cmdImg(3), &ImageButton::clicked, this, &StyleSheetDialog::removeFont);
    connect(cmdImg(5), &ImageButton::clicked, this, &StyleSheetDialog::confirm);
    connect(cmdImg(7), &ImageButton::clicked, this, &StyleSheetDialog::reject);
    // Button 9 enlarges the sample and 11 shrinks it; each then refreshes the size label.
    connect(cmdImg(9), &ImageButton::clicked, this, [this] { resizeSample(true); });
    connect(cmdImg(11), &ImageButton::clicked, this, [this] { resizeSample(false); });
    DialogKit::setKeyButtons(*this, cmdImg(5), cmdImg(7));
    // Enter on a font does what a double click does.
    DialogKit::onEnter(FontsLst, [this] {
        addFont();
        return true;
    });
    DialogKit::onEnter(SelectLst, [this] {
        removeFont();
        return true;
    });
    connect(InsTagCmd, &QPushButton::clicked, this, &StyleSheetDialog::configureTags);
}

void StyleSheetDialog::fillLists()
{
    // The system font names are added to a sorted list, so they appear in alphabetical order.
    FontsLst->addItems(state_.TrueTypeFontNames);
    TagLst->addItems(StyleDialogTags());
    // Shows the starting size of the sample before anything is changed.
    showSampleSize();
    // Rules start empty each time the lists are filled; none are read from the document.
    StyleRules.clear();
    // The page list starts from the program-wide choice, in its stored order.
    SelectLst->addItems(state_.WebFonts);
    SampleLbl->setText(QStringLiteral("Esempio font"));
}

void StyleSheetDialog::showSample(QListWidgetItem* item)
{
    // currentItemChanged can pass a null item when a list loses its current entry.
    if (!item)
        return;
    QFont font = SampleLbl->font();
    // Only the family changes, so the size set with the size buttons stays.
    font.setFamilies({item->text()});
    SampleLbl->setFont(font);
    SampleLbl->setText(item->text());
}

void StyleSheetDialog::addFont()
{
    const QList<QListWidgetItem*> chosen = FontsLst->selectedItems();
    // Only the first selected entry is added, and it is copied: the system list keeps it.
    if (!chosen.isEmpty())
        SelectLst->addItem(chosen.first()->text());
}

void StyleSheetDialog::removeFont()
{
    const QList<QListWidgetItem*> chosen = SelectLst->selectedItems();
    // takeItem removes the entry from the list and returns it, so the item has to be deleted here.
    if (!chosen.isEmpty())
        delete SelectLst->takeItem(SelectLst->row(chosen.first()));
}

void StyleSheetDialog::resizeSample(bool larger)
{
    if (larger)
        GrowFont(SampleLbl);
    else
        ShrinkFont(SampleLbl);
    showSampleSize();
}

void StyleSheetDialog::showSampleSize()
{
    // The size is formatted with the default locale, and this same text later becomes the rule's
    // size.
    MisuraFontLbl->setText(PointSizeText(SampleLbl->font().pointSizeF(), QLocale()));
}

void StyleSheetDialog::configureTags()
{
    StyleRuleFields fields;
    fields.fonts = entries(SelectLst);
    for (int i = 0; i < TagLst->count(); ++i) {
        if (TagLst->item(i)->isSelected())
            fields.tags.append(TagLst->item(i)->text());
    }
    // The size comes from the label text as displayed, in the locale's format.
    fields.size = MisuraFontLbl->text();
    // A non-empty problem text is shown as a critical message and nothing is added.
    const QString problem = StyleRuleProblem(fields);
    if (!problem.isEmpty()) {
        platform_.messageBox(this, QStringLiteral("Attenzione"), problem, Platform::Icon::Critical,
                             Platform::Buttons::Ok);
        return;
    }
    // The tags are listed as configured and the rule appended, in that order, so TagsOkLst and
    // StyleRules keep the same order.
    TagsOkLst->addItem(StyleRuleTags(fields));
    StyleRules.append(StyleRule(fields));
    // Deleting the selected items removes them from TagLst, so each tag can be placed in only one
    // rule.
    qDeleteAll(TagLst->selectedItems());
}

void StyleSheetDialog::confirm()
{
    if (!StyleRules.isEmpty()) {
        // WriteStyleBlock returns no text when the page has no </HEAD>; the message says so, no
        // result text is set, and the dialog is still accepted.
        if (const auto text = WriteStyleBlock(document_, StyleRules)) {
            setResultText(*text);
        } else {
            platform_.messageBox(this, QStringLiteral("Testo da sistemare"),
                                 QStringLiteral("La pagina non contiene il tag </HEAD>: lo stile "
                                                "non è stato inserito."),
                                 Platform::Icon::Exclamation, Platform::Buttons::Ok);
        }
    }
    // An emptied page list leaves state.WebFonts as it was; otherwise the list replaces it in the
    // order shown, whether or not any rules were made.
    if (SelectLst->count() > 0)
        state_.WebFonts = entries(SelectLst);
    accept();
}
