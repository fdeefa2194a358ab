#pragma once

#include <QString>

class QLineEdit;
class QsciScintilla;
struct AppState;

// One undo step for everything done while it lives.
class UndoGroup {
public:
    explicit UndoGroup(QsciScintilla* editor);
    ~UndoGroup();
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;

private:
    QsciScintilla* editor_;
};

// The whole document, read by length so that a NUL character does not end it.
QString DocumentText(const QsciScintilla* editor);

// Replaces the selection (or inserts at the caret) by `text`; the caret ends after it, nothing
// stays selected and the editor gets the focus. One undo step.
void InsertAtSelection(QsciScintilla* editor, const QString& text);
// Replaces the whole document by PendingText, as one undo step.
void ShowPendingText(QsciScintilla* editor, const AppState& state);
// Selects the whole text; the focus is not moved.
void SelectAllOnFocus(QsciScintilla* editor);
void SelectAllOnFocus(QLineEdit* field);
// From now on the field selects its whole text each time it gets the focus.
void SelectAllOnFocusAlways(QLineEdit* field);
