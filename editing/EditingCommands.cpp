#include "editing/EditingCommands.h"

#include "kit/Clipboard.h"
#include "kit/Commands.h"
#include "kit/Workbench.h"
#include "kit/EditorText.h"
#include "core/MenuTable.h"
#include "kit/EditorOps.h"
#include "core/TextOps.h"
#include "editing/HtmlCommands.h"
#include "editing/TextTools.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <utility>

namespace {

// Hands `text` over through SelectionBuffer and puts it at the selection.
void insertBuffer(Workbench& wb, const QString& text)
{
    wb.state.SelectionBuffer = text;
    InsertAtSelection(&wb.editor, std::exchange(wb.state.SelectionBuffer, QString()));
}

// Transforms each piece of the selection in place, as one undo step. The state keeps no copy
// of the result: with the whole page selected it would be a second page.
void transformEach(Workbench& wb, const std::function<QString(const QString&)>& transform)
{
    TransformSelection(&wb.editor, transform);
    wb.state.SelectionBuffer.clear();
}

void wrapWith(Workbench& wb, const QString& kind, const QString& extra = {})
{
    // A line break or a rule takes the place of the selection; the tags wrap each piece.
    if (WrapReplacesSelection(kind)) {
        insertBuffer(wb, WrapSelection(kind, QString(), extra));
        return;
    }
    // Only the tags are written: the pieces are never read.
    SurroundSelection(&wb.editor, [&](bool empty) {
        WrapTags tags = WrapTagsFor(kind, empty, extra);
        return std::make_pair(std::move(tags.before), std::move(tags.after));
    });
    wb.state.SelectionBuffer.clear();
}

void changeCase(Workbench& wb, int mode)
{
    transformEach(wb, [mode](const QString& piece) { return ChangeCase(piece, mode); });
}

void formatParagraph(Workbench& wb)
{
    transformEach(wb, [](const QString& piece) { return FormattaParagrafo(piece); });
}

void emailAddress(Workbench& wb)
{
    const std::optional<QString> answer = wb.platform.inputBox(wb.dialogParent, EmailPromptText(),
                                                               EmailPromptTitle(), QString());
    if (!answer || answer->isEmpty())
        return;
    wrapWith(wb, QStringLiteral("mailto"), *answer);
}

struct PopupButton {
    int index;         // odd index of the Image2 button
    const char* menu;  // the popup menu it opens
};

constexpr PopupButton PopupButtons[] = {
    {11, "mnuCase"}, {17, "mnuPara"}, {29, "MnuCitazione"},
    {31, "mnuRule"}, {37, "mnuJava"}, {39, "mnuColore"},
};

void installHtmlToolbar(Workbench& wb)
{
    Commands& c = wb.commands;
    for (const WrapCommand& w : WrapCommands()) {
        const QString kind = w.kind;
        c.setHandler(w.command, [&wb, kind] { wrapWith(wb, kind); });
    }
    for (const PopupButton& b : PopupButtons) {
        const QString menu = QString::fromLatin1(b.menu);
        const int index = b.index;
        c.setHandler(QStringLiteral("Image2(%1)").arg(index), [&wb, menu, index] {
            wb.showButtonMenu(menu, ArrayName(QStringLiteral("Image2"), index));
        });
    }
    c.setHandler(QStringLiteral("Image2(21)"), [&wb] { emailAddress(wb); });
}

void installPopupItems(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(QStringLiteral("mnuCases(0)"), [&wb] { changeCase(wb, 0); });
    c.setHandler(QStringLiteral("mnuCases(1)"), [&wb] { changeCase(wb, 1); });
    c.setHandler(QStringLiteral("mnuParagrafo(2)"), [&wb] { formatParagraph(wb); });
    for (int i = 0; i < 3; ++i) {
        c.setHandler(QStringLiteral("MnuJavaScript(%1)").arg(i),
                     [&wb, i] { insertBuffer(wb, JavaScriptSkeleton(i)); });
    }
}

void installEditMenu(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(QStringLiteral("EditMnu(0)"), [&wb] { CutToClipboard(&wb.editor); });
    c.setHandler(QStringLiteral("EditMnu(1)"), [&wb] { CopyToClipboard(&wb.editor); });
    c.setHandler(QStringLiteral("EditMnu(2)"), [&wb] { PasteFromClipboard(&wb.editor); });
    c.setHandler(QStringLiteral("EditMnu(4)"), [&wb] {
        InsertAtSelection(&wb.editor, DataOraText(QDateTime::currentDateTime()));
    });
    c.setHandler(QStringLiteral("EditMnu(6)"), [&wb] { SelectAllOnFocus(&wb.editor); });
}

}  // namespace

void installEditingRoom(Workbench& wb)
{
    installHtmlToolbar(wb);
    installPopupItems(wb);
    installEditMenu(wb);
    installTextTools(wb);
}
