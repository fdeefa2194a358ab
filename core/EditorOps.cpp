/*
 * Editing helpers for a QScintilla editor and for line edits. UndoGroup opens an undo action when
 * it is built and closes it when it is destroyed, and the two text-replacing functions scope one
 * around their replacement so that a single Undo reverts it. The select-all helpers either select
 * everything once, or, through an event filter owned by the field, again on every focus gain.
 */
#include "core/EditorOps.h"

#include "core/AppState.h"

#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

UndoGroup::UndoGroup(QsciScintilla* editor)
    : editor_(editor)
{
    editor_->beginUndoAction();
}

UndoGroup::~UndoGroup()
{
    editor_->endUndoAction();
}

void InsertAtSelection(QsciScintilla* editor, const QString& text)
{
    {
        // The inner block closes the undo action at its brace, before the caret and selection are
        // adjusted, so the undo step holds only the text change.
        UndoGroup undo(editor);
        editor->replaceSelectedText(text);
    }
    // replaceSelectedText leaves the caret after the text with an empty selection.
    const long pos = editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    editor->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, pos);
    editor->ensureCursorVisible();
    editor->setFocus();
}

void ShowPendingText(QsciScintilla* editor, const AppState& state)
{
    {
        UndoGroup undo(editor);
        // The whole text is replaced inside one undo step, so Undo brings back the previous text;
        // the caret then goes to the start, not to the end where the replacement leaves it.
        editor->selectAll(true);
        editor->replaceSelectedText(state.PendingText);
    }
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0L);
}

void SelectAllOnFocus(QsciScintilla* editor)
{
    editor->selectAll(true);
}

void SelectAllOnFocus(QLineEdit* field)
{
    field->selectAll();
}

namespace {
class SelectAllFilter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // SelectAllOnFocusAlways installs this filter only on QLineEdit fields, which is what
            // the static_cast relies on.
            auto* field = static_cast<QLineEdit*>(watched);
            // After the mouse press that gave the focus has placed the caret.
            QTimer::singleShot(0, field, [field] { field->selectAll(); });
        }
        // Returning false lets the field handle the focus event as usual.
        return false;
    }
};
} // namespace

void SelectAllOnFocusAlways(QLineEdit* field)
{
    // The filter's parent is the field, so Qt deletes it together with the field.
    field->installEventFilter(new SelectAllFilter(field));
}
