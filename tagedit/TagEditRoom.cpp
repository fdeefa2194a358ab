/*
 * Sets up tag editing on the workbench: it binds the handlers for the tag commands, two on/off
 * options and completion, and adds the highlighter, completion and auto-close behaviours and a
 * context menu hook to the editor. Both options live in EditorTag.ini in the settings folder, are
 * read fresh on each call and default to on; each command's checked state mirrors its option.
 */
#include "tagedit/TagEditRoom.h"

#include "core/CommandNames.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "tagedit/AutoClose.h"
#include "tagedit/Completion.h"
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
const QString AutoCompleteCommand = Cmd::AutoComplete;
const QString AutoCompleteKey = QStringLiteral("Completamento");

QString optionsFile()
{
    return Settings::folder() + QStringLiteral("/EditorTag.ini");
}

// The editor's own menu with the tag commands after it.
void showContextMenu(Workbench& wb, const QPoint& globalPos)
{
    // The unique_ptr deletes the menu once popupMenu returns.
    const std::unique_ptr<QMenu> menu(wb.editor.createStandardContextMenu());
    menu->addSeparator();
    for (Cmd::Name name : {Cmd::EditTag, Cmd::MatchingTag, Cmd::SelectElement})
        menu->addAction(wb.commands.action(name));
    wb.platform.popupMenu(*menu, globalPos);
}

void hookContextMenu(Workbench& wb, QObject* target)
{
    // Returning true consumes the context menu event, so only this menu appears; any other event
    // passes on.
    new EventHook(target, [&wb](QEvent* event) {
        if (event->type() != QEvent::ContextMenu)
            return false;
        showContextMenu(wb, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    });
}

}  // namespace

namespace TagEditOptions {

namespace {

bool option(const QString& key)
{
    // A missing key reads as true, so both options start on.
    return QSettings(optionsFile(), QSettings::IniFormat).value(key, true).toBool();
}

void setOption(const QString& key, bool on)
{
    QSettings settings(optionsFile(), QSettings::IniFormat);
    settings.setValue(key, on);
}

}  // namespace

bool autoClose()
{
    return option(AutoCloseKey);
}

void setAutoClose(bool on)
{
    setOption(AutoCloseKey, on);
}

bool autoComplete()
{
    return option(AutoCompleteKey);
}

void setAutoComplete(bool on)
{
    setOption(AutoCompleteKey, on);
}

}  // namespace TagEditOptions

void installTagEditRoom(Workbench& wb)
{
    Commands& commands = wb.commands;
    commands.setHandler(Cmd::EditTag, [&wb] { EditTagAtCaret(wb); });
    commands.setHandler(Cmd::MatchingTag, [&wb] { GoToMatchingTag(wb); });
    commands.setHandler(Cmd::SelectElement, [&wb] { SelectElement(wb); });
    // The toggle flips the command's checked state and writes it to the file. The behaviours read
    // the checked state, not the file.
    commands.setHandler(AutoCloseCommand, [&wb] {
        const bool on = !wb.commands.isChecked(AutoCloseCommand);
        wb.commands.setChecked(AutoCloseCommand, on);
        TagEditOptions::setAutoClose(on);
    });
    commands.setChecked(AutoCloseCommand, TagEditOptions::autoClose());
    commands.setHandler(AutoCompleteCommand, [&wb] {
        const bool on = !wb.commands.isChecked(AutoCompleteCommand);
        wb.commands.setChecked(AutoCompleteCommand, on);
        TagEditOptions::setAutoComplete(on);
    });
    commands.setChecked(AutoCompleteCommand, TagEditOptions::autoComplete());

    new TagHighlighter(wb.editor);
    const auto autoCloseOn = [&wb] { return wb.commands.isChecked(AutoCloseCommand); };
    // Before auto-close: the open list takes Enter, Tab and Escape first.
    auto completion = std::make_unique<CompletionBehaviour>(
        wb.editor, [&wb] { return wb.commands.isChecked(AutoCompleteCommand); }, autoCloseOn);
    // The raw pointer is kept before ownership moves to the editor, so the Complete handler can
    // reach the behaviour.
    CompletionBehaviour* complete = completion.get();
    wb.editor.addBehaviour(std::move(completion));
    commands.setHandler(Cmd::Complete, [complete] { complete->showAtCaret(); });
    wb.editor.addBehaviour(std::make_unique<AutoCloseBehaviour>(wb.editor, autoCloseOn));
    // Both the editor and its viewport are hooked, so either one gets the same menu.
    hookContextMenu(wb, &wb.editor);
    hookContextMenu(wb, wb.editor.viewport());
}
