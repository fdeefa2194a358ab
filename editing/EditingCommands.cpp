/*
 * Registers the handlers of the HTML toolbar, its popup menus and the Edit menu on the workbench's
 * command table, then hands the remaining editing commands to the other installers. Every handler
 * shown captures the workbench by reference, so the workbench must outlive the command table that
 * holds them. Tag commands go through wrapWith, which either replaces the selection or surrounds
 * each of its pieces. Case changes and paragraph formatting go through transformEach, so each such
 * command is one undo step.
 */
#include "editing/EditingCommands.h"

#include "core/CommandNames.h"
#include "kit/Clipboard.h"
#include "kit/Commands.h"
#include "kit/Workbench.h"
#include "kit/EditorText.h"
#include "core/MenuTable.h"
#include "kit/EditorOps.h"
#include "core/TextOps.h"
#include "editing/FindController.h"
#include "editing/GoToLine.h"
#include "editing/HtmlCommands.h"
#include "editing/LineCommands.h"
#include "editing/TextTools.h"
#include "editing/ViewCommands.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <utility>

namespace {

// Transforms each piece of the selection in place, as one undo step.
void transformEach(Workbench& wb, const std::function<QString(const QString&)>& transform)
{
    TransformSelection(&wb.editor, transform);
}

// `extra` reaches the tag builder unchanged; the e-mail command passes the typed address in it for
// a "mailto" wrap.
void wrapWith(Workbench& wb, const QString& kind, const QString& extra = {})
{
    // A line break or a rule takes the place of the selection; the tags wrap each piece.
    if (WrapReplacesSelection(kind)) {
        InsertAtSelection(&wb.editor, WrapSelection(kind, QString(), extra));
        return;
    }
    // Only the tags are written: the pieces are never read.
    SurroundSelection(&wb.editor, [&](bool empty) {
        WrapTags tags = WrapTagsFor(kind, empty, extra);
        return std::make_pair(std::move(tags.before), std::move(tags.after));
    });
}

void changeCase(Workbench& wb, LetterCase to)
{
    transformEach(wb, [to](const QString& piece) { return ChangeCase(piece, to); });
}

void formatParagraph(Workbench& wb)
{
    transformEach(wb, [](const QString& piece) { return FormatParagraph(piece); });
}

// A cancelled box (no answer) or an empty answer leaves the page untouched; otherwise the address
// wraps the selection as a "mailto" tag.
void emailAddress(Workbench& wb)
{
    const std::optional<QString> answer = wb.platform.inputBox(wb.dialogParent, EmailPromptText(),
                                                               EmailPromptTitle(), QString());
    if (!answer || answer->isEmpty())
        return;
    wrapWith(wb, QStringLiteral("mailto"), *answer);
}

struct PopupButton {
    Cmd::Name button;
    const char* menu;  // the popup menu it opens
};

// Each toolbar button opens the popup menu whose name stands beside it; the names are turned into
// QString with fromLatin1 when the handlers are installed.
constexpr PopupButton PopupButtons[] = {
    {Cmd::CaseMenu, "mnuCase"}, {Cmd::ParagraphMenu, "mnuPara"},  {Cmd::QuoteMenu, "MnuCitazione"},
    {Cmd::RuleMenu, "mnuRule"}, {Cmd::JavaScriptMenu, "mnuJava"}, {Cmd::ColorMenu, "mnuColore"},
};

void installHtmlToolbar(Workbench& wb)
{
    Commands& c = wb.commands;
    for (const WrapCommand& w : WrapCommands()) {
        // The kind, and below the menu and button names, are copied into each handler by value
        // because the loop variables end with the loop, while the handlers are called later.
        const QString kind = w.kind;
        c.setHandler(w.command, [&wb, kind] { wrapWith(wb, kind); });
    }
    for (const PopupButton& b : PopupButtons) {
        const QString menu = QString::fromLatin1(b.menu);
        const QString button = b.button;
        c.setHandler(button, [&wb, menu, button] { wb.showButtonMenu(menu, button); });
    }
    c.setHandler(Cmd::Email, [&wb] { emailAddress(wb); });
}

void installPopupItems(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(Cmd::UpperCase, [&wb] { changeCase(wb, LetterCase::Upper); });
    c.setHandler(Cmd::LowerCase, [&wb] { changeCase(wb, LetterCase::Lower); });
    c.setHandler(Cmd::FormatParagraph, [&wb] { formatParagraph(wb); });
    // Three skeleton commands, indices 0 to 2; each handler keeps its own copy of `i`, so command
    // i always inserts JavaScriptSkeleton(i).
    for (int i = 0; i < 3; ++i) {
        c.setHandler(ArrayName(Cmd::JavaScriptArray, i),
                     [&wb, i] { InsertAtSelection(&wb.editor, JavaScriptSkeleton(i)); });
    }
}

void installEditMenu(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(Cmd::Cut, [&wb] { CutToClipboard(&wb.editor); });
    c.setHandler(Cmd::Copy, [&wb] { CopyToClipboard(&wb.editor); });
    c.setHandler(Cmd::Paste, [&wb] { PasteFromClipboard(&wb.editor); });
    c.setHandler(Cmd::DateTime, [&wb] {
        InsertAtSelection(&wb.editor, DateTimeText(QDateTime::currentDateTime()));
    });
    c.setHandler(Cmd::SelectAll, [&wb] { SelectAllOnFocus(&wb.editor); });
    c.setHandler(Cmd::GoToLine, [&wb] { goToLine(wb); });
}

}  // namespace

void installEditingRoom(Workbench& wb)
{
    installHtmlToolbar(wb);
    installPopupItems(wb);
    installEditMenu(wb);
    installTextTools(wb);
    installFindCommands(wb);
    installLineCommands(wb);
    installViewCommands(wb);
}
