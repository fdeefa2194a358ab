#include "app/Toolbars.h"

#include "app/Commands.h"
#include "app/EditorFont.h"
#include "app/EditorFrm.h"
#include "app/EventHook.h"
#include "app/ImageButton.h"
#include "app/MenuTable.h"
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

// The editor toolbar: left edge within its strip (twips) and the command each button runs.
struct EditorButton {
    int index;  // odd image index
    int left;
    const char* command;
};

constexpr std::array EditorButtons{
    EditorButton{1, 120, "mnuFileEnd"},    EditorButton{3, 600, "mnuFileApri"},
    EditorButton{5, 960, "Image1(5)"},     EditorButton{7, 1320, "mnuFileSalva"},
    EditorButton{9, 1800, "Image1(9)"},    EditorButton{11, 2280, "mnuMSIE"},
    EditorButton{13, 2640, "mnuNavigator"}, EditorButton{15, 3120, "Image1(15)"},
    EditorButton{17, 3600, "EditMnu(0)"},  EditorButton{19, 3960, "EditMnu(1)"},
    EditorButton{21, 4320, "EditMnu(2)"},  EditorButton{23, 4800, "Image1(23)"},
    EditorButton{25, 5160, "Image1(25)"},  EditorButton{27, 5520, "Image1(27)"},
    EditorButton{29, 6000, "Image1(29)"},  EditorButton{31, 6480, "Image1(31)"},
    EditorButton{33, 6960, "mnuCmdForm"},  EditorButton{35, 7320, "mnuAbt"},
    EditorButton{37, 7680, "mnuHelp"},
};

// The three image arrays: their strip, pictures and tooltips.
struct Toolbar {
    const char* array;
    int images;        // image indices 0 .. images - 1
    int firstBitmap;   // image i shows bitmap firstBitmap + i
    int firstString;   // odd image i carries tooltip string firstString + i
    QWidget* (EditorFrm::*strip)() const;
};

const std::array<Toolbar, 3> Toolbars{{
    {"Image1", 38, 1200, 2200, &EditorFrm::editorStrip},
    {"Image2", 40, 1100, 2100, &EditorFrm::htmlStrip},
    {"Image3", 12, 1300, 2300, &EditorFrm::formStrip},
}};

QString toolbarName(const Toolbar& bar)
{
    return QString::fromLatin1(bar.array);
}

// The command a button runs: the editor toolbar's from its table, the others by their name.
QString commandOf(const Toolbar& bar, int index)
{
    if (toolbarName(bar) == QStringLiteral("Image1")) {
        for (const EditorButton& b : EditorButtons) {
            if (b.index == index)
                return QString::fromLatin1(b.command);
        }
    }
    return ArrayName(toolbarName(bar), index);
}

// Top-left corner of a button within its strip, in twips.
QPoint placeOf(const Toolbar& bar, int index)
{
    const QString name = toolbarName(bar);
    if (name == QStringLiteral("Image1")) {
        for (const EditorButton& b : EditorButtons) {
            if (b.index == index)
                return {b.left, (375 - ImageTwips) / 2};
        }
    }
    const int k = (index - 1) / 2;
    if (name == QStringLiteral("Image2"))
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

void createButtons(EditorFrm& frm, const Toolbar& bar)
{
    QWidget* strip = (frm.*bar.strip)();
    const int size = pixels(ImageTwips, 15);
    for (int i = 1; i < bar.images; i += 2) {
        auto* button = new ImageButton(bar.firstBitmap + i - 1, bar.firstBitmap + i,
                                       QSize(size, size), strip);
        button->setObjectName(toolbarName(bar) + u'_' + QString::number(i));
        button->setFocusPolicy(Qt::NoFocus);  // the editor keeps the focus
        const QString command = commandOf(bar, i);
        // Enabled exactly while its command has a handler.
        QAction* action = frm.commands().ensureAction(command);
        button->setEnabled(action->isEnabled());
        QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        QObject::connect(button, &ImageButton::clicked, &frm,
                         [&frm, command] { frm.commands().trigger(command); });
        // The button's own name runs the same command, for tests and other windows.
        const QString alias = ArrayName(toolbarName(bar), i);
        if (alias != command) {
            frm.commands().setHandler(alias, [&frm, command] { frm.commands().trigger(command); });
        }
    }
}

} // namespace

void installToolbars(EditorFrm& frm)
{
    for (const Toolbar& bar : Toolbars)
        createButtons(frm, bar);
    installEditorFontCommands(frm);
    installStatusBar(frm);
    QWidget* strip = frm.formStrip();
    new EventHook(strip, [&frm, strip](QEvent* e) {
        onEmptyClick(strip, e, [&frm] { LoadToolbarImages(frm); });
    });
}

void LoadToolbarImages(EditorFrm& frm)
{
    const int tppX = frm.state().TwipsPerPixelX;
    const int tppY = frm.state().TwipsPerPixelY;
    const QSize size(pixels(ImageTwips, tppX), pixels(ImageTwips, tppY));
    for (const Toolbar& bar : Toolbars) {
        for (int i = 1; i < bar.images; i += 2) {
            auto* button = qobject_cast<ImageButton*>(ToolbarImage(frm, toolbarName(bar), i));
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

QWidget* ToolbarImage(EditorFrm& frm, const QString& array, int index)
{
    return frm.findChild<QWidget*>(array + u'_' + QString::number(index));
}

void ShowButtonMenu(EditorFrm& frm, const QString& menuName, QWidget* image)
{
    QMenu* menu = frm.commands().menu(menuName);
    if (!menu || !image)
        return;
    // The offset below the image's top makes up for the top strips above the HTML strip, so
    // the menu opens at the button's right edge, about level with its lower edge.
    const int shown = int(frm.editorStrip()->isVisibleTo(&frm)) +
                      int(frm.formStrip()->isVisibleTo(&frm));
    const int k = shown == 2 ? 1 : shown == 1 ? 23 : 48;
    const int tppX = frm.state().TwipsPerPixelX > 0 ? frm.state().TwipsPerPixelX : 15;
    const int offsetTwips = (65 - k) * tppX;
    // The image's place within its strip, taken as a point of the window's client area.
    const QPoint at(image->x() + image->width(),
                    image->y() + pixels(offsetTwips, frm.state().TwipsPerPixelY));
    frm.platform().popupMenu(*menu, frm.centralWidget()->mapToGlobal(at));
}
