#pragma once

#include "kit/EditorBehaviour.h"

class QsciScintilla;
struct AppState;

// "Accentate da Tastiera": while the option is on, the seven accented letters of the Italian
// keyboard go into the document as their entities, whether they come as a key or composed by
// dead keys or an input method. Every other key reaches the editor untouched.
class AccentTyping final : public EditorBehaviour {
public:
    AccentTyping(const AppState& state, QsciScintilla* editor);

    bool keyPress(QKeyEvent& event) override;
    bool inputMethod(QInputMethodEvent& event) override;

private:
    bool isOn() const;
    void overtypeNextCharacter();

    const AppState& state_;
    QsciScintilla* editor_;
};
