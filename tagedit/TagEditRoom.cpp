#include "tagedit/TagEditRoom.h"

#include "core/CommandNames.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "tagedit/AutoClose.h"
#include "tagedit/TagEditCommands.h"
#include "tagedit/TagHighlighter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <memory>

namespace {

const QString AutoCloseCommand = Cmd::AutoClose;
const QString AutoCloseKey = QStringLiteral("AutoChiusura");

QString optionsFile()
{
    return Settings::folder() + QStringLiteral("/EditorTag.ini");
}

// The editor's own menu with the tag commands after it.
void showContextMenu(Workbench& wb, const QPoint& globalPos)
{
    const std::unique_ptr<QMenu> menu(wb.editor.createStandardContextMenu());
    menu->addSeparator();
    for (Cmd::Name name : {Cmd::EditTag, Cmd::MatchingTag, Cmd::SelectElement})
        menu->addAction(wb.commands.action(name));
    wb.platform.popupMenu(*menu, globalPos);
}

void hookContextMenu(Workbench& wb, QObject* target)
{
    new EventHook(target, [&wb](QEvent* event) {
        if (event->type() != QEvent::ContextMenu)
            return false;
        showContextMenu(wb, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    });
}

}  // namespace

namespace TagEditOptions {

bool autoClose()
{
    return QSettings(optionsFile(), QSettings::IniFormat).value(AutoCloseKey, true).toBool();
}

void setAutoClose(bool on)
{
    QSettings settings(optionsFile(), QSettings::IniFormat);
    settings.setValue(AutoCloseKey, on);
}

}  // namespace TagEditOptions

void installTagEditRoom(Workbench& wb)
{
    Commands& commands = wb.commands;
    commands.setHandler(Cmd::EditTag, [&wb] { EditTagAtCaret(wb); });
    commands.setHandler(Cmd::MatchingTag, [&wb] { GoToMatchingTag(wb); });
    commands.setHandler(Cmd::SelectElement, [&wb] { SelectElement(wb); });
    commands.setHandler(AutoCloseCommand, [&wb] {
        const bool on = !wb.commands.isChecked(AutoCloseCommand);
        wb.commands.setChecked(AutoCloseCommand, on);
        TagEditOptions::setAutoClose(on);
    });
    commands.setChecked(AutoCloseCommand, TagEditOptions::autoClose());

    new TagHighlighter(wb.editor);
    wb.editor.addBehaviour(std::make_unique<AutoCloseBehaviour>(
        wb.editor, [&wb] { return wb.commands.isChecked(AutoCloseCommand); }));
    hookContextMenu(wb, &wb.editor);
    hookContextMenu(wb, wb.editor.viewport());
}
