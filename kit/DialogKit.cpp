/*
 * Provides the behaviour modal dialogs share: window setup, picture buttons, the keyboard handling
 * of Enter and Escape, access keys, placement on screen, focus hooks and two composite controls.
 * prepareWindow and setKeyButtons both reach the dialog's DialogKeys filter through
 * DialogKeys::of, which finds it again by its object name, so repeated calls share one filter and
 * update its confirm and cancel pointers. At the dialog's first Show that filter runs
 * giveAccessKeys. giveAccessKeys walks the window's buttons and labels, pairs a buddy-less label
 * with the field beside it through the layout helpers, and keys all captions in one
 * Mnemonics::assign call. The focus and Enter helpers attach EventHook objects to the widget they
 * watch.
 */
#include "kit/DialogKit.h"

#include "kit/ImageButton.h"
#include "core/Mnemonics.h"
#include "core/StringTable.h"

#include "kit/Bitmaps.h"
#include "kit/EventHook.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace DialogKit {

namespace {

// Presses a key button as a click would: a button that takes the focus on a click takes it
// first, so the field left behind runs its leave rules.
void press(QWidget* button)
{
    // A null or disabled button ignores the key, as it would ignore a click.
    if (!button || !button->isEnabled())
        return;
    // An ImageButton is tested first and clicked without any change of focus.
    if (auto* picture = qobject_cast<ImageButton*>(button)) {
        picture->click();
    } else if (auto* b = qobject_cast<QAbstractButton*>(button)) {
        // Only a button whose policy includes click focus takes it; otherwise the focus stays
        // where it is, as it would after a mouse click.
        if (b->focusPolicy() & Qt::ClickFocus)
            b->setFocus(Qt::OtherFocusReason);
        b->click();
    }
}

// Enter, Return and Escape of one dialog, and its access keys at the first showing. It sees
// only the keys that no control of the dialog has taken for itself.
class DialogKeys final : public QObject {
public:
    // Parented to the dialog, so it goes with it. A filter on the dialog sees a key only after the
    // focused child has left it unaccepted and it has passed up to the dialog.
    explicit DialogKeys(QDialog& dialog)
        : QObject(&dialog)
        , dialog_(dialog)
    {
        // The object name is how of() finds this filter again.
        setObjectName(QStringLiteral("DialogKeys"));
        dialog.installEventFilter(this);
    }

    // Returns the dialog's existing filter or creates one, so prepareWindow and setKeyButtons, in
    // either order, share the same filter.
    static DialogKeys& of(QDialog& dialog)
    {
        // Only direct children are searched, so the filter of a child dialog is not taken for this
        // dialog's own.
        auto* keys = dialog.findChild<QObject*>(QStringLiteral("DialogKeys"),
                                                Qt::FindDirectChildrenOnly);
        // The static cast relies on the name "DialogKeys" being given only by this class's
        // constructor.
        return keys ? *static_cast<DialogKeys*>(keys) : *new DialogKeys(dialog);
    }

    // Guarded pointers: a button deleted while the dialog lives reads as null. Return then passes
    // the key on, and Escape rejects the dialog.
    QPointer<QWidget> confirm;
    QPointer<QWidget> cancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &dialog_)
            return false;
        // Access keys are given once, at the first Show, when the controls and their captions
        // exist; later shows keep the keys already given.
        if (event->type() == QEvent::Show && !keysGiven_) {
            keysGiven_ = true;
            giveAccessKeys(dialog_);
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier other than the keypad one leaves the key to others, so keypad Enter counts
        // but Ctrl+Return or Shift+Escape does not.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused button that did not take the key (not a default button) presses
            // itself, as anywhere else.
            if (auto* b = qobject_cast<QPushButton*>(dialog_.focusWidget()); b && b != confirm)
                press(b);
            else if (confirm)
                press(confirm);
            else
                return false;
            // Accepted and filtered, so QDialog's own Return handling (its default button) does
            // not run as well.
            key->accept();
            return true;
        case Qt::Key_Escape:
            // Escape presses cancel so that its click connections run; only without one is the
            // dialog rejected directly.
            if (cancel)
                press(cancel);
            else
                dialog_.reject();
            key->accept();
            return true;
        default:
            return false;
        }
    }

private:
    QDialog& dialog_;
    bool keysGiven_ = false;
};

}  // namespace

void prepareWindow(QDialog& dialog, const QString& caption)
{
    dialog.setWindowTitle(caption);
    // Among the custom hints only the title is requested, so the title bar shows no close,
    // minimise or maximise box.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setModal(true);
    // Installs the key filter even when setKeyButtons is never called, so Escape still rejects and
    // the access keys are still given.
    DialogKeys::of(dialog);
}

void setKeyButtons(QDialog& dialog, QWidget* confirm, QWidget* cancel)
{
    DialogKeys& keys = DialogKeys::of(dialog);
    keys.confirm = confirm;
    keys.cancel = cancel;
}

ImageButton* makeButton(QWidget* parent, const QString& objectName, int pressedBitmap, int tooltip,
                        QSize size)
{
    auto* button = new ImageButton(pressedBitmap, pressedBitmap + 1, size, parent);
    button->setObjectName(objectName);
    button->setToolTip(StringTable::text(tooltip));
    return button;
}

OkCancel addOkCancel(QDialog& dialog, QBoxLayout* row, const QString& prefix)
{
    OkCancel buttons;
    // OK uses bitmaps 10 and 11 with tooltip string 31, Cancel bitmaps 12 and 13 with string 33;
    // with the default prefix they are named InitImg_1 and InitImg_3.
    buttons.ok = makeButton(&dialog, prefix + QStringLiteral("_1"), 10, 31);
    buttons.cancel = makeButton(&dialog, prefix + QStringLiteral("_3"), 12, 33);
    // The stretch goes first, so both buttons sit at the right end of the row.
    row->addStretch(1);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    // Only Cancel is wired here; what OK does is left to the caller's own connection.
    QObject::connect(buttons.cancel, &ImageButton::clicked, &dialog, &QDialog::reject);
    setKeyButtons(dialog, buttons.ok, buttons.cancel);
    return buttons;
}

namespace {

// A control that takes typed input or a choice from the keyboard and has no caption of its
// own: what a label names.
bool isField(const QWidget* w)
{
    // Tab focus is required, which leaves out display-only widgets and widgets with a NoFocus or
    // ClickFocus policy.
    return w && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractButton*>(w) &&
        !qobject_cast<const ImageButton*>(w) && (w->focusPolicy() & Qt::TabFocus);
}

// The field a layout item holds: the widget itself, its first field inside, or the first
// widget of a nested layout.
QWidget* fieldIn(QLayoutItem* item)
{
    if (!item)
        return nullptr;
    if (QWidget* w = item->widget()) {
        if (isField(w))
            return w;
        // A widget that carries its own caption ends the search, so a label never reaches past a
        // button or another label.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<ImageButton*>(w))
            return nullptr;
        // A container that is not a field itself yields its first field among all its descendants,
        // in findChildren order.
        const auto inside = w->findChildren<QWidget*>();
        for (QWidget* child : inside) {
            if (isField(child))
                return child;
        }
        return nullptr;
    }
    // For a nested layout only its first item that is not a spacer counts, searched recursively; a
    // layout of spacers only gives null.
    if (QLayout* l = item->layout()) {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* first = l->itemAt(i);
            if (!first->spacerItem())
                return fieldIn(first);
        }
    }
    return nullptr;
}

// The layout that holds `w` among `layout` and its nested layouts, and the item's index there.
QLayout* holderOf(QLayout* layout, QWidget* w, int& index)
{
    // Depth-first over the items, recursing into sub-layouts; index is set only on success and is
    // relative to the returned layout.
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) {
            index = i;
            return layout;
        }
        if (QLayout* found = holderOf(item->layout(), w, index))
            return found;
    }
    return nullptr;
}

// The field that a label stands for: the next item of its row, or the one below it.
QWidget* fieldBeside(QLabel* label)
{
    // Stays -1 when the label lies in no layout of its parent, and holder is then null.
    int index = -1;
    QLayout* holder = label->parentWidget()
        ? holderOf(label->parentWidget()->layout(), label, index)
        : nullptr;
    // In a grid the cell just after the label's span is tried first, then the one below it: a
    // one-cell label at row 2, column 0 looks at (2, 1), then at (3, 0).
    if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (QWidget* right = fieldIn(grid->itemAtPosition(row, column + columns)))
            return right;
        return fieldIn(grid->itemAtPosition(row + rows, column));
    }
    // In a form only a label in the label role gets a field, the one in its row's field role; a
    // label placed as a field or spanning the row gets none.
    if (auto* form = qobject_cast<QFormLayout*>(holder)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::LabelRole ? fieldIn(form->itemAt(row, QFormLayout::FieldRole))
                                              : nullptr;
    }
    // In a box layout the next non-spacer item decides: a stretch is skipped, but a widget or
    // nested layout without a field ends the search with null.
    if (holder) {
        for (int i = index + 1; i < holder->count(); ++i) {
            QLayoutItem* next = holder->itemAt(i);
            if (!next->spacerItem())
                return fieldIn(next);
        }
    }
    return nullptr;
}

// Captions of only punctuation or spaces, such as "..." or ":", get no access key.
bool hasLetter(const QString& text)
{
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

}  // namespace

void giveAccessKeys(QWidget& window)
{
    // Two parallel lists: owners[i] gets back the i-th keyed caption.
    QList<QWidget*> owners;
    QStringList captions;
    const auto all = window.findChildren<QWidget*>();
    for (QWidget* w : all) {
        // Widgets of another top-level window parented here, such as a child dialog, are left to
        // that window.
        if (w->window() != &window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (hasLetter(button->text())) {
                owners.append(w);
                captions.append(button->text());
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!hasLetter(label->text()) || Qt::mightBeRichText(label->text()))
                continue;
            QString caption = label->text();
            // A label that already has a buddy keeps it, and its text goes to Mnemonics::assign
            // unescaped, so an "&" already in it still marks a key.
            if (!label->buddy()) {
                // Only a plain caption: a named label shows a value the dialog may read back.
                QWidget* field = label->objectName().isEmpty() ? fieldBeside(label) : nullptr;
                if (!field)
                    continue;
                label->setBuddy(field);
                caption = Mnemonics::escaped(caption);  // a label without a buddy shows "&"
            }
            owners.append(w);
            captions.append(caption);
        }
    }
    // All captions are keyed in one call so each key is distinct across the window; the result is
    // read by index, so it has to come back in the order given.
    const QStringList keyed = Mnemonics::assign(captions);
    for (qsizetype i = 0; i < owners.size(); ++i) {
        if (auto* button = qobject_cast<QAbstractButton*>(owners[i]))
            button->setText(keyed[i]);
        else if (auto* label = qobject_cast<QLabel*>(owners[i]))
            label->setText(keyed[i]);
    }
}

namespace {

// Uses the frame geometry, title bar included, and the screen area that leaves out taskbars; with
// no screen the window stays where it is.
void placeAtScreenCentre(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace

void centerOnScreen(QWidget& window)
{
    placeAtScreenCentre(window);
    // A window already on screen has its final size, so the one placement is enough.
    if (window.isVisible())
        return;
    // The size is final only once the layout has run at the first showing.
    new EventHook(&window, [&window, placed = window.pos(), done = false](QEvent* e) mutable {
        if (done || e->type() != QEvent::Show)
            return false;
        done = true;
        if (window.pos() == placed)
            placeAtScreenCentre(window);
        return false;
    });
}

void centerOnParent(QWidget& dialog)
{
    // The owner is the parent's top-level window, so a dialog parented to an inner widget centres
    // on the whole window.
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : dialog.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = dialog.frameGeometry();
    // A hidden owner gives way to the centre of the screen.
    frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : area.center());
    // Clamped to lie within the available area: with an area 1920 pixels wide from 0 and a
    // 400-pixel frame, the left edge ends between 0 and 1520; a frame wider than the area goes to
    // the area's left edge.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    dialog.move(frame.topLeft());
}

void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
    // Each widget is placed after the one before it; a list of one widget, or of none, changes
    // nothing.
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void onFocusIn(QWidget* widget, std::function<void()> action)
{
    new EventHook(widget, [action = std::move(action)](QEvent* e) {
        // Runs on every FocusIn, whatever its reason: Tab, a click, an access key or the window
        // becoming active again.
        if (e->type() == QEvent::FocusIn)
            action();
    });
}

void onFocusOut(QWidget* widget, std::function<void()> action)
{
    new EventHook(widget, [action = std::move(action)](QEvent* e) {
        if (e->type() == QEvent::FocusOut)
            action();
    });
}

void onEnter(QWidget* widget, std::function<bool()> action)
{
    widget->setProperty("enterAction", true);
    new EventHook(widget, [action = std::move(action)](QEvent* e) {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The ShortcutOverride for Enter is passed on unchanged; only the KeyPress itself runs the
        // action.
        if (e->type() == QEvent::ShortcutOverride)
            return false;
        return action();
    });
}

void tickOnFocus(QWidget* field, QAbstractButton* option)
{
    // Only ever ticks: leaving the field keeps the option chosen.
    onFocusIn(field, [option] { option->setChecked(true); });
}

void enableWhileTicked(QAbstractButton* tick, std::initializer_list<QWidget*> widgets)
{
    // Copied into the lambda, because the initializer list lives only for this call.
    const QList<QWidget*> list(widgets);
    auto apply = [list](bool on) {
        for (QWidget* w : list)
            w->setEnabled(on);
    };
    // Applied once now, so the widgets match the tick before its first toggle.
    apply(tick->isChecked());
    // The tick is the context object, so the connection ends when the tick is destroyed.
    QObject::connect(tick, &QAbstractButton::toggled, tick, apply);
}

void selectAllOnFocus(QLineEdit* field)
{
    onFocusIn(field, [field] {
        // After the mouse press that gave the focus has placed the caret.
        QTimer::singleShot(0, field, [field] { field->selectAll(); });
    });
}

OptionGroup::OptionGroup(QObject* parent)
    : QObject(parent)
{
    // Not exclusive, because an exclusive QButtonGroup never lets its last checked button be
    // unchecked, which clear() needs; exclusivity is kept by hand below.
    group_.setExclusive(false);
    // Like any option button, a click on the chosen one keeps it chosen; only clear() empties.
    connect(&group_, &QButtonGroup::idClicked, this, [this](int id) {
        // In a non-exclusive group a click on the chosen button unticks it; this ticks it back.
        if (QAbstractButton* b = group_.button(id); b && !b->isChecked())
            b->setChecked(true);
    });
    // Fires on every toggle; only a button turning on clears the others and emits, so unticking
    // the others does not emit again.
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        for (QAbstractButton* b : group_.buttons()) {
            if (group_.id(b) != id)
                b->setChecked(false);
        }
        Q_EMIT chosenChanged(id);
    });
}

void OptionGroup::add(QAbstractButton* option, int id)
{
    // Turned off so that the group alone decides which button is chosen and clear() can untick all
    // of them.
    option->setAutoExclusive(false);
    group_.addButton(option, id);
}

int OptionGroup::chosen() const
{
    for (QAbstractButton* b : group_.buttons()) {
        if (b->isChecked())
            return group_.id(b);
    }
    return -1;
}

// Choosing the id already chosen emits nothing, since no toggle happens; an unknown id does
// nothing.
void OptionGroup::choose(int id)
{
    if (QAbstractButton* b = group_.button(id))
        b->setChecked(true);
}

void OptionGroup::clear()
{
    // Emits no chosenChanged, since only a button turning on emits.
    for (QAbstractButton* b : group_.buttons())
        b->setChecked(false);
}

PictureLabel::PictureLabel(int bitmap, QWidget* parent, QSize size)
    : QLabel(parent)
    , size_(size)
{
    setAlignment(Qt::AlignCenter);
    setBitmap(bitmap);
}

void PictureLabel::setBitmap(int bitmap)
{
    bitmap_ = bitmap;
    // An invalid size, the default, means 48 by 48 pixels.
    const QSize size = size_.isValid() ? size_ : QSize(48, 48);
    setPixmap(Bitmaps::pixmap(bitmap, size, devicePixelRatioF()));
    // The minimum size keeps the layout from shrinking the label below its picture.
    setMinimumSize(size);
}

RgbPanel::RgbPanel(QWidget* parent, int barChars)
    : QWidget(parent)
{
    static const char* const names[3] = {"RedScroll", "GreenScroll", "BluScroll"};
    static const char* const letters[3] = {"R", "G", "B"};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(letters[i]), this);
        label->setObjectName(QStringLiteral("ColorLbl_%1").arg(i));
        bars_[i] = new QScrollBar(Qt::Horizontal, this);
        bars_[i]->setObjectName(QString::fromLatin1(names[i]));
        // StrongFocus lets a bar take the focus by Tab and by click, so its letter label can act
        // as its buddy and the arrow keys move it.
        bars_[i]->setFocusPolicy(Qt::StrongFocus);
        bars_[i]->setRange(0, 255);
        // A page step of 25 is about a tenth of the 0 to 255 range.
        bars_[i]->setPageStep(25);
        bars_[i]->setSingleStep(1);
        // The width follows the font: 28 characters of 7 pixels each on average give 196 pixels.
        bars_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * barChars);
        label->setBuddy(bars_[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(bars_[i], i, 1);
        // The bar's index is captured so that one signal reports which channel moved: 0 red, 1
        // green, 2 blue.
        connect(bars_[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { Q_EMIT moved(i, v); });
    }
    // Only the bar column stretches; the letter column keeps its width.
    grid->setColumnStretch(1, 1);
}

std::array<int, 3> RgbPanel::values() const
{
    return {bars_[0]->value(), bars_[1]->value(), bars_[2]->value()};
}

}  // namespace DialogKit
