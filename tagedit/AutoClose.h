#pragma once

#include "kit/EditorBehaviour.h"

#include <QString>
#include <functional>

class QsciScintilla;

// Typing ">" at the end of a start tag puts its end tag after the caret; typing "/" right after
// "<" completes the end tag of the innermost open element. Void elements are never closed.
// Looks at a bounded stretch of text around the caret only.
class AutoCloseBehaviour final : public EditorBehaviour {
public:
    static constexpr long SearchRadius = 64 * 1024;

    // `enabled` is asked at every key: the menu tick turns the behaviour off.
    AutoCloseBehaviour(QsciScintilla& editor, std::function<bool()> enabled);
    bool keyPress(QKeyEvent& event) override;

private:
    bool insertAtCaret(const QString& text, long caretAfter);

    QsciScintilla& editor_;
    std::function<bool()> enabled_;
};
