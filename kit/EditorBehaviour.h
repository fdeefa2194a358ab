#pragma once

class QInputMethodEvent;
class QKeyEvent;

// Something the document editor does while the author types, attached beside the others
// (EditorText::addBehaviour). Each one sees a key or an input-method commit before the editor
// does; the first that returns true has handled it and the editor does not see it.
class EditorBehaviour {
public:
    virtual ~EditorBehaviour() = default;
    virtual bool keyPress(QKeyEvent& event)
    {
        (void)event;
        return false;
    }
    // Text composed by dead keys, Compose or an input method arrives here, not as a key.
    virtual bool inputMethod(QInputMethodEvent& event)
    {
        (void)event;
        return false;
    }
};
