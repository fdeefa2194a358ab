#include "app/Toolbars.h"

#include "app/Commands.h"
#include "app/EditorFrm.h"
#include "platform/Platform.h"

#include <QMenu>

void installToolbars(EditorFrm&)
{
    // The strips are empty until the toolbar buttons are built.
}

void LoadToolbarImages(EditorFrm&)
{
}

QWidget* ToolbarImage(EditorFrm& frm, const QString& array, int index)
{
    return frm.findChild<QWidget*>(array + u'_' + QString::number(index));
}

void ShowButtonMenu(EditorFrm& frm, const QString& menuName, QWidget* image)
{
    QMenu* menu = frm.commands().menu(menuName);
    if (!menu)
        return;
    const QPoint at = image ? image->mapToGlobal(QPoint(image->width(), image->height()))
                            : frm.mapToGlobal(QPoint(0, 0));
    frm.platform().popupMenu(*menu, at);
}
