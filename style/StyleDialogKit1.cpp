/*
 * Helpers shared by the style dialogs: setting up a modal window without a close box, adding the
 * two picture buttons for OK and Cancel, and centring a window on its screen. addOkCancel connects
 * only Cancel, so each dialog wires OK to its own confirm step.
 */
#include "style/StyleDialogKit1.h"

#include "app/ImageButton.h"
#include "core/StringTable.h"

#include <QBoxLayout>
#include <QDialog>
#include <QScreen>

namespace StyleDialog {

void prepareWindow(QDialog& dialog, const QString& caption)
{
    dialog.setWindowTitle(caption);
    // CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
    // maximise buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setModal(true);
}

OkCancel addOkCancel(QDialog& dialog, QBoxLayout* row)
{
    OkCancel buttons;
    // Each button gets two picture numbers and a 25x25 size; the tooltips come from the string
    // table.
    buttons.ok = new ImageButton(10, 11, QSize(25, 25), &dialog);
    buttons.ok->setObjectName(QStringLiteral("InitImg_1"));
    buttons.ok->setToolTip(StringTable::text(31));
    buttons.cancel = new ImageButton(12, 13, QSize(25, 25), &dialog);
    buttons.cancel->setObjectName(QStringLiteral("InitImg_3"));
    buttons.cancel->setToolTip(StringTable::text(33));
    row->addStretch(1);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    // Only Cancel is wired here; OK is left to the caller.
    QObject::connect(buttons.cancel, &ImageButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

void centerOnScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    // A window with no screen stays where it is.
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    // The frame geometry includes the title bar, and the available geometry leaves out the areas
    // the desktop reserves, so the whole window is centred on the usable area.
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace StyleDialog
