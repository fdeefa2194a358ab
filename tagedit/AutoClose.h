#pragma once

#include "kit/EditorBehaviour.h"

#include <QString>
#include <functional>

class QsciScintilla;

// Typing ">" at the end of a start tag puts its end tag after the caret; typing "/" right after
// "<" completes the end tag of the innermost open element. Void elements are never closed.
// Looks at a bounded stretch of text around the caret only.
//
// Whatever the author types by hand comes out exactly as typed: after a "</" completion the
// author's own keys of the same name and ">" type over it (a different name replaces it), and an
// end tag put after the caret by ">" is taken away when the author writes it there himself.
class AutoCloseBehaviour final : public EditorBehaviour {
public:
    static constexpr long SearchRadius = 64 * 1024;
    // Marks, invisibly, the end tags this behaviour put after the caret.
    static constexpr int InsertedEndTagIndicator = 12;

    // `enabled` is asked at every key: the menu tick turns the behaviour off.
    AutoCloseBehaviour(QsciScintilla& editor, std::function<bool()> enabled);
    bool keyPress(QKeyEvent& event) override;

private:
    // The name and ">" of the last "</" completion, which the author's next keys may type over.
    struct Completion {
        long start = -1;      // after the "</"
        QString text;         // as it stands in the document now
        qsizetype typed = 0;  // how much of it the author has typed over
        QString removed;      // an inserted end tag the completion took the place of
        bool isValid() const { return start >= 0; }
    };

    bool typeOverCompletion(const QString& typed);
    bool closeStartTag(long caret);
    bool completeEndTag(long caret);
    bool finishTypedEndTag(long caret);
    // The length in bytes of an end tag this behaviour inserted at `pos`, 0 for none; with
    // `name`, only one of that name (in any case).
    long insertedEndTagAt(long pos, const QString& name = {}) const;
    void markInserted(long pos, long length);
    long completionEnd() const;

    QsciScintilla& editor_;
    std::function<bool()> enabled_;
    Completion completion_;
};
