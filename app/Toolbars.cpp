#include "app/Toolbars.h"

#include "kit/Commands.h"
#include "app/EditorFont.h"
#include "app/ShellWindow.h"
#include "core/AppState.h"
#include "kit/EventHook.h"
#include "kit/ImageButton.h"
#include "core/MenuTable.h"
#include "app/StatusBar.h"
#include "core/StringTable.h"
#include "platform/Platform.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <array>
#include <functional>

namespace {

// Every toolbar picture is 255 x 255 twips.
constexpr int ImageTwips = 255;

// Left edge of each editor-toolbar button within its strip (twips), by odd image index.
constexpr std::array EditorButtonLeft{120,  600,  960,  1320, 1800, 2280, 2640, 3120, 3600, 3960,
                                      4320, 4800, 5160, 5520, 6000, 6480, 6960, 7320, 7680};

QWidget* stripOf(ShellWindow& frm, const QString& array)
{
    if (array == u"Image1")
        return frm.editorStrip();
    if (array == u"Image2")
        return frm.htmlStrip();
    return frm.formStrip();
}

// Top-left corner of a button within its strip, in twips.
QPoint placeOf(const ToolbarSpec& bar, int index)
{
    const int k = (index - 1) / 2;
    if (bar.array == u"Image1")
        return {EditorButtonLeft[k], (375 - ImageTwips) / 2};
    if (bar.array == u"Image2")
        return {k % 2 == 0 ? 120 : 480, 120 + 360 * (k / 2)};
    return {120 + 360 * k, (360 - ImageTwips) / 2};
}

int pixels(int twips, int twipsPerPixel)
{
    return twips / (twipsPerPixel > 0 ? twipsPerPixel : 15);
}

// A click on the empty part of a strip.
void onEmptyClick(QWidget* strip, QEvent* event, const std::function<void()>& action)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (strip->rect().contains(at) && !strip->childAt(at))
        action();
}

void createButtons(ShellWindow& frm, const ToolbarSpec& bar)
{
    QWidget* strip = stripOf(frm, bar.array);
    const int size = pixels(ImageTwips, 15);
    for (int i = 1; i < bar.images; i += 2) {
        auto* button = new ImageButton(bar.firstBitmap + i - 1, bar.firstBitmap + i,
                                       QSize(size, size), strip);
        button->setObjectName(bar.array + u'_' + QString::number(i));
        button->setFocusPolicy(Qt::NoFocus);  // the editor keeps the focus
        const QString command = ToolbarCommand(bar.array, i);
        // Enabled exactly while its command has a handler.
        QAction* action = frm.commands().action(command);
        button->setEnabled(action->isEnabled());
        QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        QObject::connect(button, &ImageButton::clicked, &frm,
                         [&frm, command] { frm.commands().trigger(command); });
    }
}

}  // namespace

void installToolbars(ShellWindow& frm)
{
    for (const ToolbarSpec& bar : ToolbarTable())
        createButtons(frm, bar);
    installEditorFontCommands(frm);
    installStatusBar(frm);
    QWidget* strip = frm.formStrip();
    new EventHook(strip, [&frm, strip](QEvent* e) {
        onEmptyClick(strip, e, [&frm] { LoadToolbarImages(frm); });
    });
}

void LoadToolbarImages(ShellWindow& frm)
{
    const int tppX = frm.metrics().twipsPerPixelX;
    const int tppY = frm.metrics().twipsPerPixelY;
    const QSize size(pixels(ImageTwips, tppX), pixels(ImageTwips, tppY));
    for (const ToolbarSpec& bar : ToolbarTable()) {
        for (int i = 1; i < bar.images; i += 2) {
            auto* button = qobject_cast<ImageButton*>(ToolbarImage(frm, bar.array, i));
            if (!button)
                continue;
            button->setImageSize(size);
            button->setBitmaps(bar.firstBitmap + i - 1, bar.firstBitmap + i);
            button->setToolTip(StringTable::text(bar.firstString + i));
            button->setAccessibleName(button->toolTip());
            const QPoint at = placeOf(bar, i);
            button->move(pixels(at.x(), tppX), pixels(at.y(), tppY));
        }
    }
}

QWidget* ToolbarImage(ShellWindow& frm, const QString& array, int index)
{
    return frm.findChild<QWidget*>(array + u'_' + QString::number(index));
}

void ShowButtonMenu(ShellWindow& frm, const QString& menuName, QWidget* image)
{
    QMenu* menu = frm.commands().menu(menuName);
    if (!menu || !image)
        return;
    // The offset below the image's top makes up for the top strips above the HTML strip, so
    // the menu opens at the button's right edge, about level with its lower edge.
    const int shown = int(frm.editorStrip()->isVisibleTo(&frm)) +
        int(frm.formStrip()->isVisibleTo(&frm));
    const int k = shown == 2 ? 1 : shown == 1 ? 23 : 48;
    const int tppX = frm.metrics().twipsPerPixelX > 0 ? frm.metrics().twipsPerPixelX : 15;
    const int offsetTwips = (65 - k) * tppX;
    // The image's place within its strip, taken as a point of the window's client area.
    const QPoint at(image->x() + image->width(),
                    image->y() + pixels(offsetTwips, frm.metrics().twipsPerPixelY));
    frm.platform().popupMenu(*menu, frm.centralWidget()->mapToGlobal(at));
}

QWidget* ToolbarButton(ShellWindow& frm, const QString& name)
{
    QString objectName = name;
    objectName.replace(u'(', u'_').remove(u')');
    return frm.findChild<QWidget*>(objectName);
}
