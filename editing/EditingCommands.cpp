#include "editing/EditingCommands.h"

#include "app/Commands.h"
#include "app/EditorFrm.h"
#include "app/EditorText.h"
#include "app/Toolbars.h"
#include "core/EditorOps.h"
#include "core/TextOps.h"
#include "editing/HtmlCommands.h"
#include "platform/Platform.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

namespace {

// Sets SelectionBuffer to `text` and puts it at the selection.
void insertBuffer(EditorFrm& frm, const QString& text)
{
    frm.state().SelectionBuffer = text;
    InsertAtSelection(frm.editor(), frm.state().SelectionBuffer);
}

void wrapWith(EditorFrm& frm, const QString& kind, const QString& extra = {})
{
    frm.state().SelectionBuffer = frm.editor()->selectedText();
    insertBuffer(frm, WrapSelection(kind, frm.state().SelectionBuffer, extra));
}

void changeCase(EditorFrm& frm, int mode)
{
    frm.state().SelectionBuffer = frm.editor()->selectedText();
    insertBuffer(frm, ChangeCase(frm.state().SelectionBuffer, mode));
}

void formatParagraph(EditorFrm& frm)
{
    frm.state().SelectionBuffer = frm.editor()->selectedText();
    insertBuffer(frm, FormattaParagrafo(frm.state().SelectionBuffer));
}

void emailAddress(EditorFrm& frm)
{
    const std::optional<QString> answer =
        frm.platform().inputBox(&frm, EmailPromptText(), EmailPromptTitle(), QString());
    if (!answer || answer->isEmpty())
        return;
    wrapWith(frm, QStringLiteral("mailto"), *answer);
}

struct PopupButton {
    int index;         // odd index of the Image2 button
    const char* menu;  // the popup menu it opens
};

constexpr PopupButton PopupButtons[] = {
    {11, "mnuCase"}, {17, "mnuPara"}, {29, "MnuCitazione"},
    {31, "mnuRule"}, {37, "mnuJava"}, {39, "mnuColore"},
};

void installHtmlToolbar(EditorFrm& frm)
{
    Commands& c = frm.commands();
    for (const WrapCommand& w : WrapCommands()) {
        const QString kind = w.kind;
        c.setHandler(w.command, [&frm, kind] { wrapWith(frm, kind); });
    }
    for (const PopupButton& b : PopupButtons) {
        const QString menu = QString::fromLatin1(b.menu);
        const int index = b.index;
        c.setHandler(QStringLiteral("Image2(%1)").arg(index), [&frm, menu, index] {
            ShowButtonMenu(frm, menu, ToolbarImage(frm, QStringLiteral("Image2"), index));
        });
    }
    c.setHandler(QStringLiteral("Image2(21)"), [&frm] { emailAddress(frm); });
}

void installPopupItems(EditorFrm& frm)
{
    Commands& c = frm.commands();
    c.setHandler(QStringLiteral("mnuCases(0)"), [&frm] { changeCase(frm, 0); });
    c.setHandler(QStringLiteral("mnuCases(1)"), [&frm] { changeCase(frm, 1); });
    c.setHandler(QStringLiteral("mnuParagrafo(2)"), [&frm] { formatParagraph(frm); });
    for (int i = 0; i < 3; ++i) {
        c.setHandler(QStringLiteral("MnuJavaScript(%1)").arg(i),
                     [&frm, i] { insertBuffer(frm, JavaScriptSkeleton(i)); });
    }
}

void installEditMenu(EditorFrm& frm)
{
    Commands& c = frm.commands();
    c.setHandler(QStringLiteral("EditMnu(0)"), [&frm] { TagliaTxt(frm.editor()); });
    c.setHandler(QStringLiteral("EditMnu(1)"), [&frm] { CopiaTxt(frm.editor()); });
    c.setHandler(QStringLiteral("EditMnu(2)"), [&frm] { IncollaTxt(frm.editor()); });
    c.setHandler(QStringLiteral("EditMnu(4)"), [&frm] {
        InsertAtSelection(frm.editor(), DataOraText(QDateTime::currentDateTime()));
    });
    c.setHandler(QStringLiteral("EditMnu(6)"), [&frm] { SelectAllOnFocus(frm.editor()); });
}

} // namespace

void installEditingCommands(EditorFrm& frm)
{
    installHtmlToolbar(frm);
    installPopupItems(frm);
    installEditMenu(frm);
}

void TagliaTxt(QsciScintilla* editor)
{
    const QString selected = editor->selectedText();
    if (selected.isEmpty()) {
        editor->setFocus();
        return;
    }
    QGuiApplication::clipboard()->setText(selected);
    UndoGroup undo(editor);
    editor->removeSelectedText();
}

void CopiaTxt(QsciScintilla* editor)
{
    const QString selected = editor->selectedText();
    if (selected.isEmpty()) {
        editor->setFocus();
        return;
    }
    QGuiApplication::clipboard()->setText(selected);
}

void IncollaTxt(QsciScintilla* editor)
{
    // Other programs of this system put bare LF line ends on the clipboard; the document
    // keeps CR LF, as its own Enter key and copy give.
    InsertAtSelection(editor, ClipboardLineEnds(QGuiApplication::clipboard()->text()));
}
