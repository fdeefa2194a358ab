/*
 * Builds a tool window holding a grid with one EntityButton per entry of PaletteButtons(). A click
 * emits entityChosen with PaletteEntity for that button's index, using the Shift state captured
 * when the mouse button was released. The window flags, the attributes and the NoFocus policy on
 * the window and its buttons keep keyboard focus in the document. The window is destroyed when
 * closed. placeAtTopRight sizes the window before placing it.
 */
#include "editing/CharacterPaletteWindow.h"

#include "editing/CharacterEntities.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A palette button that remembers the modifier keys held when the mouse button was released.
class EntityButton final : public QPushButton {
public:
    EntityButton(const QString& caption, QWidget* parent)
        : QPushButton(caption, parent)
    {
        // Clicking must not pull keyboard focus away from the document.
        setFocusPolicy(Qt::NoFocus);
    }
    // Shift held together with Ctrl or Alt does not count.
    bool shiftAlone() const { return modifiers_ == Qt::ShiftModifier; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // QPushButton emits clicked from inside its own release handler, so the modifiers are
        // stored first and the slot reads them through shiftAlone(). They are cleared afterwards,
        // so a click raised any other way reads no modifiers.
        modifiers_ = event->modifiers() &
            (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QPushButton::mouseReleaseEvent(event);
        modifiers_ = Qt::NoModifier;
    }

private:
    Qt::KeyboardModifiers modifiers_ = Qt::NoModifier;
};

}  // namespace

CharacterPaletteWindow::CharacterPaletteWindow(QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint |
                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(ObjectName);
    setWindowTitle(QStringLiteral("Caratteri"));
    // Closing deletes the window, so the owner must create a new one to show it again.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(2);
    const QList<PaletteButton>& buttons = PaletteButtons();
    const int spacing = grid->spacing();
    // Each column is two "M"s wide plus padding, whatever the caption.
    const int columnWidth = fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12;
    for (int i = 0; i < buttons.size(); ++i) {
        const PaletteButton& b = buttons[i];
        auto* button = new EntityButton(b.caption, this);
        button->setObjectName(QStringLiteral("Cmd2Cmd_%1").arg(i));
        // Narrow columns: a push button would ask for a dialog button's width.
        button->setFixedWidth(b.columnSpan == 1 ? columnWidth : 2 * columnWidth + spacing);
        grid->addWidget(button, b.row, b.column, 1, b.columnSpan);
        connect(button, &QPushButton::clicked, this,
                [this, i, button] { Q_EMIT entityChosen(PaletteEntity(i, button->shiftAlone())); });
    }
    // The window takes the layout's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void CharacterPaletteWindow::placeAtTopRight(const QWidget& owner)
{
    adjustSize();
    const QRect area = owner.frameGeometry();
    const int frameWidth = frameGeometry().width();
    // QRect::right() is left + width - 1. An owner frame at x = 100 with width 800 has right() =
    // 899; a palette 200 wide is moved to x = 700, so both right edges fall on 899.
    move(area.right() + 1 - frameWidth, area.top());
}
