#include "kit/Clipboard.h"

#include "core/LineEnd.h"
#include "kit/EditorOps.h"

#include <Qsci/qsciscintilla.h>
#include <QClipboard>
#include <QGuiApplication>

void CutToClipboard(QsciScintilla* editor)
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

void CopyToClipboard(QsciScintilla* editor)
{
    const QString selected = editor->selectedText();
    if (selected.isEmpty()) {
        editor->setFocus();
        return;
    }
    QGuiApplication::clipboard()->setText(selected);
}

void PasteFromClipboard(QsciScintilla* editor)
{
    // Other programs of this system put bare LF line ends on the clipboard; the document
    // keeps CR LF, as its own Enter key and copy give.
    InsertAtSelection(editor, ClipboardLineEnds(QGuiApplication::clipboard()->text()));
}
