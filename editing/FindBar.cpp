/*
 * Builds the find bar's widgets and lays them out: the pattern and replacement combos, buttons and
 * close button go in a grid, and the five ticks and the message label go in two horizontal rows
 * below it. Nothing here searches; clicks, Enter in the combos, Escape and tick changes are only
 * re-emitted as the bar's signals. Each resize re-runs arrangeTicks, which puts the ticks and
 * message on one row or two, and heightForWidth gives the height each choice needs. Setters that
 * the controller calls block signals, so filling in options or history never looks like a user
 * edit.
 */
#include "editing/FindBar.h"

#include "kit/EventHook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Indexes into ticks_, which makeTick fills in call order, so the makeTick calls in build must
// follow this order exactly; TickCount is the number of ticks.
enum Tick { MatchCase, WholeWord, Regex, Wrap, InSelection, TickCount };

// Room the message keeps beside the ticks before they take two rows.
constexpr int MessageRoom = 170;

// Matches both the main Return key and the keypad Enter key.
bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

FindBar::FindBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(ObjectName);
    setAutoFillBackground(true);
    build();
}

QComboBox* FindBar::makeCombo(const QString& name)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(true);
    // What was typed is searched for as it stands: no completion from the drop-down.
    combo->setCompleter(nullptr);
    // NoInsert keeps Enter from adding the typed text to the list; the drop-down changes only
    // through setHistory.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    combo->setMinimumContentsLength(12);
    // Width comes from the 12-character minimum, not from the longest item in the history, so a
    // long old pattern cannot widen the bar.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return combo;
}

QPushButton* FindBar::makeButton(const QString& name, const QString& caption, const QString& tip)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    // Not auto-default: Enter is handled by the hooks on the two combos in build, not by a button.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* FindBar::makeTick(const QString& name, const QString& caption, const QString& tip)
{
    auto* tick = new QCheckBox(caption, this);
    tick->setObjectName(name);
    tick->setToolTip(tip);
    // Every tick reports through the single optionsChanged signal; the receiver reads all ticks
    // through options().
    connect(tick, &QCheckBox::toggled, this, &FindBar::optionsChanged);
    // The position in ticks_ is the Tick value, so call order matters.
    ticks_.append(tick);
    return tick;
}

void FindBar::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(4);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    outer->addLayout(grid);

    pattern_ = makeCombo(QStringLiteral("FindCmb"));
    pattern_->setToolTip(QStringLiteral("Il testo da trovare (Invio: successivo, "
                                        "Maiusc+Invio: precedente)"));
    replacement_ = makeCombo(QStringLiteral("ReplaceCmb"));
    replacement_->setToolTip(
        QStringLiteral("Il testo che prende il posto della corrispondenza. Con le espressioni "
                       "regolari \\0 è la corrispondenza intera, \\1...\\9 i suoi gruppi"));
    auto* findLabel = new QLabel(QStringLiteral("&Trova:"), this);
    findLabel->setBuddy(pattern_);
    auto* replaceLabel = new QLabel(QStringLiteral("Sostituisci &con:"), this);
    replaceLabel->setBuddy(replacement_);

    QPushButton* next = makeButton(QStringLiteral("FindNextCmd"), QStringLiteral("&Successivo"),
                                   QStringLiteral("Trova successivo (F3)"));
    QPushButton* previous = makeButton(QStringLiteral("FindPreviousCmd"),
                                       QStringLiteral("&Precedente"),
                                       QStringLiteral("Trova precedente (Maiusc+F3)"));
    QPushButton* replace = makeButton(
        QStringLiteral("ReplaceCmd"), QStringLiteral("Sost&ituisci"),
        QStringLiteral("Sostituisce la corrispondenza selezionata e trova la successiva"));
    QPushButton* replaceAll = makeButton(
        QStringLiteral("ReplaceAllCmd"), QStringLiteral("Sostituisci t&utto"),
        QStringLiteral("Sostituisce ogni corrispondenza, in un solo passo da annullare"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("CloseFindCmd"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(QStringLiteral("Chiude la barra (Esc)"));
    close->setAccessibleName(QStringLiteral("Chiudi"));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::StrongFocus);

    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(pattern_, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(previous, 0, 3);
    grid->addWidget(close, 0, 4);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replacement_, 1, 1);
    grid->addWidget(replace, 1, 2);
    grid->addWidget(replaceAll, 1, 3);
    grid->setColumnStretch(1, 1);

    makeTick(QStringLiteral("MatchCaseChk"), QStringLiteral("Maiuscole/mi&nuscole"),
             QStringLiteral("Distingue le maiuscole dalle minuscole"));
    makeTick(QStringLiteral("WholeWordChk"), QStringLiteral("Parola int&era"),
             QStringLiteral("Solo parole intere"));
    makeTick(QStringLiteral("RegexChk"), QStringLiteral("Espressione re&golare"),
             QStringLiteral("Espressione regolare (ECMAScript), cercata riga per riga; una riga "
                            "lunghissima (oltre 64 KB) è cercata a pezzi"));
    makeTick(QStringLiteral("WrapChk"), QStringLiteral("Ricomincia &dall'inizio"),
             QStringLiteral("Arrivata alla fine, la ricerca ricomincia dall'inizio (all'indietro: "
                            "dalla fine)"));
    makeTick(QStringLiteral("InSelectionChk"), QStringLiteral("Nella selezi&one"),
             QStringLiteral("Cerca e sostituisce solo nel testo selezionato quando la casella "
                            "è stata spuntata"));
    // Wrapping is on until setOptions says otherwise; setChecked here emits optionsChanged, but
    // nothing is connected to the bar yet.
    ticks_[Wrap]->setChecked(true);
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("FindMessageLbl"));
    // Ignored horizontally so a long message never widens the bar; showMessage elides it to the
    // label's width instead.
    messageLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    messageLabel_->setMinimumWidth(MessageRoom);
    // The label's width changes with the layout, so each resize elides the message again to fit.
    new EventHook(messageLabel_, [this](QEvent* e) {
        if (e->type() == QEvent::Resize)
            showMessage();
    });
    for (QHBoxLayout*& row : tickRows_) {
        row = new QHBoxLayout;
        row->setSpacing(10);
        outer->addLayout(row);
    }
    // The member starts true, and a very wide width fits one row, so without this the first
    // arrangeTicks would return early and leave both rows empty.
    oneRow_ = false;
    arrangeTicks(QWIDGETSIZE_MAX);

    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(replace, &QPushButton::clicked, this, &FindBar::replaceOne);
    connect(replaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
    // The close button does exactly what Escape does; the controller decides what closing means.
    connect(close, &QToolButton::clicked, this, &FindBar::escapePressed);
    connect(pattern_, &QComboBox::editTextChanged, this, &FindBar::patternEdited);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Fires for Escape in any child of the bar, such as the combos' line edits.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &FindBar::escapePressed);
    // Enter in the pattern finds (with Shift, backwards); in the replacement, replaces.
    new EventHook(pattern_, [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(e)))
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        // Returning true consumes the Enter, so the combo never handles it itself.
        Q_EMIT(key->modifiers() & Qt::ShiftModifier ? findPrevious() : findNext());
        return true;
    });
    new EventHook(replacement_, [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(e)))
            return false;
        Q_EMIT replaceOne();
        return true;
    });
    setTabOrder(pattern_, replacement_);
    setTabOrder(replacement_, next);
    setTabOrder(next, previous);
    setTabOrder(previous, replace);
    setTabOrder(replace, replaceAll);
    // Keyboard order: combos, then buttons, then the ticks in Tick order, and the close button
    // last.
    setTabOrder(replaceAll, ticks_[0]);
    for (int i = 1; i < TickCount; ++i)
        setTabOrder(ticks_[i - 1], ticks_[i]);
    setTabOrder(ticks_.last(), close);
}

QString FindBar::pattern() const
{
    return pattern_->currentText();
}

void FindBar::setPattern(const QString& pattern)
{
    pattern_->setEditText(pattern);
}

QString FindBar::replacement() const
{
    return replacement_->currentText();
}

FindOptions FindBar::options() const
{
    FindOptions o;
    o.matchCase = ticks_[MatchCase]->isChecked();
    o.wholeWord = ticks_[WholeWord]->isChecked();
    o.regex = ticks_[Regex]->isChecked();
    o.wrap = ticks_[Wrap]->isChecked();
    o.inSelection = ticks_[InSelection]->isChecked();
    return o;
}

void FindBar::setOptions(const FindOptions& options)
{
    const bool values[TickCount] = {options.matchCase, options.wholeWord, options.regex,
                                    options.wrap, options.inSelection};
    for (int i = 0; i < TickCount; ++i) {
        // Blocked so a programmatic change does not emit optionsChanged; the controller calls this
        // from its own handlers and would otherwise react to itself.
        const QSignalBlocker quiet(ticks_[i]);
        ticks_[i]->setChecked(values[i]);
    }
}

void FindBar::setHistory(const QStringList& patterns, const QStringList& replacements)
{
    for (const auto& [combo, items] :
         {std::pair{pattern_, &patterns}, std::pair{replacement_, &replacements}}) {
        // Blocked so clear() and addItems() do not emit editTextChanged and count as a pattern
        // edit.
        const QSignalBlocker quiet(combo);
        const QString typed = combo->currentText();
        // clear() and setCurrentIndex(-1) empty the edit text, so the typed text and caret are
        // saved first; for example "abc" with the caret at 2 comes back as "abc", caret 2.
        const int cursor = combo->lineEdit()->cursorPosition();
        combo->clear();
        combo->addItems(*items);
        // No item is selected, so the restored text stays what was typed, even when it equals an
        // entry.
        combo->setCurrentIndex(-1);
        combo->setEditText(typed);
        combo->lineEdit()->setCursorPosition(cursor);
    }
}

void FindBar::setMessage(const QString& text, bool problem)
{
    // Unchanged text and colour: no palette or eliding work.
    if (text == message_ && problem == problem_)
        return;
    message_ = text;
    problem_ = problem;
    QPalette palette = messageLabel_->palette();
    palette.setColor(QPalette::WindowText,
                     problem ? QColor(0x8B, 0x00, 0x00)
                             : this->palette().color(QPalette::WindowText));
    messageLabel_->setPalette(palette);
    showMessage();
}

void FindBar::showMessage()
{
    // The whole text stays in the tooltip when the line is too short for it.
    const int room = std::max(messageLabel_->width(), MessageRoom);
    messageLabel_->setText(messageLabel_->fontMetrics().elidedText(message_, Qt::ElideRight, room));
    messageLabel_->setToolTip(message_);
    messageLabel_->setAccessibleName(message_);
}

void FindBar::focusPattern()
{
    pattern_->setFocus(Qt::ShortcutFocusReason);
    // Selected so that typing replaces the old pattern.
    pattern_->lineEdit()->selectAll();
}

bool FindBar::ticksFitOneRow(int width) const
{
    const QMargins m = layout()->contentsMargins();
    // One row needs the margins, room for the message, and each tick's width plus spacing; with
    // margins 6 and 6, five 120-pixel ticks and spacing 10: 12 + 170 + 5 × 130 = 832, so a width
    // of 800 takes two rows.
    int needed = m.left() + m.right() + MessageRoom;
    for (const QCheckBox* tick : ticks_)
        needed += tick->sizeHint().width() + tickRows_[0]->spacing();
    return needed <= width;
}

void FindBar::arrangeTicks(int width)
{
    const bool oneRow = ticksFitOneRow(width);
    // Rebuilding only when the choice flips keeps ordinary resizes cheap.
    if (oneRow == oneRow_)
        return;
    oneRow_ = oneRow;
    for (QHBoxLayout* row : tickRows_) {
        // Deleting the layout items frees the wrappers and the stretch; the checkboxes and the
        // label remain children of the bar and are added again below.
        while (QLayoutItem* item = row->takeAt(0))
            delete item;
    }
    // Two rows: case, word and regex on the first, with a stretch after them; wrap, selection and
    // the message on the second.
    const int firstRow = oneRow ? TickCount : 3;
    for (int i = 0; i < TickCount; ++i)
        tickRows_[i < firstRow ? 0 : 1]->addWidget(ticks_[i]);
    if (!oneRow)
        tickRows_[0]->addStretch(1);
    // The message goes last on the row that holds it and takes the spare width.
    tickRows_[oneRow ? 0 : 1]->addWidget(messageLabel_, 1);
}

int FindBar::heightForWidth(int width) const
{
    const auto* outer = static_cast<const QVBoxLayout*>(layout());
    const QMargins m = outer->contentsMargins();
    // A tick row is as tall as its tallest tick or the message label.
    int row = messageLabel_->sizeHint().height();
    for (const QCheckBox* tick : ticks_)
        row = std::max(row, tick->sizeHint().height());
    // Item 0 of the outer layout is the grid of combos and buttons.
    const int grid = outer->itemAt(0)->sizeHint().height();
    const int rows = ticksFitOneRow(width) ? 1 : 2;
    // With margins 4 and 4, a grid of 60, spacing 4 and rows of 20: one row gives 8 + 60 + 24 =
    // 92, two rows give 116.
    return m.top() + m.bottom() + grid + rows * (outer->spacing() + row);
}

QSize FindBar::sizeHint() const
{
    const int width = layout()->sizeHint().width();
    // The height matches the tick rows the layout's preferred width would take.
    return {width, heightForWidth(width)};
}

QSize FindBar::minimumSizeHint() const
{
    return layout()->minimumSize();
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape that reaches the bar itself; the shortcut set in build covers its children.
        Q_EMIT escapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // After the base handler, so width() is already the new width.
    arrangeTicks(width());
}
