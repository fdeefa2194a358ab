#pragma once

#include "core/LineEnd.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

class QLineEdit;
class QsciScintilla;
class QsciScintillaBase;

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

// Replaces the byte range [start, end) by `text`, handed over with its length so that a NUL
// character stays. No undo step of its own and the caret is not moved. Returns the end of the
// new text.
long ReplaceRange(QsciScintillaBase* editor, long start, long end, const QByteArray& utf8);
long ReplaceRange(QsciScintillaBase* editor, long start, long end, const QString& text);

// Puts `utf8` in as the whole text, handed over with its length, with no undo history; Enter
// types the line end most of its lines have. The caret is not placed.
void LoadText(QsciScintilla* editor, const QByteArray& utf8);

// The caret's byte position.
long CaretPosition(const QsciScintilla* editor);
// Puts the caret at a byte position with nothing selected, scrolled into view.
void MoveCaret(QsciScintilla* editor, long position);
// Puts the caret on line `line` (from 1; past the end, the last line), `byteColumn` bytes into
// it (at most its end), with the `byteLength` bytes after it selected; a folded line is opened
// and the place scrolled into view. The command line's FILE:RIGA and a found place use it.
void MoveCaretToLine(QsciScintilla* editor, qint64 line, qint64 byteColumn = 0,
                     qint64 byteLength = 0);

// Marks the byte range [from, from + length) with an indicator, or takes the indicator off
// [from, to). An empty range does nothing.
void FillIndicator(QsciScintilla* editor, int indicator, long from, long length);
void ClearIndicator(QsciScintilla* editor, int indicator, long from, long to);

// The whole document, read by length so that a NUL character does not end it.
QString DocumentText(const QsciScintilla* editor);

// The selected text, read by length so that a NUL character stays; of a block or multiple
// selection, the first piece.
QString SelectedText(const QsciScintilla* editor);
// Replaces every piece of the selection (the one range of a plain selection, each line of a
// block, each range of a multiple selection) by `transform` of its text, in place; the text
// between the pieces stays. The caret ends after the first piece. One undo step. Returns the
// first piece's new text.
QString TransformSelection(QsciScintilla* editor,
                           const std::function<QString(const QString&)>& transform);

// Puts the texts `tagsFor` gives before and after each piece of the selection, like
// TransformSelection with before + piece + after, but without reading or rewriting the pieces: a
// tag around the whole page costs the tags, not the page. `tagsFor` learns whether the piece is
// empty. The caret ends after the first piece. One undo step.
void SurroundSelection(QsciScintilla* editor,
                       const std::function<std::pair<QString, QString>(bool empty)>& tagsFor);

// Replaces the selection (or inserts at the caret) by `text`; the caret ends after it, nothing
// stays selected and the editor gets the focus. Of a block or multiple selection only the first
// piece is replaced; the others keep their text. One undo step.
void InsertAtSelection(QsciScintilla* editor, const QString& text);
// Whether the document is exactly `utf8`, compared in place without a copy.
bool DocumentEquals(const QsciScintilla* editor, const QByteArray& utf8);
// Replaces the whole document by `utf8`, as one undo step; the caret goes to the start.
void ReplaceDocument(QsciScintilla* editor, const QByteArray& utf8);
// The line end Enter types and a save adds at the end.
LineEnd EditorLineEnd(const QsciScintilla* editor);
void SetEditorLineEnd(QsciScintilla* editor, LineEnd end);
// Makes Enter type the line end most lines of the document have (CR LF when it has none).
void FollowDocumentLineEnds(QsciScintilla* editor);

// Selects the whole text; the focus is not moved.
void SelectAllOnFocus(QsciScintilla* editor);
