/*
 * Helpers that give the program's modal dialogs the same frame, picture buttons, position and
 * keyboard order; new buttons are parented to the given widget, and the other helpers work on
 * widgets the caller already has.
 */
#include "app/DialogKit.h"

#include "app/ImageButton.h"
#include "core/StringTable.h"

#include <QBoxLayout>
#include <QDialog>
#include <QScreen>

namespace DialogKit {

void prepareWindow(QDialog& dialog, const QString& caption)
{
    dialog.setWindowTitle(caption);
    // CustomizeWindowHint with only the title hint leaves a title bar without close, minimise or
    // maximise buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setModal(true);
}

ImageButton* makeButton(QWidget* parent, const QString& objectName, int pressedBitmap,
                        int tooltip, QSize size)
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
    // Only Cancel is wired here; the caller connects OK itself.
    QObject::connect(buttons.cancel, &ImageButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

void centerOnScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    // The frame geometry is centred, so the title bar counts in the window's size.
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        // Each widget follows the one before it; fewer than two widgets leave the order unchanged.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace DialogKit
