#include "editing/AccentTyping.h"

#include "core/AppState.h"
#include "editing/CharacterEntities.h"
#include "kit/EditorOps.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

AccentTyping::AccentTyping(const AppState& state, QsciScintilla* editor)
    : state_(state)
    , editor_(editor)
{
}

bool AccentTyping::isOn() const
{
    return state_.isOptionOn(Option::AccentConversion);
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
