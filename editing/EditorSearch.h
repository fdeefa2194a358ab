#pragma once

#include <QString>

class QsciScintilla;

// The search of the "Cerca nel testo" window, done by the editor itself so the document is
// never copied. Exact and case-sensitive, like the program's other searches.
namespace EditorSearch {

// Selects the next occurrence of `needle` after the selection and scrolls it into view; when
// none follows, the search wraps once to the start. False (selection unchanged) when the text
// holds no occurrence or `needle` is empty.
bool findNext(QsciScintilla* editor, const QString& needle);

// Marks with the search indicator every occurrence of `needle` in the lines on screen, except
// the selected one; earlier marks go first.
void markVisible(QsciScintilla* editor, const QString& needle);

// Removes every mark of the search indicator.
void clearMarks(QsciScintilla* editor);

// The indicator the marks use.
constexpr int Indicator = 9;

}  // namespace EditorSearch
