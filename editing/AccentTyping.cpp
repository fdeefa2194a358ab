#include "editing/AccentTyping.h"

#include "core/AppState.h"
#include "editing/CharacterEntities.h"
#include "kit/EditorOps.h"

#include <Qsci/qsciscintilla.h>
#include <QInputMethodEvent>
#include <QKeyEvent>

AccentTyping::AccentTyping(const AppState& state, QsciScintilla* editor)
    : state_(state)
    , editor_(editor)
{
}

bool AccentTyping::isOn() const
{
    return state_.settings.options.accentConversion.isOn();
}

// In overtype mode a typed letter takes the place of the character after the caret (not of a
// line end), so its entity does too.
void AccentTyping::overtypeNextCharacter()
{
    if (!editor_->overwriteMode() || editor_->hasSelectedText())
        return;
    const long caret = CaretPosition(editor_);
    const long lineEnd = editor_->SendScintilla(
        QsciScintilla::SCI_GETLINEENDPOSITION,
        editor_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, caret));
    if (caret < lineEnd) {
        editor_->SendScintilla(QsciScintilla::SCI_SETSEL, caret,
                               editor_->SendScintilla(QsciScintilla::SCI_POSITIONAFTER, caret));
    }
}

bool AccentTyping::keyPress(QKeyEvent& event)
{
    // A single printable character; control keys and shortcuts stay the editor's.
    const QString typed = event.text();
    if (!isOn() || typed.size() != 1 || typed.at(0).unicode() < 32 ||
        (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QString entity = TypedEntity(typed.at(0));
    if (entity.isEmpty())
        return false;
    overtypeNextCharacter();
    InsertAtSelection(editor_, entity);
    event.accept();
    return true;
}

bool AccentTyping::inputMethod(QInputMethodEvent& event)
{
    if (!isOn() || event.commitString().isEmpty())
        return false;
    const QString converted = ConvertTyped(event.commitString());
    if (converted != event.commitString()) {
        // The editor inserts the commit as it would the typed letters, pre-edit text included.
        event.setCommitString(converted, event.replacementStart(), event.replacementLength());
    }
    return false;
}
