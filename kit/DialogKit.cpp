#include "kit/DialogKit.h"

#include "kit/ImageButton.h"
#include "core/StringTable.h"

#include "kit/Bitmaps.h"
#include "kit/EventHook.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace DialogKit {

void prepareWindow(QDialog& dialog, const QString& caption)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setModal(true);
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
    buttons.ok = makeButton(&dialog, prefix + QStringLiteral("_1"), 10, 31);
    buttons.cancel = makeButton(&dialog, prefix + QStringLiteral("_3"), 12, 33);
    row->addStretch(1);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    QObject::connect(buttons.cancel, &ImageButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

void centerOnScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void centerOnParent(QWidget& dialog)
{
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : dialog.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : area.center());
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    dialog.move(frame.topLeft());
}

void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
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
    new EventHook(widget, [action = std::move(action)](QEvent* e) {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (e->type() == QEvent::ShortcutOverride)
            return false;
        return action();
    });
}

void tickOnFocus(QWidget* field, QAbstractButton* option)
{
    onFocusIn(field, [option] { option->setChecked(true); });
}

void enableWhileTicked(QAbstractButton* tick, std::initializer_list<QWidget*> widgets)
{
    const QList<QWidget*> list(widgets);
    auto apply = [list](bool on) {
        for (QWidget* w : list)
            w->setEnabled(on);
    };
    apply(tick->isChecked());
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
    group_.setExclusive(false);
    // Like any option button, a click on the chosen one keeps it chosen; only clear() empties.
    connect(&group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (QAbstractButton* b = group_.button(id); b && !b->isChecked())
            b->setChecked(true);
    });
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

void OptionGroup::choose(int id)
{
    if (QAbstractButton* b = group_.button(id))
        b->setChecked(true);
}

void OptionGroup::clear()
{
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
    const QSize size = size_.isValid() ? size_ : QSize(48, 48);
    setPixmap(Bitmaps::pixmap(bitmap, size, devicePixelRatioF()));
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
        bars_[i]->setFocusPolicy(Qt::StrongFocus);
        bars_[i]->setRange(0, 255);
        bars_[i]->setPageStep(25);
        bars_[i]->setSingleStep(1);
        bars_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * barChars);
        grid->addWidget(label, i, 0);
        grid->addWidget(bars_[i], i, 1);
        connect(bars_[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { Q_EMIT moved(i, v); });
    }
    grid->setColumnStretch(1, 1);
}

std::array<int, 3> RgbPanel::values() const
{
    return {bars_[0]->value(), bars_[1]->value(), bars_[2]->value()};
}

}  // namespace DialogKit
